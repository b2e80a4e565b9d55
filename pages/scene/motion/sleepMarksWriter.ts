// Writes the sleep marks (sleepMarks.ts) onto their letters: from the moment the marks appear,
// each letter whenever it has moved half a device pixel or faded visibly, at most 12 times a
// second and, as every motion of a sleeping pet, on the sleep grid.
import { num } from "../../model/matrix";
import { markFrame, ZZZ_LETTER, type MarkFrame } from "./sleepMarks";
import { nextCrossing } from "./sway";
import { HORIZON_MS, onSleepGrid, stepsMoved, type MotionView } from "./writeSteps";

/** The shortest time between two writes of the marks, ms: they rise many pixels a second. */
const MARKS_STEP_MS = 1000 / 12;

export class SleepMarksWriter {
  private el: Element | null = null;
  private letters: HTMLElement[] = [];
  private start = 0;
  private written: MarkFrame[] = [];
  private dueAt = 0;
  private readonly scratch: MarkFrame = { opacity: 0, x: 0, y: 0, scale: 0 };

  /** `root` holds the scene's overlay, where the marks appear while the pet sleeps. */
  constructor(private readonly root: () => Element | null) {}

  /** Writes the letters if they are due at `now`; the time the next write falls due. */
  frame(now: number, view: MotionView): number {
    if (this.el === null || !this.el.isConnected) {
      this.el = this.root()?.querySelector(".zzz") ?? null;
      if (this.el === null) return Infinity;
      // The marks restart each time they appear.
      this.letters = [...this.el.children] as HTMLElement[];
      this.written = this.letters.map(() => ({ opacity: -1, x: 0, y: 0, scale: 0 }));
      this.start = now;
      this.dueAt = now;
    }
    if (now < this.dueAt) return this.dueAt;
    const px = view.pxPerUnit;
    this.letters.forEach((el, i) => {
      const f = markFrame(i, now - this.start, this.scratch);
      if (markMoved(this.written[i]!, f, px) >= 1) {
        writeMark(el, f);
        Object.assign(this.written[i]!, f);
      }
    });
    const due = nextCrossing(now, (t) => this.mostMoved(t, px), 1, HORIZON_MS);
    this.dueAt = onSleepGrid(Math.max(due, now + MARKS_STEP_MS), view.pace);
    return this.dueAt;
  }

  /** The most any letter has come at time `t` since it was last written, in steps. */
  private mostMoved(t: number, pxPerUnit: number): number {
    let most = 0;
    for (let i = 0; i < this.letters.length; i++) {
      most = Math.max(most, markMoved(this.written[i]!, markFrame(i, t - this.start, this.scratch), pxPerUnit));
    }
    return most;
  }
}

function markMoved(a: MarkFrame, f: MarkFrame, pxPerUnit: number): number {
  const units = Math.abs(f.x - a.x) + Math.abs(f.y - a.y) + Math.abs(f.scale - a.scale) * ZZZ_LETTER;
  return stepsMoved(units, f.opacity - a.opacity, pxPerUnit);
}

function writeMark(el: HTMLElement, f: MarkFrame): void {
  el.style.transform = `translate(${num(f.x, 2)}px, ${num(f.y, 2)}px) scale(${num(f.scale)})`;
  el.style.opacity = num(f.opacity);
}
