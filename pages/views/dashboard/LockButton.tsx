// Click-through at a glance: the padlock and word say what the pet does with the mouse now;
// pressing asks for the other state.
import { PadlockIcon } from "./icons";

/** Size of the padlock in the lock button, px. */
const PADLOCK_SIZE = 15;

export const LOCK_TOOLTIP = "Click-through: the pet ignores your mouse";

export function lockLabel(locked: boolean): string {
  return locked ? "Locked" : "Movable";
}

export function LockButton({ locked, onLock }: { locked: boolean; onLock(locked: boolean): void }) {
  return (
    <button type="button" class={locked ? "mb-lock on" : "mb-lock"} title={LOCK_TOOLTIP} onClick={() => onLock(!locked)}>
      <PadlockIcon locked={locked} size={PADLOCK_SIZE} />
      <span>{lockLabel(locked)}</span>
    </button>
  );
}
