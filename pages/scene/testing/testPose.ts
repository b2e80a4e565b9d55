// A resting pose for drawing tests: paws on their rest points, eyes open, awake.
import type { Pose } from "../../engine/pose";
import { pawRest } from "../../model/keyboard";

export function restPose(overrides: Partial<Pose> = {}): Pose {
  return {
    leftPaw: { ...pawRest.left, press: 0 },
    rightPaw: { ...pawRest.right, press: 0 },
    look: { x: 0, y: 0.1 },
    eyes: "open",
    pupil: 1,
    mood: "calm",
    tilt: 0,
    bob: 0,
    mouth: "closed",
    ear: 0,
    twitch: 0,
    earL: 0,
    earR: 0,
    excite: 0,
    lean: 0,
    hop: 0,
    habit: null,
    sleep: 0,
    round: 0,
    ...overrides,
  };
}
