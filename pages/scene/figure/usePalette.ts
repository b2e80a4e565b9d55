// A figure's palette, worked out from the colours chosen in the settings. The colours change
// only when the settings do and the pose on every frame, so the palette is kept from one frame
// to the next, and every part built from it stays the same element.
import { useMemo } from "preact/hooks";
import type { FigureColors } from "./figure";

export function usePalette<Palette>(colors: FigureColors, paletteOf: (colors: FigureColors) => Palette): Palette {
  const { coatId, fur, eye } = colors;
  return useMemo(() => paletteOf({ coatId, fur, eye }), [coatId, fur, eye]);
}
