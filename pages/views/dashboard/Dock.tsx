// The demo dock: each button makes every pet play one animation (hosted, the pet window and
// this page's preview; in a browser, the preview).
import { Fragment } from "preact";
import type { DemoAction } from "../../engine/demo";
import { Icon, type IconName } from "./icons";

interface DockEntry {
  label: string;
  action: DemoAction;
  icon: IconName;
}

export const DOCK: readonly DockEntry[] = [
  { label: "Type", action: "type", icon: "keyboard" },
  { label: "Click", action: "click", icon: "mouse" },
  { label: "Pat", action: "pet", icon: "heart" },
  { label: "Boop", action: "boop", icon: "heart" },
  { label: "Poke", action: "poke", icon: "paw" },
  { label: "Annoy", action: "annoy", icon: "mouse" },
  { label: "Habit", action: "groom", icon: "paw" },
  { label: "Nap", action: "nap", icon: "moon" },
  { label: "Wake", action: "wake", icon: "sun" },
];

/** The dock's second row starts here when the stage is too narrow for one. */
const SECOND_ROW = "annoy";

/** Size of a dock icon, px. */
const DOCK_ICON_SIZE = 17;

export function Dock({ onPlay }: { onPlay(action: DemoAction): void }) {
  return (
    <div class="mb-dock" role="toolbar" aria-label="Play an animation">
      {DOCK.map((entry) => (
        <Fragment key={entry.action}>
          {entry.action === SECOND_ROW && <span class="mb-dock-break" aria-hidden="true" />}
          <button type="button" onClick={() => onPlay(entry.action)}>
            <Icon name={entry.icon} size={DOCK_ICON_SIZE} />
            <span>{entry.label}</span>
          </button>
        </Fragment>
      ))}
    </div>
  );
}
