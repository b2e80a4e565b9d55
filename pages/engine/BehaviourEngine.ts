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
 * motion of the page. The engine takes a frame while anything it draws still moves; once a
 * frame has moved nothing it sleeps until its next scheduled change (a blink, a glance, the
 * pet turning drowsy...) or until input, a touch, a demo or new parameters wake it.
 */
import type { EngineCore, ScreenSize } from "./core";
import { pageClock, pageDeps, type EngineDeps } from "./deps";
import { playDemo } from "./demo";
import { updateFrame } from "./frame";
import * as head from "./head";
import { FrameClock, type FrameClient } from "./frameClock";
import { handleInput } from "./input";
import { nextChangeAt } from "./nextChange";
import { buildPose, shakeX } from "./outputs";
import { readPetInput, type PetInput } from "./petInput";
import { KEY_POPUP_MS, MAX_POPUPS, withoutPopup, withPopup, type Popup, type PopupInit } from "./popups";
import type { Pose } from "./pose";
import { makeState, type EngineParams, type EngineState, type TimerToken } from "./state";
import { attachStandaloneInput } from "./standaloneInput";
import { Timers } from "./timers";
import { trackWindow } from "./windowTracking";

export type InputSource = "global" | "local";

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
  private redrawListeners: ReadonlyArray<() => void> = [];
  private teardown: Array<() => void> = [];
  /** The frame clock the engine draws on. */
  readonly clock: FrameClock;
  private started = false;
  private destroyed = false;
  private pressedSet: ReadonlySet<string> = new Set();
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
    this.clock = deps.clock ?? (deps.requestFrame ? new FrameClock(this.deps) : pageClock());
    const dpr = this.deps.page ? this.deps.page.devicePixelRatio() : 1;
    this.state = makeState(this.deps.now(), options.pawRest, dpr);
  }

  get params(): EngineParams {
    return this.currentParams;
  }

  /** Hands new parameters to the running engine; the state (paws, springs, timers) stays. */
  setParams(params: Partial<EngineParams>): void {
    this.currentParams = { ...this.currentParams, ...params };
    this.wake();
  }

  /** Calls `onRedraw` whenever the scene must redraw; returns the unsubscribe function. */
  subscribe(onRedraw: () => void): () => void {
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
    this.teardown.push(trackWindow(this.state.win, bridge, page, () => this.wake()));
    if (bridge.hosted) {
      if (this.source === "global") this.teardown.push(bridge.listen("pet-input", (p) => this.handle(p)));
    } else if (page) {
      this.teardown.push(
        attachStandaloneInput(page.events, () => page.devicePixelRatio(), (input) => this.handleInput(input)),
      );
    }
    this.teardown.push(bridge.listen("pet-demo", (name) => this.demo(name)));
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
      const redraw = updateFrame(this.state, this.currentParams, now, this.deps.random);
      // The next frame is settled before drawing, so a failing redraw cannot stop the pet.
      const next = redraw ? now : nextChangeAt(this.state, this.currentParams, now);
      if (redraw) this.notify();
      return next;
    },
  };

  /** The state changed outside a frame: draw on the next display frame. */
  private wake(): void {
    if (this.started && !this.destroyed) this.clock.wake();
  }

  private notify(): void {
    const listeners = this.redrawListeners;
    for (let i = 0; i < listeners.length; i++) listeners[i]!();
  }

  // --- input --------------------------------------------------------------------------------

  /** Processes one `PetInput` payload; anything that is not one is ignored. */
  handle(payload: unknown): void {
    if (this.destroyed) return;
    const input = readPetInput(payload);
    if (input) this.handleInput(input);
  }

  handleInput(input: PetInput): void {
    if (this.destroyed) return;
    handleInput(this, input);
    this.wake();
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
        this.notify();
      }),
    );
    this.notify();
  }

  // --- head operations and demo actions -----------------------------------------------------

  holdHead(on: boolean, x = 0): void {
    if (this.destroyed) return;
    head.holdHead(this, on, x);
    this.wake();
  }

  strokeHead(x: number): void {
    if (this.destroyed) return;
    head.strokeHead(this, x);
    this.wake();
  }

  pet(): void {
    if (this.destroyed) return;
    head.pet(this);
    this.wake();
  }

  boop(): void {
    if (this.destroyed) return;
    head.boop(this);
    this.wake();
  }

  poke(): void {
    if (this.destroyed) return;
    head.poke(this);
    this.wake();
  }

  /** Plays a demo action by name; unknown names do nothing. */
  demo(name: unknown): void {
    if (this.destroyed) return;
    playDemo(this, name);
    this.wake();
  }

  // --- outputs ------------------------------------------------------------------------------

  pose(): Pose {
    return buildPose(this.state, this.currentParams.habit, this.deps.now());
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
    return this.timers.after(ms, () => {
      fn();
      this.wake();
    });
  }

  cancel(token: TimerToken): void {
    this.timers.cancel(token);
  }
}
