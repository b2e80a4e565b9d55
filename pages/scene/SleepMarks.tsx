// The sleep marks over a sleeping pet: the same element every time, so that it appears and
// goes but a redraw never touches it; the scene's motion moves its letters.
import { ZZZ_ANCHOR, ZZZ_LETTER } from "./motion/sleepMarks";

export const SLEEP_MARKS = (
  <div
    class="zzz"
    aria-hidden="true"
    style={{ left: `${ZZZ_ANCHOR.x}px`, top: `${ZZZ_ANCHOR.y}px`, fontSize: `${ZZZ_LETTER}px` }}
  >
    <span>z</span>
    <span>z</span>
    <span>Z</span>
  </div>
);
