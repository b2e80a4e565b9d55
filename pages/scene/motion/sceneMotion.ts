// The continuous motion of one scene: the figure's repeating motions (breathing, the tail's
// sway or wag, a sniff...), the popups' float and the sleep marks, written by script on the
// page's frame clock, each by a writer of its own (when each is written again: writeSteps.ts).
//
// All of them share the clock's frames: between writes the scene asks for no frame at all.
// The elements are the scene's own; the renderer never sets the attributes written here.
import type { FrameClient } from "../../engine/frameClock";
import type { Popup } from "../../engine/popups";
import type { Eyes, Mood } from "../../engine/pose";
import type { FigureMotion, PaceState } from "../figure/figure";
import type { Habit } from "../../model/catalogue";
import { PopupWriter } from "./popupWriter";
import { RepeatingWriter } from "./repeatingWriter";
import { SleepMarksWriter } from "./sleepMarksWriter";

/** What the scene's motion reads from its engine: what sets the pace of the figure's motions. */
export interface PaceSource {
  readonly state: { readonly mood: Mood; readonly eyes: Eyes };
  habitShown(): Habit | null;
}

export class SceneMotion implements FrameClient {
  private figure: FigureMotion | null = null;
  /** What the writers read on a frame; one record for the scene's life. */
  private readonly view: { pace: PaceState; pxPerUnit: number } = {
    pace: { mood: "calm", eyes: "open", habit: null },
    pxPerUnit: 1,
  };
  private readonly repeating: RepeatingWriter;
  private readonly popups: PopupWriter;
  private readonly marks: SleepMarksWriter;

  /**
   * `root` holds the scene's drawing and overlay; `clock` is the frame clock the motion runs
   * on, asked for a frame when something new must be drawn.
   */
  constructor(
    private readonly engine: PaceSource,
    root: () => Element | null,
    private readonly clock: { wakeAt(at: number): void },
    private readonly now: () => number,
  ) {
    this.repeating = new RepeatingWriter(root);
    this.popups = new PopupWriter(clock);
    this.marks = new SleepMarksWriter(root);
  }

  /**
   * The figure's motions and the scene's device pixels per unit; read at every render. Another
   * figure's motions replace the last one's outright: nothing of the old figure is kept.
   */
  setView(figure: FigureMotion, pxPerUnit: number): void {
    if (figure === this.figure && pxPerUnit === this.view.pxPerUnit) return;
    this.figure = figure;
    this.view.pxPerUnit = pxPerUnit;
    this.repeating.setFigure(figure);
    this.clock.wakeAt(this.now());
  }

  /** Starts the float of a popup's element, drawn at its first moment at once. */
  addPopup(el: HTMLElement, popup: Popup): () => void {
    return this.popups.add(el, popup, this.now());
  }

  frame(now: number): number {
    const { view } = this;
    view.pace.mood = this.engine.state.mood;
    view.pace.eyes = this.engine.state.eyes;
    view.pace.habit = this.engine.habitShown();
    const next = Math.min(this.repeating.frame(now, view), this.popups.frame(now, view));
    return Math.min(next, this.marks.frame(now, view));
  }
}
