// What the scene reads when it redraws: the pose for the figures and the desk's state.
import { isHabit, type Habit } from "../model/catalogue";
import { SHAKE_SHOWN } from "./body";
import { clamp } from "../model/clamp";
import type { Pose } from "./pose";
import type { EngineState } from "./state";

/** The habit the pet performs at `now`, while it is awake; null otherwise. */
export function shownHabit(s: EngineState, habit: string, now: number): Habit | null {
  return now < s.groomUntil && s.mood !== "asleep" && isHabit(habit) ? habit : null;
}

/** A fresh pose from the state as it stands at `now`. */
export function buildPose(s: EngineState, habit: string, now: number): Pose {
  return {
    leftPaw: { x: s.left.x, y: s.left.y, press: s.left.press },
    rightPaw: { x: s.right.x, y: s.right.y, press: s.right.press },
    look: { x: s.look.x, y: s.look.y },
    eyes: s.eyes,
    pupil: s.pupil,
    mood: s.mood,
    tilt: s.tilt.x,
    bob: s.bob.x,
    mouth: s.mouth,
    ear: s.ear.x,
    twitch: s.twitch,
    earL: s.earL.x,
    earR: s.earR.x,
    excite: s.excite,
    lean: clamp(s.lean.x, -1, 1.08),
    hop: s.hop,
    habit: shownHabit(s, habit, now),
    sleep: clamp(s.sleepS.x, 0, 1),
    round: clamp(s.roundS.x, 0, 1),
  };
}

/** The keyboard's sideways jitter: alternating every 32 ms while the shake lasts. */
export function shakeX(shake: number, now: number): number {
  if (!(shake > SHAKE_SHOWN)) return 0;
  return Math.floor(now / 32) % 2 === 1 ? shake * 2.2 : -shake * 2.2;
}
