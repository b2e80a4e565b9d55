// The pose every coat portrait is drawn in: paws down under the shoulders, eyes open and
// looking just below straight ahead, nothing moving.
import type { Pose } from "../../engine/pose";
import { shoulders } from "../../model/geometry";

/** How far down the paws rest in a portrait, scene units (below the portrait's frame). */
const PORTRAIT_PAW_Y = 254;

export const PORTRAIT_POSE: Readonly<Pose> = {
  leftPaw: { x: shoulders.left.x, y: PORTRAIT_PAW_Y, press: 0 },
  rightPaw: { x: shoulders.right.x, y: PORTRAIT_PAW_Y, press: 0 },
  look: { x: 0, y: 0.1 },
  eyes: "open",
  pupil: 1,
  mood: "calm",
  mouth: "closed",
  tilt: 0,
  bob: 0,
  ear: 0,
  twitch: 0,
  earL: 0,
  earR: 0,
  sleep: 0,
  round: 0,
  excite: 0,
  lean: 0,
  hop: 0,
  habit: null,
};
