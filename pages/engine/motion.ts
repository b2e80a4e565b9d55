// Motion primitives: every movement of the pet is made of these steps. Per-frame steps apply
// their factors once per display frame (tuned for 60 fps); `smoothDamp` is time-based. Paw
// velocities are stored per 1/60 s so that a paw can switch between the two integrators from
// one frame to the next without a jump in speed. Everything mutates in place: the engine runs
// these on every frame and a frame must not allocate.

/** The motion record of one paw, in scene units; velocities per 1/60 s. */
export interface PawState {
  x: number;
  y: number;
  vx: number;
  vy: number;
  tx: number;
  ty: number;
  /** How hard the paw presses, 0..1; decays by itself every frame. */
  press: number;
}

/** A scalar channel with velocity (value units per frame). */
export interface Spring {
  x: number;
  v: number;
}

/** A result record for `smoothDamp`, reused by callers that must not allocate. */
export interface Damped {
  x: number;
  v: number;
}

/** Below this sum of distance, speed and press a paw counts as settled. */
const PAW_SETTLED = 0.05;
/** Per-frame decay of a paw's press, and the level under which it snaps to 0. */
const PRESS_DECAY = 0.82;
const PRESS_FLOOR = 0.01;

export function makePaw(x: number, y: number): PawState {
  return { x, y, vx: 0, vy: 0, tx: x, ty: y, press: 0 };
}

export function makeSpring(): Spring {
  return { x: 0, v: 0 };
}

/**
 * One critically damped smoothing step (the exponential decay approximated by a cubic), with
 * no speed limit and no clamp against overshoot. `v` is per 1/60 s; `smoothTime` and `dt` in
 * seconds. Writes into `out` when given (no allocation), else into a new record.
 */
export function smoothDamp(
  x: number,
  v: number,
  target: number,
  smoothTime: number,
  dt: number,
  out: Damped = { x: 0, v: 0 },
): Damped {
  // Exact identity for a zero step: the formula below would round x through target + change.
  if (dt === 0) {
    out.x = x;
    out.v = v;
    return out;
  }
  const omega = 2 / smoothTime;
  const k = omega * dt;
  const decay = 1 / (1 + k + 0.48 * k * k + 0.235 * k * k * k);
  const change = x - target;
  const vs = v * 60;
  const temp = (vs + omega * change) * dt;
  out.v = ((vs - omega * temp) * decay) / 60;
  out.x = target + (change + temp) * decay;
  return out;
}

function decayPress(paw: PawState): void {
  paw.press *= PRESS_DECAY;
  if (paw.press < PRESS_FLOOR) paw.press = 0;
}

function pawMoving(paw: PawState): boolean {
  return (
    Math.abs(paw.tx - paw.x) + Math.abs(paw.ty - paw.y) + Math.abs(paw.vx) + Math.abs(paw.vy) + paw.press >
    PAW_SETTLED
  );
}

// Scratch record for the paw's two axes; module-level only to spare an allocation per call,
// it never carries a value from one call to the next.
const scratch: Damped = { x: 0, v: 0 };

/** Moves the paw towards its target by `smoothDamp` on each axis; true while still moving. */
export function stepPawSmooth(paw: PawState, smoothTime: number, dt: number): boolean {
  smoothDamp(paw.x, paw.vx, paw.tx, smoothTime, dt, scratch);
  paw.x = scratch.x;
  paw.vx = scratch.v;
  smoothDamp(paw.y, paw.vy, paw.ty, smoothTime, dt, scratch);
  paw.y = scratch.x;
  paw.vy = scratch.v;
  decayPress(paw);
  return pawMoving(paw);
}

/** Moves the paw towards its target by one per-frame spring step; true while still moving. */
export function stepPawSpring(paw: PawState, stiffness: number, damping: number): boolean {
  paw.vx = (paw.vx + (paw.tx - paw.x) * stiffness) * damping;
  paw.vy = (paw.vy + (paw.ty - paw.y) * stiffness) * damping;
  paw.x += paw.vx;
  paw.y += paw.vy;
  decayPress(paw);
  return pawMoving(paw);
}

/** One per-frame spring step; true while |target - x| + |v| exceeds the threshold. */
export function stepSpring(
  spring: Spring,
  target: number,
  stiffness: number,
  damping: number,
  threshold = 0.01,
): boolean {
  spring.v = (spring.v + (target - spring.x) * stiffness) * damping;
  spring.x += spring.v;
  return Math.abs(target - spring.x) + Math.abs(spring.v) > threshold;
}
