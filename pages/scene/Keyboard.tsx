// The drawn keyboard. It is the largest part of the scene (52 keys), so it is memoised and
// redrawn only when the held keys or the desk colours change, not on every frame.
import { Component } from "preact";
import { darken, lighten } from "./color";
import { KEYBOARD, keyCaps, type KeyCap } from "./keyboard";
import { num } from "./matrix";
import { roundedPolygon } from "./path";

export interface KeyboardColors {
  keyboardBase: string;
  keycap: string;
  keyboardFrame: string;
  accent: string;
}

export interface KeyboardProps extends KeyboardColors {
  /** Ids of the held keys, sorted and joined by "|": equal text means nothing to redraw. */
  pressed: string;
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

interface KeyProps {
  cap: KeyCap;
  color: string;
  side: string;
  down: boolean;
}

/** One key; when another key goes down, this one is left alone. */
class Key extends Component<KeyProps> {
  override shouldComponentUpdate(next: KeyProps): boolean {
    const p = this.props;
    return next.down !== p.down || next.color !== p.color || next.side !== p.side || next.cap !== p.cap;
  }

  override render({ cap, color, side, down }: KeyProps) {
    const left = cap.x - cap.w / 2 + 0.35;
    const top = cap.y - cap.h / 2 + 0.35 + (down ? 1.2 : 0);
    const w = cap.w - 0.7;
    const h = cap.h - 0.7;
    // The id names the key for whoever reads the drawing (tests, tools); it never changes.
    return (
      <g data-key={cap.id}>
        <rect x={num(left)} y={num(top)} width={num(w)} height={num(h)} rx={KEYBOARD.radius} fill={side} />
        <rect
          x={num(left + 1.1)}
          y={num(top + 0.8)}
          width={num(w - 2.2)}
          height={num(h - (down ? 2.2 : 3))}
          rx={2.2}
          fill={color}
        />
      </g>
    );
  }
}

function KeyboardDrawing({ pressed, ...colors }: KeyboardProps) {
  const held = new Set(pressed ? pressed.split("|") : []);
  // A key's side is its colour darkened; there are only a few colours, so derive each once.
  const sides = new Map<string, string>();
  const sideOf = (c: string): string => {
    let d = sides.get(c);
    if (d === undefined) sides.set(c, (d = darken(c, 0.13)));
    return d;
  };
  const bottomY = KEYBOARD.frameBottom - 2;
  return (
    <g class="mb-keyboard">
      <path d={KEYBOARD_BODY_D} fill={colors.keyboardBase} />
      <path
        d={`M${KEYBOARD.cx - halfBottom + 10} ${bottomY}H${KEYBOARD.cx + halfBottom - 10}`}
        stroke={lighten(colors.keyboardBase, 0.18)}
        stroke-width={1.6}
        stroke-linecap="round"
      />
      {keyCaps.map((cap) => {
        const down = held.has(cap.id);
        const color = down ? colors.accent : toneColor(cap, colors);
        return <Key key={cap.id} cap={cap} down={down} color={color} side={sideOf(color)} />;
      })}
      <circle cx={LIGHT.x} cy={LIGHT.y} r={5.2} fill={colors.accent} stroke={colors.keyboardBase} stroke-width={1.8} />
      <path
        d={`M${LIGHT.x} ${num(LIGHT.y - 3.4)}V${num(LIGHT.y - 0.6)}`}
        stroke={colors.keycap}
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
      next.pressed !== p.pressed ||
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
