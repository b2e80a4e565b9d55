// Writes the popups' float (popupFloat.ts) onto their elements: each popup at its first moment
// as soon as its element exists, then again whenever it has moved half a device pixel or faded
// visibly, at most 30 times a second, until it holds its last frame.
import type { Popup, PopupKind } from "../../engine/popups";
import { num } from "../../model/matrix";
import { blankFrame, POP_MS, popFrame, type PopFrame } from "./popupFloat";
import { nextCrossing } from "./sway";
import { stepsMoved, type MotionView } from "./writeSteps";

/**
 * The shortest time between two writes of a popup, ms. Popups move many pixels a second; more
 * steps than this cost frames the eye does not need.
 */
const POPUP_STEP_MS = 1000 / 30;

interface FloatingPopup {
  readonly el: HTMLElement;
  readonly kind: PopupKind;
  readonly drift: number;
  readonly start: number;
  /** The popup's own size in scene units, for its transform's shares of width and height. */
  readonly w: number;
  readonly h: number;
  readonly written: PopFrame;
  readonly next: PopFrame;
  writtenAt: number;
  dueAt: number;
}

export class PopupWriter {
  private popups: FloatingPopup[] = [];
  private readonly scratch: PopFrame = blankFrame();

  /** `clock` is asked for the frame of a new popup's next step. */
  constructor(private readonly clock: { wakeAt(at: number): void }) {}

  /** Starts the float of a popup's element at `now`, drawn at its first moment at once. */
  add(el: HTMLElement, popup: Popup, now: number): () => void {
    const f: FloatingPopup = {
      el,
      kind: popup.kind,
      drift: popup.drift,
      start: now,
      w: el.offsetWidth,
      h: el.offsetHeight,
      written: blankFrame(),
      next: blankFrame(),
      writtenAt: now,
      dueAt: now,
    };
    popFrame(f.kind, f.drift, 0, f.written);
    writePopup(f, f.written);
    this.popups = [...this.popups, f];
    this.clock.wakeAt(now + POPUP_STEP_MS);
    return () => {
      this.popups = this.popups.filter((p) => p !== f);
    };
  }

  /** Writes the popups that are due at `now`; the time the next write falls due. */
  frame(now: number, view: MotionView): number {
    let next = Infinity;
    for (const p of this.popups) next = Math.min(next, this.step(p, now, view.pxPerUnit));
    return next;
  }

  private step(p: FloatingPopup, now: number, pxPerUnit: number): number {
    if (now < p.dueAt) return p.dueAt;
    const ended = now - p.start >= POP_MS[p.kind];
    const f = popFrame(p.kind, p.drift, now - p.start, p.next);
    // The last frame is always written: the float holds it until the popup is removed.
    if (popupMoved(p, f, pxPerUnit) >= 1 || (ended && f.opacity !== p.written.opacity)) {
      writePopup(p, f);
      Object.assign(p.written, f);
      p.writtenAt = now;
    }
    p.dueAt = ended ? Infinity : this.dueAt(p, now, pxPerUnit);
    return p.dueAt;
  }

  private dueAt(p: FloatingPopup, now: number, pxPerUnit: number): number {
    const end = p.start + POP_MS[p.kind];
    const due = nextCrossing(
      now,
      (t) => popupMoved(p, popFrame(p.kind, p.drift, t - p.start, this.scratch), pxPerUnit),
      1,
      end - now,
    );
    return Math.max(due, p.writtenAt + POPUP_STEP_MS);
  }
}

/** How far the popup has come since it was last written, in steps (1 = due). */
function popupMoved(p: FloatingPopup, f: PopFrame, pxPerUnit: number): number {
  const a = p.written;
  const size = Math.max(p.w, p.h) / 2;
  const units =
    Math.abs((f.xShare - a.xShare) * p.w + f.drift - a.drift) +
    Math.abs((f.yShare - a.yShare) * p.h) +
    Math.abs(f.scale - a.scale) * size +
    (Math.abs(f.rotate - a.rotate) * Math.PI * size) / 180;
  return stepsMoved(units, f.opacity - a.opacity, pxPerUnit);
}

function writePopup(p: FloatingPopup, f: PopFrame): void {
  const x = f.xShare * p.w + f.drift;
  const y = f.yShare * p.h;
  p.el.style.transform = `translate(${num(x, 2)}px, ${num(y, 2)}px) scale(${num(f.scale)}) rotate(${num(f.rotate, 2)}deg)`;
  p.el.style.opacity = num(f.opacity);
}
