// A rim round the silhouette of fur that would melt into the desktop: its outlines stroked at
// twice the rim's width and drawn beneath the fur, which hides the inner half, so only the
// outer half shows, and none crosses the figure's own shapes.
import type { ComponentChildren } from "preact";

export interface RimProps {
  /** The width that shows, outside the silhouette. */
  width: number;
  /** None: each outline inside strokes itself (a rim of several colours). */
  stroke?: string;
  children: ComponentChildren;
}

export function Rim({ width, stroke, children }: RimProps) {
  return (
    <g class="mb-rim" fill="none" stroke={stroke} stroke-width={2 * width} stroke-linejoin="round">
      {children}
    </g>
  );
}
