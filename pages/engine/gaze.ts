// Where the eyes look, and how round and wide they are. The gaze goes to the key just pressed,
// to the left paw when the pet leans far for the mouse, or to a cursor that moved lately;
// with none of these it rests, rises while idle, or wanders in glances.
import { clamp } from "../model/clamp";
import { uniform } from "./core";
import { stepSpring } from "./motion";
import type { FrameFlags } from "./frameFlags";
import type { EngineParams, EngineState } from "./state";
import { AGES } from "./thresholds";

/** A point this far from the eyes, scene units, or farther, turns the gaze all the way. */
const GAZE_REACH = 110;
/** A lean past this watches the mousing paw. */
const LEAN_WATCH = 0.35;
/** Where the resting eyes look, and the idle ones, as a share of the gaze's reach. */
const REST_LOOK_Y = 0.1;
const IDLE_LOOK_Y = -0.15;
/** A share of glances goes straight ahead; the others anywhere within these bounds. */
const AHEAD_SHARE = 0.35;
const GLANCE_X = 0.85;
const GLANCE_UP = -0.32;
const GLANCE_DOWN = 0.48;
/** The next glance comes this long after one, plus up to the spread, ms. */
const GLANCE_EVERY_MS = 1600;
const GLANCE_SPREAD_MS = 2800;
/** A cursor within NEAR_FULL of the eyes, scene units, widens them fully; from NEAR_FROM, not at all. */
const NEAR_FULL = 40;
const NEAR_FROM = 110;

/**
 * Eases the gaze towards its goal; then the eyes' roundness and pupil: wide eyes for a cursor
 * near the face, round ones for a fright, none asleep or annoyed; big pupils for fast typing.
 * True while any of them still moves.
 */
export function stepEyes(s: EngineState, p: EngineParams, f: FrameFlags, random: () => number): boolean {
  const now = f.now;
  const eye0 = p.rig.eyes[0];
  const eyeX = (eye0.x + p.rig.eyes[1].x) / 2;
  const eyeY = eye0.y;
  // A cursor that moved lately, in scene units: one logical pixel right of or below the
  // window's corner is one unit. Before the first move there is none.
  const cursorLive = s.cursorSeen && now - s.lastMouseAt < AGES.mouseCursor.ms;
  const cursorX = cursorLive ? (s.cursor.x - s.win.x) / s.win.scale : 0;
  const cursorY = cursorLive ? (s.cursor.y - s.win.y) / s.win.scale : 0;
  // What to look at: the key just pressed, the mousing paw on a far reach, or the cursor.
  let pointX = 0;
  let pointY = 0;
  let hasPoint = true;
  if (now - s.lastKeyAt < AGES.keyGaze.ms) {
    pointX = s.lastKeyPos.x;
    pointY = s.lastKeyPos.y;
  } else if (!s.leftTyping && s.lean.x > LEAN_WATCH) {
    pointX = s.left.x;
    pointY = s.left.y;
  } else if (cursorLive) {
    pointX = cursorX;
    pointY = cursorY;
  } else hasPoint = false;
  let goalX: number;
  let goalY: number;
  if (hasPoint) {
    const dx = pointX - eyeX;
    const dy = pointY - eyeY;
    const len = Math.sqrt(dx * dx + dy * dy) || 1;
    const k = Math.min(1, len / GAZE_REACH) / len;
    goalX = dx * k;
    goalY = dy * k;
  } else if (f.isIdle) {
    goalX = 0;
    goalY = IDLE_LOOK_Y;
  } else if (!f.isAsleep && !f.isSleepy && f.sinceInput > AGES.inputGlance.ms) {
    if (now > s.nextGlanceAt) glance(s, now, random);
    goalX = s.glance.x;
    goalY = s.glance.y;
  } else {
    goalX = 0;
    goalY = REST_LOOK_Y;
  }
  s.look.x += (goalX - s.look.x) * 0.16;
  s.look.y += (goalY - s.look.y) * 0.16;
  const lookMoving = Math.abs(goalX - s.look.x) + Math.abs(goalY - s.look.y) > 0.005;

  // How near the cursor is to the eyes, 0..1.
  let nearness = 0;
  if (cursorLive) {
    const dx = cursorX - eyeX;
    const dy = cursorY - eyeY;
    nearness = clamp((NEAR_FROM - Math.sqrt(dx * dx + dy * dy)) / (NEAR_FROM - NEAR_FULL), 0, 1);
  }
  const roundTarget = f.isAsleep || f.isAnnoyed ? 0 : f.isStartled ? 1 : nearness;
  const roundMoving = stepSpring(s.roundS, roundTarget, 0.14, 0.7, 0.003);
  const pupilTarget = (f.isBusy ? 1.2 : 1) + 0.15 * nearness;
  s.pupil += (pupilTarget - s.pupil) * 0.12;
  const pupilMoving = Math.abs(pupilTarget - s.pupil) > 0.005;
  return lookMoving || roundMoving || pupilMoving;
}

/** A glance now, straight ahead or anywhere within bounds (x drawn before y), and when the next comes. */
function glance(s: EngineState, now: number, random: () => number): void {
  if (random() < AHEAD_SHARE) {
    s.glance.x = 0;
    s.glance.y = REST_LOOK_Y;
  } else {
    s.glance.x = uniform(random(), -GLANCE_X, GLANCE_X);
    s.glance.y = uniform(random(), GLANCE_UP, GLANCE_DOWN);
  }
  s.nextGlanceAt = now + GLANCE_EVERY_MS + uniform(random(), 0, GLANCE_SPREAD_MS);
}
