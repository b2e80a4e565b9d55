// @vitest-environment happy-dom
import { describe, expect, it } from "vitest";
import { inputDispatcher, screenPoint, type InputWindow } from "./embedInput";

const FRAME = { screenX: 100, screenY: 50, outerHeight: 900, innerHeight: 820 };

/** A window at FRAME that records every event raised on it. */
function recordingWindow(): { target: InputWindow; events: Event[] } {
  const events: Event[] = [];
  const target = Object.assign(new EventTarget(), FRAME);
  for (const type of ["keydown", "keyup", "pointermove", "pointerdown", "pointerup", "mousemove", "mousedown", "mouseup", "click"]) {
    target.addEventListener(type, (e) => events.push(e));
  }
  return { target, events };
}

function seen(e: Event) {
  const m = e as MouseEvent;
  return { type: e.type, button: m.button, buttons: m.buttons, screenX: m.screenX, screenY: m.screenY };
}

describe("screenPoint", () => {
  it("places a viewport point below the browser's frame", () => {
    expect(screenPoint(FRAME, 10, 20)).toEqual({ screenX: 110, screenY: 150 });
  });
});

describe("inputDispatcher", () => {
  it("raises a key action as one key event with its code and key text", () => {
    const { target, events } = recordingWindow();
    inputDispatcher(target)({ mb: "key", type: "keydown", code: "KeyA", key: "a" });
    expect(events).toHaveLength(1);
    const e = events[0] as KeyboardEvent;
    expect([e.type, e.code, e.key]).toEqual(["keydown", "KeyA", "a"]);
  });

  it("raises each mouse action after its pointer event, reporting the buttons held", () => {
    const { target, events } = recordingWindow();
    const send = inputDispatcher(target);
    send({ mb: "mouse", type: "mousedown", x: 10, y: 20, button: 2 });
    send({ mb: "mouse", type: "mousemove", x: 30, y: 40, button: 0 });
    send({ mb: "mouse", type: "mouseup", x: 30, y: 40, button: 2 });
    send({ mb: "mouse", type: "click", x: 30, y: 40, button: 0 });
    expect(events.map(seen)).toEqual([
      { type: "pointerdown", button: 2, buttons: 2, screenX: 110, screenY: 150 },
      { type: "mousedown", button: 2, buttons: 2, screenX: 110, screenY: 150 },
      // A move presses or releases nothing, whatever the message's button.
      { type: "pointermove", button: -1, buttons: 2, screenX: 130, screenY: 170 },
      { type: "mousemove", button: 0, buttons: 2, screenX: 130, screenY: 170 },
      { type: "pointerup", button: 2, buttons: 0, screenX: 130, screenY: 170 },
      { type: "mouseup", button: 2, buttons: 0, screenX: 130, screenY: 170 },
      // No pointer event comes before a click.
      { type: "click", button: 0, buttons: 0, screenX: 130, screenY: 170 },
    ]);
  });
});
