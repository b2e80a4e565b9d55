// The forelegs every figure draws in its front layer, over the keyboard.
import { armFrom, armShape, reachOutFor, type PawPoint } from "./arm";
import { num, type Point } from "./matrix";

export interface ArmProps {
  from: Point;
  paw: PawPoint;
  side: -1 | 1;
  fill: string;
  gradId: string;
  edgeColor: string;
  paws: string;
  pawEdge?: string;
  pads?: string;
  edgeW: number;
  spots?: string;
  slim: number;
  reachOut: number;
}

const PAW_D = "M-13 2.5C-13.5 -6.5 -6 -8.5 0 -8.5C6 -8.5 13.5 -6.5 13 2.5C12.5 6.5 -12.5 6.5 -13 2.5Z";

export function Arm(props: ArmProps) {
  const { from, paw, side, fill, gradId, edgeColor, paws, pawEdge, pads, edgeW, spots, slim, reachOut } = props;
  const shape = armShape(from, paw, side, slim);
  const press = paw.press;
  const pawTransform =
    `translate(${num(paw.x, 2)} ${num(paw.y + 1.2 * press, 2)}) rotate(${num(shape.pawAngle, 2)}) ` +
    `scale(${num((1 + 0.12 * press) * slim, 4)} ${num((1 - 0.2 * press) * slim, 4)})`;
  return (
    <g class="mb-leg">
      <defs>
        <linearGradient
          id={gradId}
          gradientUnits="userSpaceOnUse"
          x1={num(shape.gradFrom.x, 2)}
          y1={num(shape.gradFrom.y, 2)}
          x2={num(shape.gradTo.x, 2)}
          y2={num(shape.gradTo.y, 2)}
        >
          <stop offset="0" stop-color={edgeColor} stop-opacity="0" />
          <stop offset="1" stop-color={edgeColor} stop-opacity="0.95" />
        </linearGradient>
      </defs>
      <path
        d={shape.edge}
        fill="none"
        stroke={`url(#${gradId})`}
        stroke-width={edgeW}
        stroke-linejoin="round"
        opacity={num((shape.raised ? 0.4 : 1) * (1 - reachOut), 3)}
      />
      <path d={shape.outline} fill={fill} />
      {reachOut > 0 && edgeW > 0 && (
        <path
          d={shape.reach}
          fill="none"
          stroke={edgeColor}
          stroke-width={num(0.55 * edgeW, 3)}
          stroke-linecap="round"
          stroke-linejoin="round"
          opacity={num(0.7 * reachOut, 3)}
        />
      )}
      {spots &&
        shape.spots.map((s, k) => (
          <ellipse key={k} cx={num(s.x, 2)} cy={num(s.y, 2)} rx={s.rx} ry={num(0.85 * s.rx, 3)} fill={spots} />
        ))}
      <g transform={pawTransform}>
        <path d={PAW_D} fill={paws} stroke={pawEdge ?? "none"} stroke-width={1} />
        {pawEdge && (
          <path d="M-4.5 -1V4M4.5 -1V4" fill="none" stroke={pawEdge} stroke-width={1} stroke-linecap="round" />
        )}
        {pads && press > 0.3 && <ellipse cx={0} cy={1.5} rx={5} ry={2.2} fill={pads} opacity={num(press, 3)} />}
      </g>
    </g>
  );
}

export interface ArmsPose {
  leftPaw: PawPoint;
  rightPaw: PawPoint;
  lean: number;
}

export interface ArmsProps {
  pose: ArmsPose;
  idPrefix: string;
  fill: string;
  edgeColor: string;
  paws: string;
  pawEdge?: string;
  pads?: string;
  edgeW?: number;
  spots?: string;
  slim: number;
}

/** Both forelegs, the left one (which also works the mouse) under the right one. */
export function Arms({ pose, idPrefix, edgeW = 2.6, ...rest }: ArmsProps) {
  const lean = pose.lean;
  return (
    <g class="mb-arms">
      <Arm
        {...rest}
        edgeW={edgeW}
        from={armFrom(-1, lean)}
        paw={pose.leftPaw}
        side={-1}
        reachOut={reachOutFor(lean)}
        gradId={`${idPrefix}-legedge-l`}
      />
      <Arm
        {...rest}
        edgeW={edgeW}
        from={armFrom(1, lean)}
        paw={pose.rightPaw}
        side={1}
        reachOut={0}
        gradId={`${idPrefix}-legedge-r`}
      />
    </g>
  );
}
