import { useEffect, useRef, useState } from "preact/hooks";
import { onWindowMoved, setWindowPosition, windowPlacement, type WindowPlacement } from "../../bridge";
import { placeFor, rememberPlace, remembers } from "../../settings/places";
import type { SettingsStore } from "../../settings";

/** A place the window keeps this long is where the user put it (a drag reports every step). */
export const SETTLED_MS = 600;
/** How long the first drawing waits for the host to put the window back. */
export const RESTORE_WAIT_MS = 1500;

/**
 * Hosted: puts the pet window back where the user left it among these monitors before the pet
 * is first drawn (until then the window is transparent and empty, so nothing is seen to jump),
 * and remembers every place it settles at afterwards. Returns whether the pet may be drawn:
 * at once standalone, else once the place is restored or cannot be.
 */
export function usePetPlace(hosted: boolean, store: SettingsStore): boolean {
  const [ready, setReady] = useState(!hosted);
  const settled = useRef<ReturnType<typeof setTimeout>>();

  useEffect(() => {
    if (!hosted) return;
    let stopped = false;
    let restored = false;
    const draw = () => {
      restored = true;
      if (!stopped) setReady(true);
    };
    const fallback = setTimeout(draw, RESTORE_WAIT_MS);
    void windowPlacement().then(async (here) => {
      const place = here && placeFor(store.current.places, here.monitors);
      if (place && !stopped) await setWindowPosition(place);
      clearTimeout(fallback);
      draw();
    });

    const remember = (placement: WindowPlacement) => {
      const place = { monitors: placement.monitors, x: placement.x, y: placement.y };
      if (!remembers(store.current.places, place)) {
        store.updateSettings({ places: rememberPlace(store.current.places, place) });
      }
    };
    const unlisten = onWindowMoved((placement) => {
      // Until the place is restored, the window is where the host first put it.
      if (!restored) return;
      clearTimeout(settled.current);
      settled.current = setTimeout(() => remember(placement), SETTLED_MS);
    });
    return () => {
      stopped = true;
      clearTimeout(fallback);
      clearTimeout(settled.current);
      unlisten();
    };
  }, [hosted, store]);

  return ready;
}
