// A figure's pair of eyes, built again only when what they show changes: the eye state, whether
// the pet yawns, the pupils' size and roundness, the gaze, and the palette. Every other frame
// they are the same elements, which the renderer skips without comparing them.
import type { VNode } from "preact";
import { useMemo } from "preact/hooks";
import type { Pose } from "../../engine/pose";

/** What the eyes read of the pose. */
export type EyePose = Pick<Pose, "eyes" | "mouth" | "pupil" | "round" | "look">;

/**
 * `round` is the pose's roundness for eyes that show it, and 0 for eyes that do not, so that
 * its changes cost those nothing. A yawn closes the eyes whatever their state, so the mouth is
 * read only as "yawning or not".
 */
export function useEyes<Palette>(
  pose: Pose,
  round: number,
  palette: Palette,
  drawEyes: (pose: EyePose, palette: Palette) => VNode[],
): VNode[] {
  const { eyes, mouth, pupil } = pose;
  const lookX = pose.look.x;
  const lookY = pose.look.y;
  return useMemo(
    () => drawEyes({ eyes, mouth, pupil, round, look: { x: lookX, y: lookY } }, palette),
    [palette, eyes, mouth === "yawn", pupil, round, lookX, lookY],
  );
}
