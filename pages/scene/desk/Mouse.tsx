// The drawn mouse beside the keyboard: it drifts with the real pointer, sinks while a button is
// held and rolls its wheel. Redrawn on every published frame; it is only a handful of shapes.
import { useMemo } from "preact/hooks";
import { rimColor } from "../../model/color";
import { mouseAnchor } from "../../model/keyboard";
import { num, type Point } from "../../model/matrix";

export interface MouseProps {
  offset: Point;
  down: boolean;
  wheel: number;
  body: string;
  line: string;
  accent: string;
}

const CABLE_D = "M-1 -15C-4 -21 -11 -20 -13 -25C-15 -30 -11 -33 -15 -37";
const BODY_D = "M0 -15C9 -15 14 -7 14 2C14 11 8 16 0 16C-8 16 -14 11 -14 2C-14 -7 -9 -15 0 -15Z";
const SPLIT_D = "M0 -14V-1M-12.5 -1Q0 2.5 12.5 -1";
const CABLE_W = 1.8;
/** The rim a cable that would melt into the desktop gets on each side (the body has its own). */
const CABLE_RIM_W = 0.8;

export function Mouse({ offset, down, wheel, body, line, accent }: MouseProps) {
  const x = mouseAnchor.x + offset.x;
  const y = mouseAnchor.y + offset.y + (down ? 0.8 : 0);
  const roll = 0.7 * Math.max(-3, Math.min(3, wheel));
  // The cable, body and button split follow the colours only: the same elements every frame.
  const shell = useMemo(() => {
    const rim = rimColor(line);
    return (
      <>
        {rim && <path d={CABLE_D} fill="none" stroke={rim} stroke-width={CABLE_W + 2 * CABLE_RIM_W} stroke-linecap="round" />}
        <path d={CABLE_D} fill="none" stroke={line} stroke-width={CABLE_W} stroke-linecap="round" />
        <path d={BODY_D} fill={body} stroke={line} stroke-width={2.4} />
        <path d={SPLIT_D} fill="none" stroke={line} stroke-width={1.6} stroke-linecap="round" />
      </>
    );
  }, [body, line]);
  return (
    <g class="mb-mouse" transform={`translate(${num(x)} ${num(y)}) rotate(-18)`}>
      {shell}
      <rect
        x={-2.2}
        y={num(-10.5 + roll)}
        width={4.4}
        height={6.5}
        rx={2.2}
        fill={accent}
        stroke={line}
        stroke-width={1.2}
      />
    </g>
  );
}
