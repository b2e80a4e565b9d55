// The circular eye the dog and the bunny share.
import type { Pose } from "../../engine/pose";
import { num } from "../../model/matrix";
import type { PoseReach } from "./figure";
import { GAZE_SHIFT } from "./placementReach";

/** How far the pupil follows the gaze, across and down, per unit of look, in eye radii. */
const PUPIL_SHIFT = { x: 0.32, y: 0.25 } as const;
/** The pupil's radius per unit of pupil size, in eye radii, and the size it grows to at most. */
const PUPIL_R = 0.78;
const PUPIL_MOST = 1.15;

export interface RoundEyeProps {
  cx: number;
  cy: number;
  r: number;
  pose: Pick<Pose, "eyes" | "mouth" | "look" | "pupil">;
  iris: string;
  lid: string;
  line: string;
  ring?: string;
}

/**
 * The drooping lid: the upper half of a disc just wider than the eye and its ring, its straight
 * lower edge 1 above the eye's centre. It covers what a rectangle over the eye's upper half
 * would, but stays inside the eye's own round outline: where the eye sits in a patch of other
 * fur (the Dutch bunny's dark cheeks beside its light blaze) a rectangle's corners would cut
 * into the neighbouring fur.
 */
export function lidD(cx: number, cy: number, r: number): string {
  const R = r + 2.2;
  const y = num(cy - 1);
  return `M${num(cx - R)} ${y}A${num(R)} ${num(R)} 0 0 1 ${num(cx + R)} ${y}Z`;
}

export function RoundEye({ cx, cy, r, pose, iris, lid, line, ring }: RoundEyeProps) {
  const { eyes } = pose;
  // A yawn closes the eyes whatever their state.
  if (eyes === "sleep" || eyes === "content" || eyes === "squeeze" || pose.mouth === "yawn") {
    return (
      <path
        d={`M${num(cx - r)} ${num(cy)}Q${num(cx)} ${num(cy + 0.7 * r)} ${num(cx + r)} ${num(cy)}`}
        fill="none"
        stroke={line}
        stroke-width={2.2}
        stroke-linecap="round"
      />
    );
  }
  if (eyes === "happy") {
    return (
      <path
        d={`M${num(cx - r)} ${num(cy + 2)}Q${num(cx)} ${num(cy - r)} ${num(cx + r)} ${num(cy + 2)}`}
        fill="none"
        stroke={line}
        stroke-width={2.6}
        stroke-linecap="round"
      />
    );
  }
  const px = cx + PUPIL_SHIFT.x * r * pose.look.x;
  const py = cy + PUPIL_SHIFT.y * r * pose.look.y;
  const squash = eyes === "blink" ? `matrix(1 0 0 0.08 0 ${num(cy * 0.92)})` : undefined;
  return (
    <g transform={squash}>
      {ring && <circle cx={cx} cy={cy} r={num(r + 1.8)} fill={ring} />}
      <circle cx={cx} cy={cy} r={r} fill={iris} />
      <circle cx={num(px)} cy={num(py)} r={num(PUPIL_R * r * Math.min(pose.pupil, PUPIL_MOST))} fill="#120c09" />
      <circle cx={num(px + 0.3 * r)} cy={num(py - 0.34 * r)} r={num(0.28 * r)} fill="#ffffff" />
      <circle cx={num(px - 0.28 * r)} cy={num(py + 0.3 * r)} r={num(0.12 * r)} fill="#ffffff" fill-opacity={0.8} />
      {(eyes === "sleepy" || eyes === "squint") && <path d={lidD(cx, cy, r)} fill={lid} />}
    </g>
  );
}

/**
 * How far a pair of round eyes of radius `r` moves the figure's points per unit of gaze and of
 * pupil size: the head's shift with the gaze and the pupils' within the eyes.
 */
export function roundEyeReach(r: number): Pick<PoseReach, "lookX" | "lookY" | "pupil"> {
  return { lookX: GAZE_SHIFT.x + PUPIL_SHIFT.x * r, lookY: GAZE_SHIFT.y + PUPIL_SHIFT.y * r, pupil: PUPIL_R * r };
}
