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
 * motion of the page. The engine steps on a 60 Hz grid, the rate its per-frame factors are
 * tuned for, but draws at most every DRAW_MS: a frame runs the steps owed since the last one,
 * each at its own time, then asks the scene to draw. Once a step has moved nothing the engine
 * sleeps until its next scheduled change (a blink, a glance, the pet turning drowsy...) or
 * until input, a touch, a demo or new parameters wake it; these first run the steps owed up to
 * their moment, so the state they change is the one a 60 fps loop would have had.
 *
 * A redraw listener may return false to say that it drew nothing (the change was too small to
 * see); the engine then looks again a little later instead of on the next display frame.
 * Changes of the popup list are told on frames too, so a popup comes and goes on the same
 * frame as the paw that typed it and nothing is drawn between the clock's frames.
 */
import { EVENTS } from "../bridge/events";
import type { EngineCore, ScreenSize } from "./core";
import { pageClock, pageDeps, type EngineDeps } from "./deps";
import { playDemo } from "./demo";
import { STEP_MS, updateFrame } from "./frame";
import * as head from "./head";
import { FrameClock, type FrameClient } from "./frameClock";
import { handleInput } from "./input";
import { nextChangeAt } from "./nextChange";
import { buildPose, shakeX, shownHabit } from "./outputs";
import { readPetInput, type PetInput } from "./petInput";
import { KEY_POPUP_MS, MAX_POPUPS, withoutPopup, withPopup, type Popup, type PopupInit } from "./popups";
import type { Pose } from "./pose";
import type { Habit } from "../model/catalogue";
import { makeState, type EngineParams, type EngineState, type TimerToken } from "./state";
import { attachStandaloneInput } from "./standaloneInput";
import { Timers } from "./timers";
import { trackWindow } from "./windowTracking";

export type InputSource = "global" | "local";

/**
 * The shortest time between two drawn frames while the pet moves, ms: 30 drawings a second.
 * Each frame the web view renders costs about the same whatever changed in it.
 */
export const DRAW_MS = 1000 / 30;
/** When a frame moved too little to draw, the engine looks again after this long, ms. */
const LOOK_AGAIN_MS = 50;
/** At most this many owed steps are caught up at once (the longest wait asked for is 50 ms). */
const MAX_OWED_STEPS = 8;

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
  private readonly popupTimers = new Map<number, TimerToken>();
  private redrawListeners: ReadonlyArray<() => unknown> = [];
  private teardown: Array<() => void> = [];
  /** The frame clock the engine draws on, and the shortest time between two drawn frames. */
  readonly clock: FrameClock;
  private readonly drawMs: number;
  private started = false;
  private destroyed = false;
  private pressedSet: ReadonlySet<string> = new Set();
  /**
   * Page time of the last step; until when steps since then are owed (skipped on purpose); and
   * until when the pet is settled (no step before then would change anything).
   */
  private lastStep = 0;
  private owedUntil = 0;
  private settledUntil = 0;
  /** Whether the last frame drew (or looked at) a moving pet: its next frame is near. */
  private moving = false;
  /** Whether the popup list changed since the last frame told the listeners. */
  private popupsChanged = false;
  private pressedSetVersion = 0;

  constructor(options: EngineOptions, deps: Partial<EngineDeps> = {}) {
    this.deps = { ...pageDeps(), ...deps };
    this.source = options.source;
    this.currentParams = {
      rig: options.rig,
      habit: options.habit,
      pawRest: options.pawRest,
      sleepAfterSec: options.sleepAfterSec,
    };
    this.timers = new Timers(this.deps.setTimer, this.deps.clearTimer);
    // A scheduler handed in (tests, tools) gets a clock of its own; the page's engines share one.
    this.clock = deps.clock ?? (deps.requestFrame ? new FrameClock({ ...this.deps, gapMs: this.deps.drawMs }) : pageClock());
    this.drawMs = this.deps.drawMs ?? DRAW_MS;
    const dpr = this.deps.page ? this.deps.page.devicePixelRatio() : 1;
    this.state = makeState(this.deps.now(), options.pawRest, dpr);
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
    this.teardown.push(this.clock.add(this.frameClient));
  }

  /** Stops everything the engine started; nothing it scheduled has any effect afterwards. */
  destroy(): void {
    if (this.destroyed) return;
    this.destroyed = true;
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

  // One client for the engine's life: a frame allocates nothing.
  private readonly frameClient: FrameClient = {
    frame: (now) => {
      if (this.destroyed) return Infinity;
      // The steps skipped on purpose since the last frame, then this frame's own.
      let moved = this.catchUp(now - STEP_MS / 2);
      moved = updateFrame(this.state, this.currentParams, now, this.deps.random) || moved;
      this.lastStep = now;
      this.moving = moved;
      const popupsChanged = this.popupsChanged;
      this.popupsChanged = false;
      if (!moved) {
        // Settled: every step until the next scheduled change would change nothing, so the
        // loop sleeps until then (worked out before drawing: a failing redraw cannot stop it).
        this.settledUntil = nextChangeAt(this.state, this.currentParams, now);
        this.owedUntil = this.clock.onBeat(this.settledUntil);
        if (popupsChanged) this.notify();
        return this.settledUntil;
      }
      this.settledUntil = 0;
      const wait = this.notify() ? this.drawMs : LOOK_AGAIN_MS;
      // The steps until the next frame are owed only if it comes later on purpose; it comes on
      // the clock's beat.
      this.owedUntil = wait > 0 ? this.clock.onBeat(now + wait) : 0;
      return now + wait;
    },
  };

  /**
   * Runs the owed steps at their own times on the 60 Hz grid, up to `until`; true when one of
   * them moved something. The steps of a settled spell are skipped: they would change nothing
   * until the change it waits for. A frame may come up to one display frame later than asked
   * (a timer, then the display's next frame); one that comes later still is a stall, not owed
   * steps, and takes the rest as one step, as a stalled display would.
   */
  private catchUp(until: number): boolean {
    if (this.owedUntil === 0) return false;
    const last = Math.min(until, this.owedUntil + STEP_MS);
    if (this.settledUntil > this.lastStep + STEP_MS) {
      const skipTo = Math.min(this.settledUntil, last);
      this.lastStep += Math.max(0, Math.ceil((skipTo - this.lastStep) / STEP_MS) - 1) * STEP_MS;
    }
    let moved = false;
    for (let i = 0; i < MAX_OWED_STEPS && this.lastStep + STEP_MS <= last; i++) {
      this.lastStep += STEP_MS;
      moved = updateFrame(this.state, this.currentParams, this.lastStep, this.deps.random) || moved;
    }
    return moved;
  }

  /**
   * Every change from outside a frame: the owed steps up to now run first, then the change.
   * A settled pet draws it on the next display frame; a moving one on its next frame, which
   * is at most DRAW_MS away.
   */
  private change(apply: () => void): void {
    if (this.destroyed) return;
    this.catchUp(this.deps.now());
    apply();
    this.frameForChange();
  }

  private frameForChange(): void {
    if (!this.started || this.destroyed) return;
    if (this.moving) this.clock.wakeAt(this.lastStep + this.drawMs);
    else this.clock.wake();
  }

  /** Tells the listeners; true unless every one of them drew nothing. */
  private notify(): boolean {
    const listeners = this.redrawListeners;
    let drew = listeners.length === 0;
    for (let i = 0; i < listeners.length; i++) if (listeners[i]!() !== false) drew = true;
    return drew;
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
    const s = this.state;
    s.popupId += 1;
    const id = s.popupId;
    const before = s.popups;
    s.popups = withPopup(before, { ...popup, id });
    // Popups pushed out by the cap are gone at once; their removal timers go with them.
    for (let i = 0; i <= before.length - MAX_POPUPS; i++) {
      const dropped = before[i]!.id;
      this.timers.cancel(this.popupTimers.get(dropped) ?? 0);
      this.popupTimers.delete(dropped);
    }
    this.popupTimers.set(
      id,
      this.timers.after(lifetimeMs, () => {
        this.popupTimers.delete(id);
        const next = withoutPopup(s.popups, id);
        if (next === s.popups) return;
        s.popups = next;
        this.popupsChanged = true;
        this.frameForChange();
      }),
    );
    // Shown on the next frame, with whatever else the press moved.
    this.popupsChanged = true;
    this.frameForChange();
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
    return buildPose(this.state, this.currentParams.habit, this.deps.now());
  }

  /** The habit being performed now, as the pose shows it, without building a pose. */
  habitShown(): Habit | null {
    return shownHabit(this.state, this.currentParams.habit, this.deps.now());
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
    return shakeX(this.state.shake, this.deps.now());
  }

  wheel(): number {
    return this.state.wheel.x;
  }

  popups(): readonly Popup[] {
    return this.state.popups;
  }

  // --- EngineCore plumbing ------------------------------------------------------------------

  now(): number {
    return this.deps.now();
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
