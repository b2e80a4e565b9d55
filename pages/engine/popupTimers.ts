// The popups' lifetimes. Each popup goes when its float animation ends, or at once when newer
// ones push the list past its cap, and its removal timer goes with it. The list changes only
// here; every change is shown on the scene's next frame, with whatever else moved meanwhile,
// so a popup comes and goes on the same frame as the paw that typed it.
import { withoutPopup, withPopup, MAX_POPUPS, type PopupInit } from "./popups";
import type { EngineState, TimerToken } from "./state";
import type { Timers } from "./timers";

export class PopupTimers {
  /** Popup id -> its removal timer. */
  private readonly removals = new Map<number, TimerToken>();
  private changed = false;

  /** `onChange` asks for the frame that shows a change of the list. */
  constructor(
    private readonly state: EngineState,
    private readonly timers: Timers,
    private readonly onChange: () => void,
  ) {}

  /** Adds a popup that lives `lifetimeMs`. */
  add(popup: PopupInit, lifetimeMs: number): void {
    const s = this.state;
    s.popupId += 1;
    const id = s.popupId;
    const before = s.popups;
    s.popups = withPopup(before, { ...popup, id });
    // Popups pushed out by the cap are gone at once; their removal timers go with them.
    for (let i = 0; i <= before.length - MAX_POPUPS; i++) {
      const dropped = before[i]!.id;
      this.timers.cancel(this.removals.get(dropped) ?? 0);
      this.removals.delete(dropped);
    }
    this.removals.set(
      id,
      this.timers.after(lifetimeMs, () => {
        this.removals.delete(id);
        const next = withoutPopup(s.popups, id);
        if (next === s.popups) return;
        s.popups = next;
        this.changed = true;
        this.onChange();
      }),
    );
    this.changed = true;
    this.onChange();
  }

  /** Whether the list changed since the last call. */
  takeChanged(): boolean {
    const changed = this.changed;
    this.changed = false;
    return changed;
  }

  /** Forgets the removal timers (their cancelling is the timers' owner's). */
  clear(): void {
    this.removals.clear();
  }
}
