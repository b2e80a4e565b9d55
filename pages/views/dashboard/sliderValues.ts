// What a slider shows: how far its track is filled, and the value label beside it.

/** The fill position of a range, as a percentage of the track: 0 at `min`, 100 at `max`. */
export function sliderFill(value: number, min: number, max: number): number {
  return ((value - min) / (max - min)) * 100;
}

/** A factor as a whole percentage: 1.25 → "125%". */
export function percentLabel(factor: number): string {
  return `${Math.round(factor * 100)}%`;
}

/** The opacity as the share of the pet that is seen: 0.3 → "30% seen". */
export function seenLabel(opacity: number): string {
  return `${percentLabel(opacity)} seen`;
}
