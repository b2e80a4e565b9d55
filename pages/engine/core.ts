import type { PetInput } from "./petInput";
import type { PopupInit } from "./popups";
import type { EngineParams, EngineState, TimerToken } from "./state";

/** The screen's size in logical pixels. */
export interface ScreenSize {
  width: number;
  height: number;
}

/**
 * What the input handler, the head operations and the demo actions work on: the engine's
 * state and parameters, its clock and random source, and its own timers and popups.
 */
export interface EngineCore {
  readonly state: EngineState;
  readonly params: EngineParams;
  now(): number;
  /** Uniform in [0, 1). */
  random(): number;
  interruptIdle(): void;
  addPopup(popup: PopupInit, lifetimeMs?: number): void;
  /** The size of the screen that shows the page; null when unknown. */
  screenSize(): ScreenSize | null;
  after(ms: number, fn: () => void): TimerToken;
  cancel(token: TimerToken): void;
  /** The input handler at the moment of the call. */
  handleInput(input: PetInput): void;
}

/** uniform(a, b) from one draw `u` of a source uniform in [0, 1). */
export function uniform(u: number, a: number, b: number): number {
  return a + u * (b - a);
}
