/*
 * BehaviourEngine: what makes the pet alive. One per drawn scene.
 *
 *   const engine = new BehaviourEngine({ rig, habit, pawRest, sleepAfterSec, source });
 *   const stop = engine.subscribe(() => rerender());   // called when the scene must redraw
 *   engine.start();                                     // routes, window tracking, frame loop
 *   ...
 *   engine.setParams({ rig, habit, sleepAfterSec });    // animal or nap time changed; keeps state
 *   // on redraw read:
 *   engine.pose()        Pose for the figures (a fresh record per call)
 *   engine.pressed()     ReadonlySet<string> of held KeyCap ids (same object until it changes)
 *   engine.mouseDown()   { left, right }
 *   engine.mouseOffset() { x, y } scene units
 *   engine.shakeX()      keyboard jitter, scene units
 *   engine.wheel()       wheel roll
 *   engine.popups()      readonly Popup[], oldest first (a new array on every change)
 *   // pointer gestures on the head (scene units):
 *   engine.holdHead(true, x) / engine.holdHead(false); engine.strokeHead(x);
 *   engine.pet(); engine.boop(); engine.poke();
 *   ...
 *   stop(); engine.destroy();   // cancels every frame, timer, subscription and listener
 *
 * Input arrives by itself once started: hosted with source "global" from the host's
 * `pet-input`; standalone from the page's own keyboard and pointer events (either source);
 * hosted "local" gets none. Demo actions arrive through `pet-demo` in both modes. `handle`
 * (an untrusted payload), `handleInput` (a checked `PetInput`), `demo`, `state` and
 * `pendingTimers` are public for tools and tests; the scene never needs them.
 *
 * The second constructor argument replaces the page's clock, random source, frame scheduler,
 * timers, bridge and window, so a test can drive the engine frame by frame.
 *
 * Frames come from the page's frame clock (frameClock.ts), shared with every other scene and
 * motion of the page; the step scheduler (stepScheduler.ts) decides which frames step and
 * draw, at most every DRAW_MS. Input, a touch, a demo or new parameters wake a sleeping engine.
 *
 * While the clock rests (nobody can see the pet), the engine's timers wait with it; time goes
 * on, and the first frame after shows the pet as the time that passed has made it.
 *
 * A redraw listener may return false to say that it drew nothing (the change was too small to
 * see); the engine then looks again a little later instead of on the next display frame.
 * Changes of the popup list (popupTimers.ts) are told on frames too, so nothing is drawn
 * between the clock's frames.
 */
import { EVENTS } from "../bridge/events";
import { reportHandlerError } from "../bridge/report";
import type { EngineCore, ScreenSize } from "./core";
import { pageClock, pageDeps, type EngineDeps } from "./deps";
import { playDemo } from "./demo";
import { updateFrame } from "./frame";
import * as head from "./head";
import { FrameClock } from "./frameClock";
import { handleInput } from "./input";
import { nextChangeAt } from "./nextChange";
import { buildPose, shakeX, shownHabit } from "./outputs";
import { readPetInput, type PetInput } from "./petInput";
import { KEY_POPUP_MS, type Popup, type PopupInit } from "./popups";
import { PopupTimers } from "./popupTimers";
import type { Pose } from "./pose";
import type { Habit } from "../model/catalogue";
import { makeState, type EngineParams, type EngineState, type TimerToken } from "./state";
import { attachStandaloneInput } from "./standaloneInput";
import { StepScheduler } from "./stepScheduler";
import { Timers } from "./timers";
import { trackWindow } from "./windowTracking";

export type InputSource = "global" | "local";

/**
 * The shortest time between two drawn frames while the pet moves, ms: 30 drawings a second.
 * Each frame the web view renders costs about the same whatever changed in it.
 */
export const DRAW_MS = 1000 / 30;

export interface EngineOptions extends EngineParams {
  /** Where input comes from; read once, at creation. */
  source: InputSource;
}

export class BehaviourEngine implements EngineCore {
  /** The live state record; exposed for inspection, changed only by the engine. */
  readonly state: EngineState;
  private currentParams: EngineParams;
  private readonly source: InputSource;
  private readonly deps: EngineDeps;
  private readonly timers: Timers;
  private readonly popupTimers: PopupTimers;
  private readonly steps: StepScheduler;
  private redrawListeners: ReadonlyArray<() => unknown> = [];
  private teardown: Array<() => void> = [];
  /** The frame clock the engine draws on, and the shortest time between two drawn frames. */
  readonly clock: FrameClock;
  private readonly drawMs: number;
  private started = false;
  private destroyed = false;
  private pressedSet: ReadonlySet<string> = new Set();
  private pressedSetVersion = 0;
  /** The page time the engine lives at while it catches up on a rest; null: the clock's. */
  private livedAt: number | null = null;

  constructor(options: EngineOptions, deps: Partial<EngineDeps> = {}) {
    this.deps = { ...pageDeps(), ...deps };
    this.source = options.source;
    this.currentParams = {
      rig: options.rig,
      habit: options.habit,
      pawRest: options.pawRest,
      sleepAfterSec: options.sleepAfterSec,
    };
    this.timers = new Timers(this.deps.setTimer, this.deps.clearTimer, () => this.now());
    // A scheduler handed in (tests, tools) gets a clock of its own; the page's engines share one.
    this.clock = deps.clock ?? (deps.requestFrame ? new FrameClock({ ...this.deps, gapMs: this.deps.drawMs }) : pageClock());
    this.drawMs = this.deps.drawMs ?? DRAW_MS;
    const dpr = this.deps.page ? this.deps.page.devicePixelRatio() : 1;
    this.state = makeState(this.deps.now(), options.pawRest, dpr);
    this.popupTimers = new PopupTimers(this.state, this.timers, () => this.frameForChange());
    this.steps = new StepScheduler(
      {
        step: (t) => updateFrame(this.state, this.currentParams, t, this.deps.random),
        nextChangeAt: (now) => nextChangeAt(this.state, this.currentParams, now),
        redraw: () => this.notify(),
        takeChange: () => this.popupTimers.takeChanged(),
      },
      this.clock,
      this.drawMs,
    );
  }

  get params(): EngineParams {
    return this.currentParams;
  }

  /** Hands new parameters to the running engine; the state (paws, springs, timers) stays. */
  setParams(params: Partial<EngineParams>): void {
    this.change(() => {
      this.currentParams = { ...this.currentParams, ...params };
    });
  }

  /**
   * Calls `onRedraw` on every frame that must redraw the scene (it moved something, or the
   * popup list changed); returns the unsubscribe function. Returning false says that nothing
   * visible was drawn.
   */
  subscribe(onRedraw: () => unknown): () => void {
    this.redrawListeners = [...this.redrawListeners, onRedraw];
    return () => {
      this.redrawListeners = this.redrawListeners.filter((l) => l !== onRedraw);
    };
  }

  /** Starts window tracking, the input and demo routes and the frame loop (once). */
  start(): void {
    if (this.started || this.destroyed) return;
    this.started = true;
    const { bridge, page } = this.deps;
    this.teardown.push(trackWindow(this.state.win, bridge, page, (apply) => this.change(apply)));
    if (bridge.hosted) {
      if (this.source === "global") this.teardown.push(bridge.listen(EVENTS.petInput, (p) => this.handle(p)));
    } else if (page) {
      this.teardown.push(
        attachStandaloneInput(page.events, () => page.devicePixelRatio(), (input) => this.handleInput(input)),
      );
    }
    this.teardown.push(bridge.listen(EVENTS.petDemo, (name) => this.demo(name)));
    this.teardown.push(this.clock.add(this.steps.client));
    this.teardown.push(this.clock.onRest((resting) => this.rest(resting)));
    // A scene made while nobody can see the pet waits with the others from the start.
    if (this.clock.resting) this.rest(true);
  }

  /** Stops everything the engine started; nothing it scheduled has any effect afterwards. */
  destroy(): void {
    if (this.destroyed) return;
    this.destroyed = true;
    this.steps.stop();
    for (const stop of this.teardown) stop();
    this.teardown = [];
    this.timers.cancelAll();
    this.popupTimers.clear();
    this.redrawListeners = [];
  }

  /** How many of the engine's timers are pending (popup removals, demo steps, the nap). */
  get pendingTimers(): number {
    return this.timers.size;
  }

  // --- the frame loop -----------------------------------------------------------------------

  /**
   * Every change from outside a frame: the owed steps up to now run first, then the change.
   * A settled pet draws it on the next display frame; a moving one on its next frame, which
   * is at most DRAW_MS away.
   */
  private change(apply: () => void): void {
    if (this.destroyed) return;
    this.steps.catchUp(this.now());
    apply();
    this.frameForChange();
  }

  private frameForChange(): void {
    if (!this.started || this.destroyed) return;
    this.steps.wake();
  }

  /** Tells the listeners; true unless every one of them drew nothing. */
  private notify(): boolean {
    const listeners = this.redrawListeners;
    let drew = listeners.length === 0;
    for (let i = 0; i < listeners.length; i++) if (listeners[i]!() !== false) drew = true;
    return drew;
  }

  /**
   * Nobody can see the pet while the clock rests: its timers wait. Time goes on meanwhile, and
   * on return the engine lives it through before the clock's next frame: each timer that fell
   * due runs as of its own time (a demo's keys press and their popups go, a nap's end comes),
   * after the steps up to it, then the steps up to now; so the pet is what one drawn all along
   * would be.
   */
  private rest(resting: boolean): void {
    if (resting) {
      this.timers.pause();
      return;
    }
    const now = this.deps.now();
    for (let due = this.timers.takeDue(now); due; due = this.timers.takeDue(now)) {
      this.steps.catchUpRest(due.at);
      this.livedAt = due.at;
      try {
        due.fn();
      } catch (error) {
        // One that fails leaves the others to run, as the scheduler's own callbacks would.
        reportHandlerError(error);
      } finally {
        this.livedAt = null;
      }
    }
    this.timers.resume();
    this.steps.catchUpRest(now);
  }

  // --- input --------------------------------------------------------------------------------

  /** Processes one `PetInput` payload; anything that is not one is ignored. */
  handle(payload: unknown): void {
    if (this.destroyed) return;
    const input = readPetInput(payload);
    if (input) this.handleInput(input);
  }

  handleInput(input: PetInput): void {
    this.change(() => handleInput(this, input));
  }

  interruptIdle(): void {
    const s = this.state;
    this.timers.cancel(s.napTimer);
    s.napTimer = 0;
    s.yawnUntil = 0;
    s.yawned = false;
    s.groomUntil = 0;
  }

  addPopup(popup: PopupInit, lifetimeMs: number = KEY_POPUP_MS): void {
    if (this.destroyed) return;
    this.popupTimers.add(popup, lifetimeMs);
  }

  // --- head operations and demo actions -----------------------------------------------------

  holdHead(on: boolean, x = 0): void {
    this.change(() => head.holdHead(this, on, x));
  }

  strokeHead(x: number): void {
    this.change(() => head.strokeHead(this, x));
  }

  pet(): void {
    this.change(() => head.pet(this));
  }

  boop(): void {
    this.change(() => head.boop(this));
  }

  poke(): void {
    this.change(() => head.poke(this));
  }

  /** Plays a demo action by name; unknown names do nothing. */
  demo(name: unknown): void {
    this.change(() => playDemo(this, name));
  }

  // --- outputs ------------------------------------------------------------------------------

  pose(): Pose {
    return buildPose(this.state, this.currentParams.habit, this.now());
  }

  /** The habit being performed now, as the pose shows it, without building a pose. */
  habitShown(): Habit | null {
    return shownHabit(this.state, this.currentParams.habit, this.now());
  }

  pressed(): ReadonlySet<string> {
    if (this.pressedSetVersion !== this.state.pressedVersion) {
      this.pressedSet = new Set(this.state.pressed.values());
      this.pressedSetVersion = this.state.pressedVersion;
    }
    return this.pressedSet;
  }

  mouseDown(): { left: boolean; right: boolean } {
    return { left: this.state.mouseDown.left, right: this.state.mouseDown.right };
  }

  mouseOffset(): { x: number; y: number } {
    return { x: this.state.mouseOffset.x, y: this.state.mouseOffset.y };
  }

  shakeX(): number {
    return shakeX(this.state.shake, this.now());
  }

  wheel(): number {
    return this.state.wheel.x;
  }

  popups(): readonly Popup[] {
    return this.state.popups;
  }

  // --- EngineCore plumbing ------------------------------------------------------------------

  now(): number {
    return this.livedAt ?? this.deps.now();
  }

  random(): number {
    return this.deps.random();
  }

  screenSize(): ScreenSize | null {
    return this.deps.page ? this.deps.page.screenSize() : null;
  }

  /** A timer of the demo actions and the nap: what it changes is drawn on the next frame. */
  after(ms: number, fn: () => void): TimerToken {
    return this.timers.after(ms, () => this.change(fn));
  }

  cancel(token: TimerToken): void {
    this.timers.cancel(token);
  }
}
