// Whiskers as the cat and the bunny draw them: one stroked path, a little see-through so they
// read as fine hairs over any fur.
export interface WhiskersProps {
  d: string;
  color: string;
  width: number;
}

export function Whiskers({ d, color, width }: WhiskersProps) {
  return (
    <path
      class="mb-whiskers"
      d={d}
      fill="none"
      stroke={color}
      stroke-width={width}
      stroke-linecap="round"
      stroke-opacity={0.85}
    />
  );
}
