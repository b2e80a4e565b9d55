// The cat's tail stroke. Falling asleep curls it along the bottom and waking lifts it again,
// a 1.4 s eased morph between the two shapes. The morph runs as a declarative SVG animation
// started once per change: WebKit ignores the CSS `d` property, and a per-frame script would
// keep the page busy for something the renderer can do alone.
import { useLayoutEffect, useRef } from "preact/hooks";
import { easeInOut, lerpPath, pathD, type PathData } from "../../model/path";
import { TAIL_MORPH_MS } from "./catMotion";
import { CAT_TAIL_ASLEEP, CAT_TAIL_AWAKE } from "./catShapes";

interface Morph {
  from: PathData;
  to: PathData;
  start: number;
  serial: number;
}

/** The tail's drawn shape `elapsed` ms into a morph. */
export function morphAt(morph: Morph, elapsed: number): PathData {
  return lerpPath(morph.from, morph.to, easeInOut(Math.min(1, Math.max(0, elapsed / TAIL_MORPH_MS))));
}

export interface CatTailProps {
  asleep: boolean;
  color: string;
  /** Stroke width of the tail (a wider one in a rim colour underlays it where it needs one). */
  width: number;
  /** The wider stroke in a rim colour drawn beneath the tail. */
  rim?: boolean;
  /** Page clock in ms; read only when the mood changes. */
  now?: () => number;
}

export function CatTail({ asleep, color, width, rim = false, now = () => performance.now() }: CatTailProps) {
  const shown = useRef(asleep);
  const morph = useRef<Morph | null>(null);
  const animate = useRef<SVGAnimateElement>(null);

  if (shown.current !== asleep) {
    // Start from wherever the tail is now, so a change in mid-morph does not jump.
    const t = now();
    const prev = morph.current;
    const from = prev ? morphAt(prev, t - prev.start) : shown.current ? CAT_TAIL_ASLEEP : CAT_TAIL_AWAKE;
    morph.current = { from, to: asleep ? CAT_TAIL_ASLEEP : CAT_TAIL_AWAKE, start: t, serial: (prev?.serial ?? 0) + 1 };
    shown.current = asleep;
  }

  const m = morph.current;
  useLayoutEffect(() => {
    const el = animate.current;
    if (el && typeof el.beginElement === "function") el.beginElement();
  }, [m?.serial]);

  return (
    <path
      class={rim ? "mb-tail-shape mb-rim" : "mb-tail-shape"}
      d={pathD(asleep ? CAT_TAIL_ASLEEP : CAT_TAIL_AWAKE)}
      fill="none"
      stroke={color}
      stroke-width={width}
      stroke-linecap="round"
    >
      {m && (
        <animate
          key={m.serial}
          ref={animate}
          attributeName="d"
          from={pathD(m.from)}
          to={pathD(m.to)}
          dur={`${TAIL_MORPH_MS}ms`}
          begin="indefinite"
          fill="freeze"
          calcMode="spline"
          keyTimes="0;1"
          keySplines="0.42 0 0.58 1"
        />
      )}
    </path>
  );
}
