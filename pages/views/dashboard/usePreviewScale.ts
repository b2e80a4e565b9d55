// Follows the preview area's size: the scene's scale for its content box, remeasured whenever
// the area changes size (the window is resized, the layout switches at a breakpoint).
import type { RefObject } from "preact";
import { useLayoutEffect, useRef, useState } from "preact/hooks";
import { PREVIEW_UNMEASURED_SCALE, previewFit } from "./previewFit";

export function usePreviewScale<T extends Element>(): [RefObject<T>, number] {
  const area = useRef<T>(null);
  const [scale, setScale] = useState(PREVIEW_UNMEASURED_SCALE);
  useLayoutEffect(() => {
    const element = area.current;
    if (!element || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver((entries) => {
      const box = entries[entries.length - 1]!.contentRect;
      setScale(previewFit(box.width, box.height));
    });
    observer.observe(element);
    return () => observer.disconnect();
  }, []);
  return [area, scale];
}
