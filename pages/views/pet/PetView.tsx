import { useEffect, useRef } from "preact/hooks";
import { COMMANDS, invoke, isHosted, setWindowSize, startWindowDrag } from "../../bridge";
import { PetScene } from "../../scene/PetScene";
import { useHiddenFlag, useSettingsStore } from "../../settings";
import { shownOpacity, shownScale, wheelScale, windowSizeFor } from "./petWindow";

/**
 * The page of the pet window: the scene and nothing else, sized to the scene when hosted.
 * Standalone (an ordinary browser) it adds the hide hotkey with its note and a link to the
 * dashboard.
 */
export function PetView() {
  const { settings, updateSettings } = useSettingsStore();
  const { hidden, setPetHidden } = useHiddenFlag();
  // The mode is fixed when the page loads.
  const hosted = useRef(isHosted()).current;
  const scale = shownScale(settings.scale);

  // Hosted, the window is exactly the scene: sized at the first render and on every change.
  useEffect(() => {
    if (!hosted) return;
    const { width, height } = windowSizeFor(scale);
    void setWindowSize(width, height);
  }, [hosted, scale]);

  // A click-through state saved by an earlier run is the host's to apply; tell it once, at
  // start, before the user does anything. A saved false needs nothing (the host starts off).
  const loadedLocked = useRef(settings.locked).current;
  useEffect(() => {
    if (hosted && loadedLocked === true) void invoke(COMMANDS.setLocked, { locked: true });
  }, [hosted, loadedLocked]);

  // Standalone there is no global hook: the page itself answers Ctrl + Alt + H.
  // The listener stays for the page's life and reads the flag as it is when the key comes.
  const hiddenFlag = useRef({ hidden, setPetHidden });
  hiddenFlag.current = { hidden, setPetHidden };
  useEffect(() => {
    if (hosted) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.ctrlKey && event.altKey && event.code === "KeyH") {
        event.preventDefault();
        hiddenFlag.current.setPetHidden(!hiddenFlag.current.hidden);
      }
    };
    window.addEventListener("keydown", onKeyDown);
    return () => window.removeEventListener("keydown", onKeyDown);
  }, [hosted]);

  const onWheel = (event: WheelEvent) => {
    if (!event.ctrlKey) return;
    // Ctrl + wheel is the pet's resize gesture, never the web view's own zoom. It steps from
    // the size the user sees, so the first notch after an out-of-range stored scale shows.
    event.preventDefault();
    updateSettings({ scale: wheelScale(scale, event.deltaY) });
  };

  const onContextMenu = (event: MouseEvent) => {
    event.preventDefault();
    if (hosted) void invoke(COMMANDS.openDashboard);
  };

  const onBackgroundPointerDown = () => {
    if (hosted) void startWindowDrag();
  };

  const concealed = !hosted && hidden;
  return (
    <div class="pet-root" style={{ opacity: shownOpacity(settings.opacity) }} onWheel={onWheel} onContextMenu={onContextMenu}>
      {concealed && <div class="mb-hidden-note">Pet hidden. Press Ctrl + Alt + H to bring it back.</div>}
      <div class={concealed ? "mb-scene-holder is-hidden" : "mb-scene-holder"}>
        <PetScene
          settings={settings}
          scale={scale}
          source="global"
          idPrefix="pet"
          onBackgroundPointerDown={onBackgroundPointerDown}
        />
      </div>
      {!hosted && (
        <a class="mb-open-dash" href="?view=dashboard">
          Open dashboard
        </a>
      )}
    </div>
  );
}
