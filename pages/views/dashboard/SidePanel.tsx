// The side panel: two tabs, Coat and Settings, and the pane of the selected one. The choice
// lives as long as the page; every opening starts on Coat.
import type { ComponentChildren } from "preact";
import { useRef } from "preact/hooks";
import { Icon, type IconName } from "./icons";
import { tabKeyTarget } from "./tabKeys";

export type TabId = "coat" | "settings";

const TABS: readonly { id: TabId; label: string; icon: IconName }[] = [
  { id: "coat", label: "Coat", icon: "palette" },
  { id: "settings", label: "Settings", icon: "sliders" },
];

/** Size of a tab's icon, px. */
const TAB_ICON_SIZE = 16;

export interface SidePanelProps {
  tab: TabId;
  onTab(tab: TabId): void;
  /** The selected tab's pane. */
  children: ComponentChildren;
}

export function SidePanel({ tab, onTab, children }: SidePanelProps) {
  const buttons = useRef<(HTMLButtonElement | null)[]>([]);
  const onKeyDown = (event: KeyboardEvent, index: number) => {
    const target = tabKeyTarget(event.key, index, TABS.length);
    if (target === null) return;
    event.preventDefault();
    onTab(TABS[target]!.id);
    buttons.current[target]?.focus();
  };
  return (
    <div class="mb-panel">
      <div class="mb-tabs" role="tablist" aria-label="Pet options">
        {TABS.map((t, index) => {
          const on = t.id === tab;
          return (
            <button
              key={t.id}
              ref={(el) => {
                buttons.current[index] = el;
              }}
              type="button"
              role="tab"
              id={`mb-tab-${t.id}`}
              aria-selected={on}
              aria-controls="mb-pane"
              class={on ? "on" : undefined}
              onClick={() => onTab(t.id)}
              onKeyDown={(event) => onKeyDown(event, index)}
            >
              <Icon name={t.icon} size={TAB_ICON_SIZE} />
              <span>{t.label}</span>
            </button>
          );
        })}
      </div>
      <div class="mb-pane" id="mb-pane" role="tabpanel" aria-labelledby={`mb-tab-${tab}`}>
        {children}
      </div>
    </div>
  );
}
