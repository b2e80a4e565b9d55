// Demo actions, played on every pet by the dashboard's dock and the embeddable page. Synthetic
// input goes through the same input handler as real input, so it wakes, presses and pops up
// exactly like the user's own keys and clicks.
import { letterKeys } from "../model/keyboard";
import type { EngineCore } from "./core";
import { boop, pet, poke } from "./head";
import { napMs } from "./state";

/** The actions in the order of the dashboard's dock. */
export const DEMO_ACTIONS = ["type", "click", "pet", "boop", "poke", "annoy", "groom", "nap", "wake"] as const;

export type DemoAction = (typeof DEMO_ACTIONS)[number];

export function isDemoAction(name: unknown): name is DemoAction {
  return typeof name === "string" && (DEMO_ACTIONS as readonly string[]).includes(name);
}

/** Plays `name`; any other value does nothing. */
export function playDemo(core: EngineCore, name: unknown): void {
  if (!isDemoAction(name)) return;
  const s = core.state;
  switch (name) {
    case "type": {
      // Twelve random letters a key every 95 ms, each released 60 ms later, then Return.
      for (let i = 0; i < 12; i++) {
        const key = letterKeys[Math.floor(core.random() * letterKeys.length)]!;
        const code = key.codes[0]!;
        core.after(i * 95, () => core.handleInput({ type: "keyDown", code, label: key.label }));
        core.after(i * 95 + 60, () => core.handleInput({ type: "keyUp", code }));
      }
      core.after(1220, () => core.handleInput({ type: "keyDown", code: "Return", label: "⏎" }));
      core.after(1320, () => core.handleInput({ type: "keyUp", code: "Return" }));
      break;
    }
    case "click":
      for (const t of [0, 260, 520]) {
        core.after(t, () => core.handleInput({ type: "mouseDown", button: "left" }));
        core.after(t + 110, () => core.handleInput({ type: "mouseUp", button: "left" }));
      }
      break;
    case "pet":
      pet(core);
      break;
    case "boop":
      boop(core);
      break;
    case "poke":
      poke(core);
      break;
    case "annoy":
      for (const t of [0, 150, 300, 450]) core.after(t, () => boop(core));
      break;
    case "groom": {
      // Make the pet look quiet with the habit due; the next frame starts it.
      core.interruptIdle();
      const now = core.now();
      s.lastKeyAt = now - 5000;
      s.lastMouseAt = now - 5000;
      s.lastInputAt = now - 4000;
      s.nextGroomAt = 0;
      break;
    }
    case "nap": {
      // Drowsy (and yawning) from the next frame, asleep 1.9 s later unless input comes first.
      s.lastInputAt = core.now() - 0.5 * napMs(core.params) - 10;
      s.yawned = false;
      core.cancel(s.napTimer);
      s.napTimer = core.after(1900, () => {
        s.napTimer = 0;
        s.lastInputAt = core.now() - napMs(core.params) - 10;
      });
      break;
    }
    case "wake": {
      core.interruptIdle();
      const now = core.now();
      s.lastInputAt = now;
      s.bob.v += 0.9;
      s.twitchUntil = now + 260;
      break;
    }
  }
}
