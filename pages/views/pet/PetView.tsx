import { useEffect, useRef, useState } from "preact/hooks";
import { COMMANDS, invoke, isHosted, setWindowSize, startWindowDrag, type ResizeAnchor } from "../../bridge";
import { PetScene } from "../../scene/PetScene";
import { settingsStored, useHiddenFlag, useSettingsStore } from "../../settings";
import { FIRST_HINT_MS, FirstStartHint } from "./FirstStartHint";
import { LockMark } from "./LockMark";
import { shownOpacity, shownScale, wheelScale, windowSizeFor } from "./petWindow";
import { useInputRegion } from "./useInputRegion";
import { usePetPlace } from "./usePetPlace";
import { usePointerOver } from "./usePointerOver";
import { useUnseenRest } from "./useUnseenRest";
import "./petView.css";

/** What a resize keeps still when nothing else says: the desk, where the pet sits. */
const BOTTOM_CENTRE: ResizeAnchor = { x: 0.5, y: 1 };
/** The first sizing keeps the pet in the corner the host first put it in. */
const BOTTOM_RIGHT: ResizeAnchor = { x: 1, y: 1 };

/**
 * The page of the pet window: the scene and nothing else, sized to the scene when hosted.
 * Standalone (an ordinary browser) it adds the hide hotkey with its note and a link to the
 * dashboard.
 */
export function PetView() {
  const { settings, updateSettings, store } = useSettingsStore();
  const { hidden, setPetHidden } = useHiddenFlag();
  // The mode is fixed when the page loads, and so is whether this is the first start ever.
  const hosted = useRef(isHosted()).current;
  const firstStart = useRef(hosted && !settingsStored()).current;
  const scale = shownScale(settings.scale);

  // Hosted, the window is exactly the scene: sized at the first render and on every change,
  // about the point the change asks to keep still (the pointer's, for Ctrl + wheel).
  const anchor = useRef(BOTTOM_RIGHT);
  useEffect(() => {
    if (!hosted) return;
    const { width, height } = windowSizeFor(scale);
    void setWindowSize(width, height, undefined, anchor.current);
    anchor.current = BOTTOM_CENTRE;
  }, [hosted, scale]);
  // After the first sizing: until the window is back in its place, nothing is drawn.
  const placed = usePetPlace(hosted, store);
  const onDrawn = useInputRegion(hosted);

  // A click-through state saved by an earlier run is the host's to apply; tell it once, at
  // start, before the user does anything. A saved false needs nothing (the host starts off).
  const loadedLocked = useRef(settings.locked).current;
  useEffect(() => {
    if (hosted && loadedLocked === true) void invoke(COMMANDS.setLocked, { locked: true });
  }, [hosted, loadedLocked]);

  // Whether the pet steps aside for a full-screen program is the host's to do and the record's
  // to say: told at start, since the host starts without it, and on every change from any page.
  const hideDuringFullScreen = settings.hideDuringFullScreen === true;
  useEffect(() => {
    if (hosted) void invoke(COMMANDS.setFullScreenHiding, { hiding: hideDuringFullScreen });
  }, [hosted, hideDuringFullScreen]);

  useUnseenRest(hosted);

  // The first start says, once, where the settings are; the record saved now is what makes
  // every later start a later one.
  const [introducing, setIntroducing] = useState(firstStart);
  useEffect(() => {
    if (!introducing) return;
    updateSettings({});
    const timer = setTimeout(() => setIntroducing(false), FIRST_HINT_MS);
    return () => clearTimeout(timer);
  }, [introducing]);

  const locked = settings.locked === true;
  const size = windowSizeFor(scale);
  const hovered = usePointerOver(hosted && locked, size.width, size.height);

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
    // the size the user sees, so the first notch after an out-of-range stored scale shows,
    // and keeps the point under the pointer where it is, so the next notch lands on the pet.
    event.preventDefault();
    if (window.innerWidth > 0 && window.innerHeight > 0) {
      anchor.current = { x: event.clientX / window.innerWidth, y: event.clientY / window.innerHeight };
    }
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
        {placed && (
          <PetScene
            settings={settings}
            scale={scale}
            source="global"
            idPrefix="pet"
            onBackgroundPointerDown={onBackgroundPointerDown}
            onDrawn={onDrawn}
          >
            {hosted && <LockMark locked={locked} hovered={hovered} />}
            {introducing && <FirstStartHint />}
          </PetScene>
        )}
      </div>
      {!hosted && (
        <a class="mb-open-dash" href="?view=dashboard">
          Open dashboard
        </a>
      )}
    </div>
  );
}
