// The scene's drawing (figure back, desk, figure front), then the popups, then the sleep marks.
// It renders on the engine's frames that change something by at least half a device pixel, and
// draws each of them from what the frame listener read of the engine: a drawn frame reads the
// engine, pose and all, once.
import type { VNode } from "preact";
import { useLayoutEffect, useReducer, useRef } from "preact/hooks";
import type { BehaviourEngine } from "../engine/BehaviourEngine";
import type { Settings } from "../settings";
import { Desk } from "./desk/Desk";
import type { FigureEntry } from "./figures";
import type { FigureColors } from "./figure/figure";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../model/geometry";
import { drawnChange, type DrawnFrame } from "./motion/drawnChange";
import { STEP_PX } from "./motion/writeSteps";
import type { PointerHandlers } from "./pointerHandlers";
import { SLEEP_MARKS } from "./SleepMarks";

export interface SceneDrawingProps {
  engine: BehaviourEngine;
  settings: Settings;
  figure: FigureEntry;
  pxPerUnit: number;
  colors: FigureColors;
  figurePrefix: string;
  handlers: PointerHandlers;
  popups: VNode;
  onDrawn: () => void;
}

/** The drawing carries the mood, eyes, mouth and habit it shows as data attributes. */
export function SceneDrawing({ engine, settings, figure, pxPerUnit, colors, figurePrefix, handlers, popups, onDrawn }: SceneDrawingProps) {
  const [, redraw] = useReducer((n: number, _: null) => n + 1, 0);
  // What is on screen, and what the frame listener compares the engine's state with.
  const drawn = useRef<DrawnFrame | null>(null);
  // The frame the listener read and asked to be drawn, until the render draws it.
  const asked = useRef<DrawnFrame | null>(null);
  const view = useRef({ figure, pxPerUnit });
  view.current = { figure, pxPerUnit };
  useLayoutEffect(() => {
    // Drawn if the frame moved something far enough to see; the popup layer follows the list.
    return engine.subscribe(() => {
      const { figure: f, pxPerUnit: px } = view.current;
      const next = drawnFrame(engine);
      const last = drawn.current;
      if (last && drawnChange(last, next, f.reach, f.motion.scale) * px < STEP_PX) return false;
      asked.current = next;
      redraw(null);
      return true;
    });
  }, [engine]);

  useLayoutEffect(onDrawn);

  // A render of new props (settings, scale) with no frame asked for reads the engine itself.
  const frame = asked.current ?? drawnFrame(engine);
  asked.current = null;
  drawn.current = frame;
  const { pose } = frame;
  const Figure = figure.Figure;
  return (
    <>
      <svg
        class="mb-drawing"
        viewBox={`0 0 ${SCENE_WIDTH} ${SCENE_HEIGHT}`}
        width={SCENE_WIDTH}
        height={SCENE_HEIGHT}
        data-mood={pose.mood}
        data-eyes={pose.eyes}
        data-mouth={pose.mouth}
        data-habit={pose.habit ?? undefined}
        onPointerDown={handlers.down}
        onPointerMove={handlers.move}
        onPointerUp={handlers.up}
        onPointerCancel={handlers.up}
      >
        <Figure pose={pose} layer="back" colors={colors} idPrefix={figurePrefix} />
        <Desk
          settings={settings}
          pressed={frame.pressed}
          mouseDown={frame.mouseDown}
          mouseOffset={frame.mouseOffset}
          shakeX={frame.shakeX}
          wheel={frame.wheel}
        />
        <Figure pose={pose} layer="front" colors={colors} idPrefix={figurePrefix} />
      </svg>
      {popups}
      {pose.mood === "asleep" && SLEEP_MARKS}
    </>
  );
}

function drawnFrame(engine: BehaviourEngine): DrawnFrame {
  return {
    pose: engine.pose(),
    pressed: engine.pressed(),
    mouseDown: engine.mouseDown(),
    mouseOffset: engine.mouseOffset(),
    shakeX: engine.shakeX(),
    wheel: engine.wheel(),
  };
}
