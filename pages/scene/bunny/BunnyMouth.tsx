// The bunny's mouth under its nose: a split lip, with two front teeth when it smiles or opens,
// or a wide-open yawn showing one broad tooth block.
import type { Mouth } from "../../engine/pose";

/** The split lip: down from the nose, then curling out to each side. */
const LIP_D = "M170 107V111Q166 115.5 161.5 113M170 111Q174 115.5 178.5 113";
const YAWN_FILL = "#5a1f27";
const TEETH = "#ffffff";

export function BunnyMouth({ mouth, line }: { mouth: Mouth; line: string }) {
  if (mouth === "yawn") {
    return (
      <g>
        <ellipse cx={170} cy={115} rx={6} ry={7.5} fill={YAWN_FILL} />
        <rect x={166.4} y={108} width={7.2} height={4.5} rx={1.2} fill={TEETH} />
      </g>
    );
  }
  const teeth = mouth === "smile" || mouth === "open" || mouth === "lick";
  return (
    <g>
      {teeth && (
        <g fill={TEETH} stroke={line} stroke-width={0.8}>
          <rect x={166.2} y={112} width={3.6} height={5.4} rx={1} />
          <rect x={170.2} y={112} width={3.6} height={5.4} rx={1} />
        </g>
      )}
      <path d={LIP_D} fill="none" stroke={line} stroke-width={1.5} stroke-linecap="round" stroke-linejoin="round" />
    </g>
  );
}
