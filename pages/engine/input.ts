// The input handler: one global keyboard or mouse event changes the state; the paws move and
// the scene redraws on the next frame.
import { keyForCode } from "../model/keyboard";
import { SHAKE_HEAD_MS } from "./body";
import { CLICK_KICK, keyKick, RETURN_KICK, takeKick } from "./bobKicks";
import { clamp } from "../model/clamp";
import { uniform, type EngineCore } from "./core";
import { holdsKey, leftClearOf, pawFor, pawGap, pressY, rightClearOf } from "./keyPaws";
import type { PetInput } from "./petInput";
import { KEY_POPUP_MS, SPARK_POPUP_MS } from "./popups";
import { napMs } from "./state";

/** How far a paw's target rises off a key when the key is let go. */
const LIFT = 6;

export function handleInput(core: EngineCore, input: PetInput): void {
  const s = core.state;
  const now = core.now();
  // Prologue: every input counts as activity and wakes a sleeping pet.
  const wasAsleep = now - s.lastInputAt > napMs(core.params);
  core.interruptIdle();
  s.lastInputAt = now;
  if (wasAsleep) {
    // Once per nap, so it needs no share of the kick budget.
    s.bob.v += 0.9;
    s.twitchUntil = now + 300;
    s.shakeHeadUntil = now + SHAKE_HEAD_MS;
  }

  switch (input.type) {
    case "keyDown":
      keyDown(core, input.code, input.label, now);
      break;
    case "keyUp":
      if (s.pressed.delete(input.code)) s.pressedVersion++;
      if (s.leftTyping && !s.leftLifted) {
        s.left.ty -= LIFT;
        s.leftLifted = true;
      }
      if (!s.rightLifted) {
        s.right.ty -= LIFT;
        s.rightLifted = true;
      }
      break;
    case "move": {
      s.cursor.x = input.x;
      s.cursor.y = input.y;
      s.cursorSeen = true;
      s.lastMouseAt = now;
      const screen = core.screenSize();
      const w = screen ? screen.width * s.win.scale : 0;
      const h = screen ? screen.height * s.win.scale : 0;
      // An unknown or empty screen leaves the drawn mouse centred rather than at NaN.
      const fx = w > 0 ? clamp(input.x / w - 0.5, -0.5, 0.5) : 0;
      const fy = h > 0 ? clamp(input.y / h - 0.5, -0.5, 0.5) : 0;
      s.mouseOffset.x = 14 * fx;
      s.mouseOffset.y = 10 * fy;
      s.leftTyping = false;
      break;
    }
    case "mouseDown":
      s.lastMouseAt = now;
      s.leftTyping = false;
      if (input.button === "left") s.mouseDown.left = true;
      if (input.button === "right") s.mouseDown.right = true;
      s.left.press = 1;
      s.bob.v += takeKick(s.bobKicks, CLICK_KICK, now);
      break;
    case "mouseUp":
      if (input.button === "left") s.mouseDown.left = false;
      if (input.button === "right") s.mouseDown.right = false;
      break;
    case "wheel":
      s.lastMouseAt = now;
      s.leftTyping = false;
      s.left.press = 0.45;
      s.wheel.v += input.dy > 0 ? -1.6 : 1.6;
      break;
    case "other":
      break;
  }
}

function keyDown(core: EngineCore, code: string, label: string, now: number): void {
  const s = core.state;
  const p = core.params;
  const key = keyForCode(code);
  const y = pressY(key);
  const repeat = s.pressed.has(code);

  if (s.pressed.get(code) !== key.id) s.pressedVersion++;
  s.pressed.set(code, key.id);
  s.lastKeyAt = now;
  s.lastKeyPos.x = key.x;
  s.lastKeyPos.y = key.y;
  s.keyTimes.push(now);

  if ((code === "Return" || code === "KpReturn") && !repeat) {
    // The big key: both paws come down on it together.
    s.left.tx = p.pawRest.left.x + 4;
    s.left.ty = y;
    s.right.tx = key.x;
    s.right.ty = y;
    s.left.press = 1;
    s.right.press = 1;
    s.leftLifted = false;
    s.rightLifted = false;
    s.leftTyping = true;
    s.bob.v += takeKick(s.bobKicks, RETURN_KICK, now);
    s.shake = 1;
  } else {
    const toLeft = pawFor(key) === "left";
    if (toLeft) s.leftTyping = true;
    const paw = toLeft ? s.left : s.right;
    paw.tx = key.x;
    paw.ty = y;
    paw.press = 1;
    // The other paw makes way.
    if (toLeft) {
      s.right.tx = rightClearOf(s.right.tx, key.x, pawGap(holdsKey(s.right, s.rightLifted)));
      s.leftLifted = false;
    } else {
      // A left paw that is not typing is on its way to the mouse or its rest, far to the left.
      if (s.leftTyping) s.left.tx = leftClearOf(s.left.tx, key.x, pawGap(holdsKey(s.left, s.leftLifted)));
      s.rightLifted = false;
    }
    if (!repeat) s.bob.v += takeKick(s.bobKicks, keyKick(s.excite), now);
  }

  // An auto-repeated key presses again but makes no new popups.
  if (repeat) return;
  if (label !== "") {
    core.addPopup(
      { kind: "key", label, x: key.x + 40, y: key.y - 24, drift: 14 + uniform(core.random(), 0, 22) },
      KEY_POPUP_MS,
    );
  }
  if (s.excite > 0.6) {
    s.sparkEvery += 1;
    if (s.sparkEvery % 3 === 0) {
      const paw = s.leftTyping ? s.left : s.right;
      const x = paw.tx + uniform(core.random(), -15, 15);
      const drift = uniform(core.random(), -15, 15);
      core.addPopup({ kind: "spark", label: "✦", x, y: paw.ty - 12, drift }, SPARK_POPUP_MS);
    }
  }
}
