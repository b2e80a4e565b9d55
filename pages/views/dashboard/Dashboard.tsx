// The dashboard: the one place where the user changes the pet. Every change goes through the
// page's settings store, which saves it and tells every page, so the pet window follows at
// once; the live preview here draws from the same record.
import { useRef, useState } from "preact/hooks";
import { pageBridge, type PageBridge } from "../../bridge";
import type { Coat } from "../../model/catalogue";
import { sendDemoAction, useHiddenFlag, useSettingsStore, type SettingsStorage } from "../../settings";
import { animalChoice, coatChoice, currentLook, stageTitle } from "./choices";
import { CoatTab } from "./CoatTab";
import { Header } from "./Header";
import { lockAction } from "./lockAction";
import { Notices } from "./Notices";
import { SettingsTab } from "./SettingsTab";
import { SidePanel, type TabId } from "./SidePanel";
import { Stage } from "./Stage";
import { useAutostart } from "./useAutostart";
import { useEscapeCloses } from "./useEscapeCloses";
import { useNotices } from "./useNotices";
import "./dashboard.css";

export interface DashboardProps {
  /** The page's bridge (the running page's by default); tests hand in their own. */
  bridge?: PageBridge;
  /** Where the settings and, in a browser, the hidden flag persist (the page's local storage by default). */
  storage?: SettingsStorage | null;
}

export function Dashboard({ bridge: given, storage }: DashboardProps = {}) {
  // The mode and the bridge are fixed when the page loads.
  const bridge = useRef(given ?? pageBridge()).current;
  const { settings, updateSettings } = useSettingsStore({ bridge, storage });
  const { hidden, setPetHidden } = useHiddenFlag({ bridge, storage });
  const { autostart, setAutostart } = useAutostart(bridge);
  const [tab, setTab] = useState<TabId>("coat");
  const notices = useNotices(bridge);
  useEscapeCloses(bridge);

  const { animal, coat } = currentLook(settings);
  const onLock = (locked: boolean) => lockAction(locked, updateSettings, bridge);

  return (
    <div class={notices.length > 0 ? "mb mb-with-notices" : "mb"}>
      <Header
        animal={animal.id}
        locked={settings.locked === true}
        showPetLink={!bridge.hosted}
        onPickAnimal={(id) => updateSettings(animalChoice(id))}
        onLock={onLock}
      />
      {notices.length > 0 && <Notices notices={notices} />}
      <main class="mb-main">
        <Stage settings={settings} title={stageTitle(animal, coat)} onPlay={(action) => sendDemoAction(action, bridge)} />
        <SidePanel tab={tab} onTab={setTab}>
          {tab === "coat" ? (
            <CoatTab animal={animal} coatId={settings.coatId} onPick={(c: Coat) => updateSettings(coatChoice(c))} />
          ) : (
            <SettingsTab
              settings={settings}
              hidden={hidden}
              updateSettings={updateSettings}
              onLock={onLock}
              onHide={setPetHidden}
              autostart={autostart}
              onAutostart={setAutostart}
            />
          )}
        </SidePanel>
      </main>
    </div>
  );
}
