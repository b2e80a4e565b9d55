import { useEffect, useMemo, useRef } from "preact/hooks";
import { setInputRegion, type WindowRect } from "../../bridge";
import { measureDrawing, REGION_INTERVAL_MS, sameRegion } from "./inputRegion";

/**
 * Hosted: the callback that follows what the scene draws with the window's input region,
 * measuring the drawing at most every REGION_INTERVAL_MS while it moves (and once after the
 * last move) and telling the host only when the region changed. Nothing standalone.
 */
export function useInputRegion(hosted: boolean): ((drawing: SVGSVGElement) => void) | undefined {
  const state = useRef({ sent: null as WindowRect[] | null, measured: -Infinity, timer: undefined as ReturnType<typeof setTimeout> | undefined });
  useEffect(() => () => clearTimeout(state.current.timer), []);
  return useMemo(() => {
    if (!hosted) return undefined;
    const measure = (drawing: SVGSVGElement) => {
      const s = state.current;
      s.timer = undefined;
      s.measured = performance.now();
      if (!drawing.isConnected) return;
      const rects = measureDrawing(drawing);
      if (rects.length === 0 || sameRegion(s.sent, rects)) return;
      s.sent = rects;
      void setInputRegion(rects);
    };
    return (drawing) => {
      const s = state.current;
      if (s.timer !== undefined) return;
      const wait = s.measured + REGION_INTERVAL_MS - performance.now();
      if (wait <= 0) measure(drawing);
      else s.timer = setTimeout(() => measure(drawing), wait);
    };
  }, [hosted]);
}
