// The forelegs every figure draws in its front layer, over the keyboard.
import { Component, type VNode } from "preact";
import { armFrom, armShape, pawPlacement, reachOutFor, type PawPoint } from "../../model/arm";
import { LEG_SLIM, PAW } from "../../model/geometry";
import { num, type Point } from "../../model/matrix";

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

/**
 * The edge gradient runs from the shoulder's centre-line point to the one 40 % down the leg.
 * Written as one transform of a unit gradient (0, 0) → (1, 0) instead of four end-point
 * attributes: the leg moves on most frames, and one write costs less than four. A turn and
 * stretch keep the gradient's bands square to its axis, so it draws exactly as the end points.
 */
function edgeGradientTransform(shape: { gradFrom: Point; gradTo: Point }): string {
  const x0 = Number(num(shape.gradFrom.x, 2));
  const y0 = Number(num(shape.gradFrom.y, 2));
  const dx = Number(num(shape.gradTo.x, 2)) - x0;
  const dy = Number(num(shape.gradTo.y, 2)) - y0;
  return `matrix(${num(dx, 2)} ${num(dy, 2)} ${num(-dy, 2)} ${num(dx, 2)} ${x0} ${y0})`;
}

const PAW_D = "M-13 2.5C-13.5 -6.5 -6 -8.5 0 -8.5C6 -8.5 13.5 -6.5 13 2.5C12.5 6.5 -12.5 6.5 -13 2.5Z";

/** Equal when every input is: the shoulder and paw compared by value (they are new records each frame). */
function sameArm(a: ArmProps, b: ArmProps): boolean {
  return (
    a.from.x === b.from.x &&
    a.from.y === b.from.y &&
    a.paw.x === b.paw.x &&
    a.paw.y === b.paw.y &&
    a.paw.press === b.paw.press &&
    a.side === b.side &&
    a.fill === b.fill &&
    a.gradId === b.gradId &&
    a.edgeColor === b.edgeColor &&
    a.paws === b.paws &&
    a.pawEdge === b.pawEdge &&
    a.pads === b.pads &&
    a.edgeW === b.edgeW &&
    a.spots === b.spots &&
    a.slim === b.slim &&
    a.reachOut === b.reachOut
  );
}

/**
 * One foreleg. While the pet types, one paw often rests while the other moves: a leg whose
 * inputs are unchanged is neither rebuilt nor compared with the document.
 */
export class Arm extends Component<ArmProps> {
  /** The parts that follow the colours only, kept as elements the renderer can skip. */
  private fixed: FixedParts | undefined;

  override shouldComponentUpdate(next: ArmProps): boolean {
    return !sameArm(this.props, next);
  }

  override render(props: ArmProps) {
    const f = this.fixed;
    if (!f || f.edgeColor !== props.edgeColor || f.paws !== props.paws || f.pawEdge !== props.pawEdge) {
      this.fixed = fixedParts(props);
    }
    return armDrawing(props, this.fixed!);
  }
}

interface FixedParts extends Pick<ArmProps, "edgeColor" | "paws" | "pawEdge"> {
  stops: VNode;
  paw: VNode;
}

function fixedParts({ edgeColor, paws, pawEdge }: ArmProps): FixedParts {
  return {
    edgeColor,
    paws,
    pawEdge,
    stops: (
      <>
        <stop offset="0" stop-color={edgeColor} stop-opacity="0" />
        <stop offset="1" stop-color={edgeColor} stop-opacity="0.95" />
      </>
    ),
    paw: (
      <>
        <path d={PAW_D} fill={paws} stroke={pawEdge ?? "none"} stroke-width={1} />
        {pawEdge && (
          <path d="M-4.5 -1V4M4.5 -1V4" fill="none" stroke={pawEdge} stroke-width={1} stroke-linecap="round" />
        )}
      </>
    ),
  };
}

function armDrawing(props: ArmProps, fixed: FixedParts) {
  const { from, paw, side, fill, gradId, edgeColor, pads, edgeW, spots, slim, reachOut } = props;
  const shape = armShape(from, paw, side, slim);
  const press = paw.press;
  const at = pawPlacement(paw, shape.pawAngle, slim);
  const pawTransform =
    `translate(${num(at.x, 2)} ${num(at.y, 2)}) rotate(${num(at.angle, 2)}) ` +
    `scale(${num(at.sx, 4)} ${num(at.sy, 4)})`;
  return (
    <g class="mb-leg">
      <defs>
        <linearGradient
          id={gradId}
          gradientUnits="userSpaceOnUse"
          x1={0}
          y1={0}
          x2={1}
          y2={0}
          gradientTransform={edgeGradientTransform(shape)}
        >
          {fixed.stops}
        </linearGradient>
      </defs>
      <path
        d={shape.edge}
        fill="none"
        stroke={`url(#${gradId})`}
        stroke-width={edgeW}
        stroke-linejoin="round"
        stroke-opacity={num((shape.raised ? 0.4 : 1) * (1 - reachOut), 3)}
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
          stroke-opacity={num(0.7 * reachOut, 3)}
        />
      )}
      {spots &&
        shape.spots.map((s, k) => (
          <ellipse key={k} cx={num(s.x, 2)} cy={num(s.y, 2)} rx={s.rx} ry={num(0.85 * s.rx, 3)} fill={spots} />
        ))}
      <g transform={pawTransform}>
        {fixed.paw}
        {pads && press > 0.3 && <ellipse cx={0} cy={PAW.padY} rx={5} ry={2.2} fill={pads} fill-opacity={num(press, 3)} />}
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
  /** By default as slim as the engine takes the legs to be where it puts the paws on the keys. */
  slim?: number;
}

/** Both forelegs, the left one (which also works the mouse) under the right one. */
export function Arms({ pose, idPrefix, edgeW = 2.6, slim = LEG_SLIM, ...rest }: ArmsProps) {
  const lean = pose.lean;
  return (
    <g class="mb-arms">
      <Arm
        {...rest}
        edgeW={edgeW}
        slim={slim}
        from={armFrom(-1, lean)}
        paw={pose.leftPaw}
        side={-1}
        reachOut={reachOutFor(lean)}
        gradId={`${idPrefix}-legedge-l`}
      />
      <Arm
        {...rest}
        edgeW={edgeW}
        slim={slim}
        from={armFrom(1, lean)}
        paw={pose.rightPaw}
        side={1}
        reachOut={0}
        gradId={`${idPrefix}-legedge-r`}
      />
    </g>
  );
}
