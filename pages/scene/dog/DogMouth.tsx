// The dog's mouth under its nose. A yawn wins over everything; while panting the dog shows its
// hanging tongue even when the engine asks for a lick; an open, smiling or licking mouth shows
// the tongue inside; otherwise the mouth is a closed "w".
import type { Pose } from "../../engine/pose";
import { pantingTongueD } from "./dogTongue";

export type DogMouthKind = "yawn" | "pant" | "open" | "closed";

export function dogMouthKind(pose: Pick<Pose, "mouth" | "habit">): DogMouthKind {
  if (pose.mouth === "yawn") return "yawn";
  if (pose.habit === "pant") return "pant";
  if (pose.mouth === "open" || pose.mouth === "smile" || pose.mouth === "lick") return "open";
  return "closed";
}

const INSIDE = "#5a1f27";
const TONGUE = "#f07e97";
const TONGUE_LINE = "#d65d79";

/**
 * The panting tongue's outline is rewritten on the clock by the scene's motion (see
 * `pantingTongueD`); here it is only ever written at rest, once, when the tongue appears.
 */
const REST_TONGUE_D = pantingTongueD(0);

export function DogMouth({ kind, line }: { kind: DogMouthKind; line: string }) {
  const philtrum = <path d="M170 103V107.5" stroke={line} stroke-width={1.7} stroke-linecap="round" />;
  switch (kind) {
    case "yawn":
      return (
        <g class="mb-mouth">
          {philtrum}
          <ellipse cx={170} cy={114} rx={8} ry={8.5} fill={INSIDE} />
          <ellipse cx={170} cy={118} rx={5.5} ry={3.6} fill={TONGUE} />
        </g>
      );
    case "pant":
      return (
        <g class="mb-mouth">
          {philtrum}
          <path d="M156 106.5Q170 126 184 106.5Q170 111 156 106.5Z" fill={INSIDE} />
          <path class="mb-tongue" d={REST_TONGUE_D} fill={TONGUE} />
          <path d="M170 113V125" stroke={TONGUE_LINE} stroke-width={1.1} stroke-linecap="round" />
        </g>
      );
    case "open":
      return (
        <g class="mb-mouth">
          {philtrum}
          <path d="M157 107Q170 124 183 107Q170 111 157 107Z" fill={INSIDE} />
          <path d="M163.5 111Q170 127 176.5 111Q170 113 163.5 111Z" fill={TONGUE} />
          <path d="M170 112V120" stroke={TONGUE_LINE} stroke-width={1} />
        </g>
      );
    default:
      return (
        <g class="mb-mouth">
          {philtrum}
          <path
            d="M158 106.5Q164 113 170 107.5Q176 113 182 106.5"
            fill="none"
            stroke={line}
            stroke-width={1.7}
            stroke-linecap="round"
          />
        </g>
      );
  }
}
