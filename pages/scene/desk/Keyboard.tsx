// The drawn keyboard. It is the largest part of the scene (52 keys), so it is memoised and
// redrawn only when the held keys or the desk colours change, not on every frame.
//
// Keys that are up are drawn as a few shapes, not two rectangles each: per row, one path for
// the sides and one for the faces of each colour. The browser then has a handful of shapes to
// walk and paint on every frame of the scene instead of a hundred, while the picture stays the
// same (keys of a row never overlap). A held key is drawn on its own, after its row's shapes and
// before the next row's, which covers a pushed-in key's lower edge as it always did.
import { Component } from "preact";
import { darken, lighten, rimColor } from "../../model/color";
import { KEYBOARD, keyCaps, type KeyCap } from "../../model/keyboard";
import { num } from "../../model/matrix";
import { roundedPolygon } from "../../model/path";

export interface KeyboardColors {
  keyboardBase: string;
  keycap: string;
  keyboardFrame: string;
  accent: string;
}

export interface KeyboardProps extends KeyboardColors {
  /** Ids of the held keys: the same keys, in whatever order or set, mean nothing to redraw. */
  pressed: ReadonlySet<string>;
}

/**
 * Whether two sets of held keys hold the same keys. The engine hands the same set on every
 * frame until a key changes, which is answered at once.
 */
export function sameKeys(a: ReadonlySet<string>, b: ReadonlySet<string>): boolean {
  if (a === b) return true;
  if (a.size !== b.size) return false;
  for (const id of a) if (!b.has(id)) return false;
  return true;
}

const halfTop = KEYBOARD.frameTopW / 2;
const halfBottom = KEYBOARD.frameBottomW / 2;
const BODY_CORNERS = [
  { x: KEYBOARD.cx - halfTop, y: KEYBOARD.frameTop },
  { x: KEYBOARD.cx + halfTop, y: KEYBOARD.frameTop },
  { x: KEYBOARD.cx + halfBottom, y: KEYBOARD.frameBottom },
  { x: KEYBOARD.cx - halfBottom, y: KEYBOARD.frameBottom },
];
export const KEYBOARD_BODY_D = roundedPolygon(BODY_CORNERS, 9);

// The indicator sits 9 in from the right end of the body's top edge, 1.5 above it.
const LIGHT = { x: KEYBOARD.cx + halfTop - 9, y: KEYBOARD.frameTop - 1.5 };

/** Face corner radius. */
const FACE_R = 2.2;
/**
 * Width of the rim round a body that would melt into the desktop (the default navy nearly
 * vanishes on a dark one). Painted beneath the body's fill, so only its outer half shows.
 */
const RIM_W = 3;

/** The rows of the key table, each in table order. */
const ROWS: readonly (readonly KeyCap[])[] = keyCaps.reduce<KeyCap[][]>((rows, cap) => {
  (rows[cap.row] ??= []).push(cap);
  return rows;
}, []);

export interface Box {
  x: number;
  y: number;
  w: number;
  h: number;
}

/** Where a key's side and face lie, up or pushed in (1.2 lower, with a shorter lip). */
export function keyBoxes(cap: KeyCap, down: boolean): { side: Box; face: Box } {
  const left = cap.x - cap.w / 2 + 0.35;
  const top = cap.y - cap.h / 2 + 0.35 + (down ? 1.2 : 0);
  const w = cap.w - 0.7;
  const h = cap.h - 0.7;
  return {
    side: { x: left, y: top, w, h },
    face: { x: left + 1.1, y: top + 0.8, w: w - 2.2, h: h - (down ? 2.2 : 3) },
  };
}

/** A rectangle with corners rounded by `r`, as path data (the outline a rect with rx = r draws). */
export function roundedRectD({ x, y, w, h }: Box, r: number): string {
  const [x0, y0, x1, y1] = [num(x), num(y), num(x + w), num(y + h)];
  return (
    `M${num(x + r)} ${y0}H${num(x + w - r)}A${r} ${r} 0 0 1 ${x1} ${num(y + r)}V${num(y + h - r)}` +
    `A${r} ${r} 0 0 1 ${num(x + w - r)} ${y1}H${num(x + r)}A${r} ${r} 0 0 1 ${x0} ${num(y + h - r)}` +
    `V${num(y + r)}A${r} ${r} 0 0 1 ${num(x + r)} ${y0}Z`
  );
}

/** Each key's side and face when up, as path data: fixed, so written out once. */
const UP_D: ReadonlyMap<string, { side: string; face: string }> = new Map(
  keyCaps.map((cap) => {
    const { side, face } = keyBoxes(cap, false);
    return [cap.id, { side: roundedRectD(side, KEYBOARD.radius), face: roundedRectD(face, FACE_R) }];
  }),
);

function toneColor(key: KeyCap, colors: KeyboardColors): string {
  switch (key.tone) {
    case "grey":
      return colors.keyboardFrame;
    case "orange":
      return colors.accent;
    default:
      return colors.keycap;
  }
}

interface RowProps {
  caps: readonly KeyCap[];
  /** Ids of this row's held keys, in table order, joined by "|". */
  held: string;
  colors: KeyboardColors;
}

/** One row of keys: redrawn only when its own held keys or the colours change. */
class KeyRow extends Component<RowProps> {
  override shouldComponentUpdate(next: RowProps): boolean {
    const [a, b] = [this.props.colors, next.colors];
    return (
      next.held !== this.props.held ||
      a.keyboardBase !== b.keyboardBase ||
      a.keycap !== b.keycap ||
      a.keyboardFrame !== b.keyboardFrame ||
      a.accent !== b.accent
    );
  }

  override render({ caps, held, colors }: RowProps) {
    const down = new Set(held ? held.split("|") : []);
    // The up keys of each colour, in table order.
    const groups = new Map<string, KeyCap[]>();
    for (const cap of caps) {
      if (down.has(cap.id)) continue;
      const color = toneColor(cap, colors);
      (groups.get(color) ?? groups.set(color, []).get(color)!).push(cap);
    }
    return (
      <g class="mb-key-row">
        {[...groups].map(([color, group]) => {
          const ids = group.map((cap) => cap.id).join(" ");
          const shapes = group.map((cap) => UP_D.get(cap.id)!);
          return [
            <path
              key={`s${color}`}
              class="mb-key-sides"
              data-keys={ids}
              d={shapes.map((d) => d.side).join("")}
              fill={darken(color, 0.13)}
            />,
            <path
              key={`f${color}`}
              class="mb-key-faces"
              data-keys={ids}
              d={shapes.map((d) => d.face).join("")}
              fill={color}
            />,
          ];
        })}
        {caps.filter((cap) => down.has(cap.id)).map((cap) => (
          <HeldKey key={cap.id} cap={cap} color={colors.accent} />
        ))}
      </g>
    );
  }
}

/** A pushed-in key in the accent colour; its group is named by the key's id. */
function HeldKey({ cap, color }: { cap: KeyCap; color: string }) {
  const { side, face } = keyBoxes(cap, true);
  return (
    <g data-key={cap.id}>
      <rect x={num(side.x)} y={num(side.y)} width={num(side.w)} height={num(side.h)} rx={KEYBOARD.radius} fill={darken(color, 0.13)} />
      <rect x={num(face.x)} y={num(face.y)} width={num(face.w)} height={num(face.h)} rx={FACE_R} fill={color} />
    </g>
  );
}

function KeyboardDrawing({ pressed: held, keyboardBase, keycap, keyboardFrame, accent }: KeyboardProps) {
  const colors: KeyboardColors = { keyboardBase, keycap, keyboardFrame, accent };
  const bottomY = KEYBOARD.frameBottom - 2;
  return (
    <g class="mb-keyboard">
      <path
        class="mb-keyboard-body"
        d={KEYBOARD_BODY_D}
        fill={keyboardBase}
        stroke={rimColor(keyboardBase)}
        stroke-width={RIM_W}
        paint-order="stroke"
      />
      <path
        d={`M${KEYBOARD.cx - halfBottom + 10} ${bottomY}H${KEYBOARD.cx + halfBottom - 10}`}
        stroke={lighten(keyboardBase, 0.18)}
        stroke-width={1.6}
        stroke-linecap="round"
      />
      {ROWS.map((caps, row) => (
        <KeyRow
          key={row}
          caps={caps}
          held={caps
            .filter((cap) => held.has(cap.id))
            .map((cap) => cap.id)
            .join("|")}
          colors={colors}
        />
      ))}
      <circle cx={LIGHT.x} cy={LIGHT.y} r={5.2} fill={accent} stroke={keyboardBase} stroke-width={1.8} />
      <path
        d={`M${LIGHT.x} ${num(LIGHT.y - 3.4)}V${num(LIGHT.y - 0.6)}`}
        stroke={keycap}
        stroke-width={1.4}
        stroke-linecap="round"
      />
    </g>
  );
}

/**
 * The keyboard, skipped by the renderer while its inputs are equal. A hand-written check rather
 * than the compat layer's `memo`, which would install React shims for every page.
 */
export class Keyboard extends Component<KeyboardProps> {
  override shouldComponentUpdate(next: KeyboardProps): boolean {
    const p = this.props;
    return (
      !sameKeys(next.pressed, p.pressed) ||
      next.keyboardBase !== p.keyboardBase ||
      next.keycap !== p.keycap ||
      next.keyboardFrame !== p.keyboardFrame ||
      next.accent !== p.accent
    );
  }

  override render() {
    return <KeyboardDrawing {...this.props} />;
  }
}
