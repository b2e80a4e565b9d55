/** How long the first start's note stays beside the pet, ms. */
export const FIRST_HINT_MS = 9000;

export const FIRST_HINT_TEXT = "Right-click me for my settings, or use Mimble's tray icon.";

/** The note a first start shows beside the pet, in scene units; it takes no clicks itself. */
export function FirstStartHint() {
  return (
    <div class="mb-first-hint" role="status">
      {FIRST_HINT_TEXT}
    </div>
  );
}
