// The Settings tab: size and opacity, the nap time, the switches (starting at sign-in only
// where the host offers it; stepping aside for full-screen programs is the pet window's to
// tell the host), and what happens to the keys the pet sees.
import type { Settings } from "../../settings";
import { Icon } from "./icons";
import { napFormat } from "./napFormat";
import { Slider } from "./Slider";
import { percentLabel, seenLabel } from "./sliderValues";
import { Toggle } from "./Toggle";

/** The sliders' ranges: size factor, opacity, seconds idle before the nap. */
export const SCALE_RANGE = { min: 0.5, max: 2.5, step: 0.05 } as const;
export const OPACITY_RANGE = { min: 0.3, max: 1, step: 0.05 } as const;
export const NAP_RANGE = { min: 10, max: 300, step: 5 } as const;

/** Size of the privacy box's shield, px. */
const PRIVACY_ICON_SIZE = 16;

export interface SettingsTabProps {
  settings: Settings;
  hidden: boolean;
  updateSettings(partial: Partial<Settings>): unknown;
  onLock(locked: boolean): void;
  onHide(hidden: boolean): void;
  /** Starting at sign-in as the host reads it; null or absent: no such setting here. */
  autostart?: boolean | null;
  onAutostart?(on: boolean): void;
}

export function SettingsTab({ settings, hidden, updateSettings, onLock, onHide, autostart, onAutostart }: SettingsTabProps) {
  // Stored records are not checked member by member: only an explicit false turns the keycaps
  // off (as the scene reads it), only an explicit true is click-through.
  const keycaps = settings.showKeycaps !== false;
  const locked = settings.locked === true;
  const fullScreenHiding = settings.hideDuringFullScreen === true;
  return (
    <div class="mb-stack">
      <section class="mb-section" aria-labelledby="mb-h-size">
        <h2 id="mb-h-size">Size &amp; opacity</h2>
        <Slider
          label="Size"
          {...SCALE_RANGE}
          value={settings.scale}
          text={percentLabel(settings.scale)}
          onValue={(scale) => updateSettings({ scale })}
        />
        <Slider
          label="Opacity"
          {...OPACITY_RANGE}
          value={settings.opacity}
          text={seenLabel(settings.opacity)}
          onValue={(opacity) => updateSettings({ opacity })}
        />
      </section>
      <section class="mb-section" aria-labelledby="mb-h-nap">
        <h2 id="mb-h-nap">Nap after</h2>
        <Slider
          label="Nap after"
          {...NAP_RANGE}
          value={settings.sleepAfterSec}
          text={napFormat(settings.sleepAfterSec)}
          onValue={(sleepAfterSec) => updateSettings({ sleepAfterSec })}
        />
      </section>
      <section class="mb-section" aria-labelledby="mb-h-behaviour">
        <h2 id="mb-h-behaviour">Behaviour</h2>
        <Toggle
          label="Flying keycaps"
          sub="Letters pop out as you type"
          on={keycaps}
          onToggle={() => updateSettings({ showKeycaps: !keycaps })}
        />
        <Toggle
          label="Click-through"
          sub="Clicks pass through the pet"
          keys="Ctrl Alt L"
          on={locked}
          onToggle={() => onLock(!locked)}
        />
        <Toggle
          label="Hide pet"
          sub="Tuck it away; same keys bring it back"
          keys="Ctrl Alt H"
          on={hidden}
          onToggle={() => onHide(!hidden)}
        />
        <Toggle
          label="Hide during full-screen apps"
          sub="Steps aside for videos and games"
          on={fullScreenHiding}
          onToggle={() => updateSettings({ hideDuringFullScreen: !fullScreenHiding })}
        />
        {typeof autostart === "boolean" && (
          <Toggle
            label="Start with my computer"
            sub="Mimble starts when you sign in"
            on={autostart}
            onToggle={() => onAutostart?.(!autostart)}
          />
        )}
      </section>
      <p class="mb-privacy">
        <Icon name="shield" size={PRIVACY_ICON_SIZE} />
        <span>Keystrokes never leave this computer. Mimble only uses which key was pressed to move the paws.</span>
      </p>
    </div>
  );
}
