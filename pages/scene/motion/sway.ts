// Repeating motions of a figure (breathing, tail sway) as pure functions of time. They are
// written by script on the page's frame clock instead of running as style animations: a
// style animation makes the web view render every display frame for a change that moves a
// drawn point by a fraction of a pixel, and each rendered frame costs the same.
import { easeInOut } from "../../model/path";

/**
 * One cycle out and back: 0 at the start and end of each cycle and 1 at its middle, easing in
 * and out on both halves (key frames at 0 %, 50 % and 100 %, each step with the ease-in-out
 * curve). `phase` counts cycles; only its fractional part matters.
 */
export function swing(phase: number): number {
  const f = phase - Math.floor(phase);
  return f < 0.5 ? easeInOut(f * 2) : 1 - easeInOut((f - 0.5) * 2);
}

/**
 * The phase of a repeating motion whose period may change (a busier or sleepier pet): the
 * motion carries on from where it is at the new pace instead of jumping.
 */
export class Phase {
  private t0 = 0;
  private phase0 = 0;
  private periodMs = 0;

  /** The phase (in cycles) at page time `now` for a motion of period `periodMs`. */
  at(now: number, periodMs: number): number {
    if (this.periodMs === 0) {
      this.t0 = now;
      this.periodMs = periodMs;
    } else if (periodMs !== this.periodMs) {
      this.phase0 += (now - this.t0) / this.periodMs;
      this.t0 = now;
      this.periodMs = periodMs;
    }
    return this.phase0 + (now - this.t0) / this.periodMs;
  }
}

/** Sampling step of `nextCrossing`, ms: one display frame at 60 fps. */
const SAMPLE_MS = 1000 / 60;

/**
 * The first page time after `now`, sampled at display-frame steps up to `horizonMs` ahead,
 * at which `distance(t)` reaches `threshold`; `now + horizonMs` when it does not. For a motion
 * written only once it has moved far enough, this is when its next write falls due.
 */
export function nextCrossing(
  now: number,
  distance: (t: number) => number,
  threshold: number,
  horizonMs: number,
): number {
  for (let dt = SAMPLE_MS; dt < horizonMs; dt += SAMPLE_MS) {
    if (distance(now + dt) >= threshold) return now + dt;
  }
  return now + horizonMs;
}
