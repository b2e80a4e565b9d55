import { useEffect, useState } from "preact/hooks";

/** How long the mark stays after the pet is locked or unlocked, ms. */
export const LOCK_FLASH_MS = 1600;

/**
 * What shows that the pet lets clicks through: a small padlock beside its head that comes up
 * for a moment whenever click-through is switched on or off (open when off), and stays faintly
 * while the pointer is over a locked pet, so a click that passes through is no surprise.
 * Drawn in scene units; it takes no clicks itself.
 */
export function LockMark({ locked, hovered }: { locked: boolean; hovered: boolean }) {
  const [flashing, setFlashing] = useState(locked);
  const [shown, setShown] = useState(locked);
  useEffect(() => {
    if (locked !== shown) {
      setShown(locked);
      setFlashing(true);
    }
  }, [locked, shown]);
  useEffect(() => {
    if (!flashing) return;
    const timer = setTimeout(() => setFlashing(false), LOCK_FLASH_MS);
    return () => clearTimeout(timer);
  }, [flashing, shown]);

  const state = flashing ? " is-flashing" : locked && hovered ? " is-hovered" : "";
  return (
    <div class={`mb-lock-mark${state}`} aria-hidden="true" data-locked={locked ? "true" : "false"}>
      <svg viewBox="0 0 24 24" width="24" height="24">
        <path class="mb-lock-shackle" d={locked ? "M7.5 11V8a4.5 4.5 0 0 1 9 0v3" : "M7.5 11V8a4.5 4.5 0 0 1 8.6-1.9"} />
        <rect class="mb-lock-body" x="5" y="11" width="14" height="10" rx="2.5" />
      </svg>
    </div>
  );
}
