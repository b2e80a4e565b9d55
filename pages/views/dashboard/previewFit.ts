// How large the live preview draws the scene: as large as its area allows, with a margin, but
// never so small that the pet becomes a speck.
import { fitScale } from "../../model/geometry";

/** Share of the area the scene may fill, so the pet never touches the area's edges. */
export const PREVIEW_MARGIN = 0.92;
/** The smallest scale the preview draws at, however small its area. */
export const PREVIEW_MIN_SCALE = 0.4;
/** The scale before the area has been measured. */
export const PREVIEW_UNMEASURED_SCALE = 1;

/** The preview's scale for an area whose content box is `width` × `height` page pixels. */
export function previewFit(width: number, height: number): number {
  return Math.max(PREVIEW_MIN_SCALE, fitScale(width, height) * PREVIEW_MARGIN);
}
