// The cat's mouth under its nose; a closed mouth is the nose alone.
import type { Mouth } from "../../engine/pose";

export function CatMouth({ mouth, line }: { mouth: Mouth; line: string }) {
  switch (mouth) {
    case "yawn":
      return (
        <g>
          <ellipse cx={170} cy={104} rx={7} ry={9} fill="#5a1f27" />
          <ellipse cx={170} cy={109} rx={4.5} ry={3.2} fill="#f08aa0" />
        </g>
      );
    case "open":
      return (
        <g>
          <path d="M164.5 99Q170 108 175.5 99Z" fill="#5a1f27" />
          <ellipse cx={170} cy={103.4} rx={2.6} ry={1.6} fill="#f08aa0" />
        </g>
      );
    case "lick":
      return (
        <g>
          <path d="M165.5 99.5Q170 102 174.5 99.5" fill="none" stroke={line} stroke-width={1.2} stroke-linecap="round" />
          <path d="M166.6 100.6C166.6 108 173.4 108 173.4 100.6Z" fill="#f08aa0" />
          <path d="M170 101.5V105" stroke="#d9667f" stroke-width={0.8} stroke-linecap="round" />
        </g>
      );
    case "smile":
      return (
        <path
          d="M164 99Q167 103 170 99Q173 103 176 99"
          fill="none"
          stroke={line}
          stroke-width={1.3}
          stroke-linecap="round"
        />
      );
    default:
      return null;
  }
}
