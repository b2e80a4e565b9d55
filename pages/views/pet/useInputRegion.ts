import { useEffect, useMemo, useRef } from "preact/hooks";
import { setInputRegion, type WindowRect } from "../../bridge";
import { measureScene, REGION_INTERVAL_MS, REGION_MEMORY_MS, regionOver, regionServes, type Measurement } from "./inputRegion";

/**
 * Hosted: the callback that follows what the scene draws with the window's input region. It
 * measures the scene at most every REGION_INTERVAL_MS while it changes, once more after the last
 * change, and a last time REGION_MEMORY_MS later, when the parts' earlier places no longer
 * count; it tells the host only when the region changed. Nothing standalone.
 */
export function useInputRegion(hosted: boolean): ((scene: HTMLElement) => void) | undefined {
  const state = useRef({
    sent: null as WindowRect[] | null,
    measurements: [] as Measurement[],
    timer: undefined as ReturnType<typeof setTimeout> | undefined,
    settle: undefined as ReturnType<typeof setTimeout> | undefined,
  });
  useEffect(
    () => () => {
      clearTimeout(state.current.timer);
      clearTimeout(state.current.settle);
    },
    [],
  );
  return useMemo(() => {
    if (!hosted) return undefined;
    const measure = (scene: HTMLElement, settling = false) => {
      const s = state.current;
      s.timer = undefined;
      if (!scene.isConnected) return;
      const now = performance.now();
      // Settling after the last change, the parts are where they stay: nothing older counts.
      const kept = settling ? [] : s.measurements.filter((m) => m.at >= now - REGION_MEMORY_MS);
      s.measurements = [...kept, { at: now, parts: measureScene(scene) }];
      const rects = regionOver(s.measurements, now);
      if (rects.length > 0 && !regionServes(s.sent, rects)) {
        s.sent = rects;
        void setInputRegion(rects);
      }
      // Once the older places are forgotten, the region shrinks to where the parts are now.
      clearTimeout(s.settle);
      if (s.measurements.length > 1) s.settle = setTimeout(() => measure(scene, true), REGION_MEMORY_MS);
    };
    return (scene) => {
      const s = state.current;
      if (s.timer !== undefined) return;
      const last = s.measurements.at(-1)?.at ?? -Infinity;
      const wait = last + REGION_INTERVAL_MS - performance.now();
      if (wait <= 0) measure(scene);
      else s.timer = setTimeout(() => measure(scene), wait);
    };
  }, [hosted]);
}
