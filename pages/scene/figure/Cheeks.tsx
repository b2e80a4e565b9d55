// The cheek blush the dog and the bunny share: stronger while typing fast or just patted.
import { useMemo } from "preact/hooks";
import type { Pose } from "../../engine/pose";
import { num } from "../../model/matrix";

export interface CheeksProps {
  x: readonly number[];
  y: number;
  color: string;
  pose: Pick<Pose, "excite" | "eyes">;
}

export function cheekOpacity(pose: Pick<Pose, "excite" | "eyes">): number {
  return Math.min(0.9, 0.35 + 0.3 * pose.excite + (pose.eyes === "happy" ? 0.25 : 0));
}

export function Cheeks({ x, y, color, pose }: CheeksProps) {
  // A fill opacity that each blush inherits: they never overlap, so this draws the same as one
  // opacity for the whole group, without a compositing effect to redo on every frame it changes.
  return (
    <g fill-opacity={num(cheekOpacity(pose), 3)}>
      {x.map((cx) => (
        <ellipse key={cx} cx={cx} cy={y} rx={8} ry={4.5} fill={color} />
      ))}
    </g>
  );
}

/**
 * The blush, built again only when its strength or colour changes: of the eyes it reads only
 * whether they are happy, so a blink or a glance leaves it the same element.
 */
export function useCheeks(x: readonly number[], y: number, color: string, pose: Pick<Pose, "excite" | "eyes">) {
  const { excite } = pose;
  const happy = pose.eyes === "happy";
  return useMemo(
    () => <Cheeks x={x} y={y} color={color} pose={{ excite, eyes: happy ? "happy" : "open" }} />,
    [x, y, color, excite, happy],
  );
}
