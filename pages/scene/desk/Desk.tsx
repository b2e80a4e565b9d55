// What the pet sits behind: the mouse on the left and the keyboard, which alone shakes.
import { num, type Point } from "../../model/matrix";
import { Keyboard } from "./Keyboard";
import { Mouse } from "./Mouse";

export interface DeskColors {
  keyboardBase: string;
  keycap: string;
  keyboardFrame: string;
  accent: string;
  mouse: string;
}

export interface DeskProps {
  settings: DeskColors;
  /** Ids of the held keys. */
  pressed: ReadonlySet<string>;
  mouseOffset: Point;
  mouseDown: { left: boolean; right: boolean };
  shakeX?: number;
  wheel?: number;
}

export function Desk({ settings, pressed, mouseOffset, mouseDown, shakeX = 0, wheel = 0 }: DeskProps) {
  return (
    <g class="mb-desk">
      <Mouse
        offset={mouseOffset}
        down={mouseDown.left || mouseDown.right}
        wheel={wheel}
        body={settings.mouse}
        line={settings.keyboardBase}
        accent={settings.accent}
      />
      <g transform={shakeX ? `translate(${num(shakeX)} 0)` : undefined}>
        <Keyboard
          pressed={pressed}
          keyboardBase={settings.keyboardBase}
          keycap={settings.keycap}
          keyboardFrame={settings.keyboardFrame}
          accent={settings.accent}
        />
      </g>
    </g>
  );
}
