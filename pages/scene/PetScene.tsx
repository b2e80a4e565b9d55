import type { ComponentType } from "preact";
import { useLayoutEffect, useMemo, useReducer, useRef, useState } from "preact/hooks";
import { BehaviourEngine, type InputSource } from "../engine/BehaviourEngine";
import type { Popup } from "../engine/popups";
import type { Settings } from "../settings";
import { animalById, type AnimalId } from "./catalogue";
import { CatFigure } from "./CatFigure";
import { Desk } from "./Desk";
import type { FigureProps } from "./figure";
import { SCENE_HEIGHT, SCENE_WIDTH } from "./geometry";
import { pawRest } from "./keyboard";
import { HeadGestures, scenePoint, type PointerCursor } from "./scenePointer";
import "./PetScene.css";

// The dog and the bunny draw as the cat until their own figures exist.
const FIGURES: Record<AnimalId, ComponentType<FigureProps>> = {
  cat: CatFigure,
  dog: CatFigure,
  bunny: CatFigure,
};

export interface PetSceneProps {
  settings: Settings;
  /** Display scale of the whole scene. */
  scale: number;
  /** Where the engine takes its input from; read once, when the scene is created. */
  source: InputSource;
  /** Prefix of the drawing's gradient and clip ids, so several scenes can share a page. */
  idPrefix: string;
  /** A primary press that did not land on the head (the pet view drags its window with it). */
  onBackgroundPointerDown?: (event: PointerEvent) => void;
}

/**
 * One living pet: its behaviour engine, the figure behind and in front of the desk, the
 * floating popups and the sleep marks, and the pointer gestures on the drawing. The engine
 * lives as long as the scene; the drawing is redrawn only when the engine asks.
 */
export function PetScene({ settings, scale, source, idPrefix, onBackgroundPointerDown }: PetSceneProps) {
  const animal = animalById(settings.animal);
  const sleepAfterSec = settings.sleepAfterSec;
  const [engine] = useState(
    () => new BehaviourEngine({ rig: animal.rig, habit: animal.habit, pawRest, sleepAfterSec, source }),
  );
  // A new animal or nap time goes to the same engine: its paws, springs and timers carry on.
  if (engine.params.rig !== animal.rig || engine.params.habit !== animal.habit || engine.params.sleepAfterSec !== sleepAfterSec) {
    engine.setParams({ rig: animal.rig, habit: animal.habit, sleepAfterSec });
  }

  // The engine's frame loop decides when to draw; a redraw is just a new render of the scene.
  const [, redraw] = useReducer((n: number, _: null) => n + 1, 0);
  useLayoutEffect(() => {
    const stop = engine.subscribe(() => redraw(null));
    engine.start();
    return () => {
      stop();
      engine.destroy();
    };
  }, [engine]);

  // Pointer handling reads the latest props without rebinding anything on a redraw.
  const latest = useRef({ head: animal.rig.head, onBackgroundPointerDown });
  latest.current = { head: animal.rig.head, onBackgroundPointerDown };
  const handlers = useMemo(() => pointerHandlers(engine, () => latest.current), [engine]);

  const pose = engine.pose();
  const Figure = FIGURES[animal.id];
  const colors = useMemo(
    () => ({ coatId: settings.coatId, fur: settings.fur, eye: settings.eye }),
    [settings.coatId, settings.fur, settings.eye],
  );
  const figurePrefix = `${idPrefix}-${animal.id}`;
  const popups = engine.popups();
  const showKeycaps = settings.showKeycaps !== false;
  const popupLayer = useMemo(() => <PopupLayer popups={popups} showKeycaps={showKeycaps} />, [popups, showKeycaps]);

  return (
    <div
      class="scene"
      style={{ width: `${SCENE_WIDTH * scale}px`, height: `${SCENE_HEIGHT * scale}px` }}
      data-mood={pose.mood}
      data-eyes={pose.eyes}
      data-mouth={pose.mouth}
    >
      <div class="scene-inner" style={{ transform: `scale(${scale})` }}>
        <svg
          class="mb-drawing"
          viewBox={`0 0 ${SCENE_WIDTH} ${SCENE_HEIGHT}`}
          width={SCENE_WIDTH}
          height={SCENE_HEIGHT}
          onPointerDown={handlers.down}
          onPointerMove={handlers.move}
          onPointerUp={handlers.up}
          onPointerCancel={handlers.up}
        >
          <Figure pose={pose} layer="back" colors={colors} idPrefix={figurePrefix} />
          <Desk
            settings={settings}
            pressed={engine.pressed()}
            mouseDown={engine.mouseDown()}
            mouseOffset={engine.mouseOffset()}
            shakeX={engine.shakeX()}
            wheel={engine.wheel()}
          />
          <Figure pose={pose} layer="front" colors={colors} idPrefix={figurePrefix} />
        </svg>
        {popupLayer}
        {pose.mood === "asleep" && (
          <div class="zzz" aria-hidden="true">
            <span>z</span>
            <span>z</span>
            <span>Z</span>
          </div>
        )}
      </div>
    </div>
  );
}

/** The floating popups, newest on top; keyed by id so each animation plays once. */
function PopupLayer({ popups, showKeycaps }: { popups: readonly Popup[]; showKeycaps: boolean }) {
  return (
    <>
      {popups.map((p) =>
        p.kind === "key" && !showKeycaps ? null : (
          <div
            key={p.id}
            class={`popup popup-${p.kind}`}
            style={{ left: `${p.x}px`, top: `${p.y}px`, "--drift": String(p.drift) }}
          >
            {p.label}
          </div>
        ),
      )}
    </>
  );
}

interface PointerContext {
  head: { x: number; y: number; r: number };
  onBackgroundPointerDown: ((event: PointerEvent) => void) | undefined;
}

/** The drawing's pointer handlers: created once per scene, reading the latest props. */
function pointerHandlers(engine: BehaviourEngine, context: () => PointerContext) {
  const gestures = new HeadGestures();
  let cursor: PointerCursor = "";

  const at = (event: PointerEvent) => {
    const svg = event.currentTarget as SVGSVGElement;
    return { svg, ...scenePoint(svg.getBoundingClientRect(), event.clientX, event.clientY) };
  };

  const setCursor = (svg: SVGSVGElement, next: PointerCursor) => {
    if (next === cursor) return;
    cursor = next;
    svg.style.cursor = next;
  };

  return {
    down(event: PointerEvent) {
      if (event.button !== 0) return;
      const { svg, x, y } = at(event);
      const { head, onBackgroundPointerDown } = context();
      if (gestures.down(head, x, y, engine.now(), engine) === "head") {
        try {
          svg.setPointerCapture(event.pointerId);
        } catch {
          // The pointer may already be gone; the gesture goes on without the capture.
        }
        setCursor(svg, "grabbing");
        return;
      }
      onBackgroundPointerDown?.(event);
    },
    move(event: PointerEvent) {
      const { svg, x, y } = at(event);
      setCursor(svg, gestures.move(context().head, x, y, event.buttons !== 0, engine));
    },
    up(event: PointerEvent) {
      const svg = event.currentTarget as SVGSVGElement;
      if (!gestures.up(engine.now(), engine)) return;
      try {
        svg.releasePointerCapture(event.pointerId);
      } catch {
        // Already released (or the pointer is gone): nothing to undo.
      }
      const { x, y } = at(event);
      setCursor(svg, gestures.move(context().head, x, y, false, NO_OPS));
    },
  };
}

/** For re-reading the cursor after a release without counting the read as a stroke. */
const NO_OPS = { holdHead() {}, strokeHead() {}, pet() {}, boop() {}, poke() {} };
