// One of the cat's eyes. The first matching state wins: squeeze, squint, content, sleep, yawn,
// happy, then the open eye (which may blink or droop).
import type { Pose } from "../../engine/pose";
import { num } from "../../model/matrix";
import type { CatEyeColors } from "./catColors";

export interface CatEyeProps {
  cx: number;
  cy: number;
  /** -1 for the left eye, +1 for the right. */
  side: -1 | 1;
  pose: Pick<Pose, "eyes" | "mouth" | "look" | "pupil" | "round">;
  iris: string;
  /** The coat draws slit pupils. */
  slit: boolean;
  /** Line, lid and ring colours, chosen against the fur around this eye. */
  colors: CatEyeColors;
}

/** The open iris: its radius, and the width of the ring stroked round it on lighter fur. */
const IRIS_R = 13.5;
const RING_W = 1.6;
/**
 * How far the drowsy lid reaches above the ring's outer edge: more than half a device pixel
 * at the smallest scale, so no sliver of the ring shows above the lid.
 */
const LID_OVERLAP = 1.5;
/** Top of the drowsy lid above the eye's centre. */
export const LID_TOP = IRIS_R + RING_W / 2 + LID_OVERLAP;

const arc = (cx: number, cy: number, half: number, endDy: number, ctrlDy: number): string =>
  `M${num(cx - half)} ${num(cy + endDy)}Q${num(cx)} ${num(cy + ctrlDy)} ${num(cx + half)} ${num(cy + endDy)}`;

export function CatEye({ cx, cy, side, pose, iris, slit, colors }: CatEyeProps) {
  const { eyes } = pose;
  const { line } = colors;

  if (eyes === "squeeze") {
    // Chevrons pointing at the nose: the pair reads as "> <".
    return (
      <path
        d={`M${num(cx + 9 * side)} ${num(cy - 7)}L${num(cx - 9 * side)} ${num(cy)}L${num(cx + 9 * side)} ${num(cy + 7)}`}
        fill="none"
        stroke={line}
        stroke-width={2.8}
        stroke-linecap="round"
        stroke-linejoin="round"
      />
    );
  }
  if (eyes === "squint") {
    return (
      <g>
        <path d={`M${num(cx - 15)} ${num(cy - 1)}A15 8 0 0 0 ${num(cx + 15)} ${num(cy - 1)}Z`} fill={iris} />
        <ellipse cx={num(cx + 5 * pose.look.x)} cy={num(cy + 2.6)} rx={3} ry={4} fill="#0b0b0b" />
        <path
          d={`M${num(cx - 17)} ${num(cy - 1.5)}H${num(cx + 17)}`}
          stroke={colors.lidLine}
          stroke-width={1.6}
          stroke-linecap="round"
        />
      </g>
    );
  }
  if (eyes === "content" || eyes === "sleep") {
    const d = eyes === "content" ? arc(cx, cy, 13, 1.5, -1.5) : arc(cx, cy, 13, 3, -3.5);
    return <path d={d} fill="none" stroke={colors.arc} stroke-width={2.1} stroke-linecap="round" />;
  }
  if (pose.mouth === "yawn") {
    return <path d={arc(cx, cy, 12, 0, 6)} fill="none" stroke={line} stroke-width={2.4} stroke-linecap="round" />;
  }
  if (eyes === "happy") {
    return <path d={arc(cx, cy, 12, 3, -8)} fill="none" stroke={line} stroke-width={3} stroke-linecap="round" />;
  }

  // The pupil and its highlights follow the gaze together: one offset on their group instead of
  // six coordinates to write on every frame the gaze moves.
  const dx = 7.5 * pose.look.x;
  const dy = 3 * pose.look.y;
  const gaze = dx || dy ? `translate(${num(dx)} ${num(dy)})` : undefined;
  let rx: number;
  let ry: number;
  if (slit) {
    // A thin slit that opens to a nearly round pupil as `round` rises.
    const d = 3.5 * pose.pupil * pose.pupil;
    rx = d + (7.6 - d) * pose.round;
    ry = 8.6 - 0.6 * pose.round;
  } else {
    rx = 7.2 * pose.pupil;
    ry = 7.6 * Math.min(pose.pupil, 1.1);
  }
  const squash = eyes === "blink" ? `matrix(1 0 0 0.08 0 ${num(cy * 0.92)})` : undefined;
  return (
    <g transform={squash}>
      <circle cx={cx} cy={cy} r={IRIS_R} fill={iris} stroke={colors.ring ?? "none"} stroke-width={RING_W} />
      <g transform={gaze}>
        <ellipse cx={cx} cy={cy} rx={num(rx)} ry={num(ry)} fill="#0b0b0b" />
        <circle cx={num(cx + 3.4)} cy={num(cy - 3.6)} r={2.6} fill="#ffffff" />
        <circle cx={num(cx - 2.6)} cy={num(cy + 3.4)} r={1.1} fill="#ffffff" fill-opacity={0.85} />
      </g>
      {eyes === "sleepy" && (
        <path
          d={`M${num(cx - 17)} ${num(cy - LID_TOP)}H${num(cx + 17)}V${num(cy - 1)}Q${num(cx)} ${num(cy + 2)} ${num(cx - 17)} ${num(cy - 1)}Z`}
          fill={colors.lid}
        />
      )}
    </g>
  );
}
