// Where the paws go on a frame when no key holds them, and how they get there. A key press
// aims a paw (the input handler); a frame sends the right paw home once typing stops, lets it
// groom, puts the free left paw on the mouse or at rest, and moves both.
import { mouseAnchor } from "../model/keyboard";
import type { FrameFlags } from "./frameFlags";
import { FREE_PAW_GAP, rightClearOf } from "./keyPaws";
import { stepPawSmooth, stepPawSpring } from "./motion";
import type { EngineParams, EngineState } from "./state";
import { AGES } from "./thresholds";

/** How far the resting right paw slides along with a full lean towards the mouse, scene units. */
const LEAN_SLIDE_X = 44;
const LEAN_SLIDE_Y = 2;
/**
 * The grooming paw rubs the face GROOM_X right of and GROOM_DROP below the head's centre,
 * scene units, a slot GROOM_LOW lower, then one GROOM_HIGH higher (y grows downwards).
 */
const GROOM_X = 5;
const GROOM_DROP = 46;
const GROOM_LOW = 2;
const GROOM_HIGH = -1;
/** Where the mousing paw rests on the drawn mouse, from its anchor, scene units. */
const MOUSE_GRIP_X = 1.5;
const MOUSE_GRIP_Y = -2;

/**
 * Aims and moves the paws: the right one home (sliding along with a lean towards the mouse,
 * and kept clear of a left paw still on its way back from the keyboard's middle) once the
 * keys stop, or on the face while it grooms; the left one, when not typing, on the mouse
 * while it is used, else at rest. Typing paws spring, the mousing paw glides. True while
 * either still moves.
 */
export function movePaws(s: EngineState, p: EngineParams, f: FrameFlags): boolean {
  const now = f.now;
  const left = s.left;
  const right = s.right;
  const rest = p.pawRest;
  if (now - s.lastKeyAt > AGES.keyTyping.ms) {
    const l = Math.max(0, s.lean.x);
    right.tx = rightClearOf(rest.right.x - LEAN_SLIDE_X * l, left.x, FREE_PAW_GAP);
    right.ty = rest.right.y + LEAN_SLIDE_Y * l;
    s.rightLifted = false;
    s.leftTyping = false;
  }

  if (f.grooming) {
    const head = p.rig.head;
    right.tx = head.x + GROOM_X;
    right.ty = head.y + GROOM_DROP + (f.oddSlot ? GROOM_LOW : GROOM_HIGH);
    s.rightLifted = false;
  }

  if (!s.leftTyping) {
    if (now - s.lastMouseAt < AGES.mousePaw.ms || s.mouseDown.left || s.mouseDown.right) {
      left.tx = mouseAnchor.x + s.mouseOffset.x + MOUSE_GRIP_X;
      left.ty = mouseAnchor.y + s.mouseOffset.y + MOUSE_GRIP_Y;
    } else {
      left.tx = rest.left.x;
      left.ty = rest.left.y;
    }
    s.leftLifted = false;
  }

  const leftMoving = s.leftTyping ? stepPawSpring(left, 0.26, 0.6) : stepPawSmooth(left, 0.42, f.dt);
  const rightMoving = stepPawSpring(right, 0.34, 0.55);
  return leftMoving || rightMoving;
}
