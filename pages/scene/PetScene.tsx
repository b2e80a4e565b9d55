import { Component, createRef, type ComponentType, type VNode } from "preact";
import { useLayoutEffect, useMemo, useReducer, useRef, useState } from "preact/hooks";
import { BehaviourEngine, type InputSource } from "../engine/BehaviourEngine";
import type { Popup } from "../engine/popups";
import type { Settings } from "../settings";
import { animalById, type AnimalId } from "./catalogue";
import { CatFigure } from "./CatFigure";
import { Desk } from "./Desk";
import type { FigureColors, FigureProps } from "./figure";
import { SCENE_HEIGHT, SCENE_WIDTH } from "./geometry";
import { pawRest } from "./keyboard";
import { startPopFloat } from "./popupFloat";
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
 * lives as long as the scene.
 *
 * Rendering is split by what changes it: the drawing and the sleep marks follow the engine's
 * frame redraws, the popups follow changes of the popup list, and this outer component only
 * its props (settings, scale). A key press thus costs one small popup render at once and the
 * drawing waits for the next frame, as the engine intends.
 */
export function PetScene({ settings, scale, source, idPrefix, onBackgroundPointerDown }: PetSceneProps) {
  const animal = animalById(settings.animal);
  const sleepAfterSec = settings.sleepAfterSec;
  const [engine] = useState(
    () => new BehaviourEngine({ rig: animal.rig, habit: animal.habit, pawRest, sleepAfterSec, source }),
  );
  // A new animal or nap time goes to the same engine: its paws, springs and timers carry on.
  const params = engine.params;
  if (params.rig !== animal.rig || params.habit !== animal.habit || params.sleepAfterSec !== sleepAfterSec) {
    engine.setParams({ rig: animal.rig, habit: animal.habit, sleepAfterSec });
  }

  useLayoutEffect(() => {
    engine.start();
    return () => engine.destroy();
  }, [engine]);

  // Pointer handling reads the latest props without rebinding anything on a redraw.
  const latest = useRef<PointerContext>({ head: animal.rig.head, onBackgroundPointerDown });
  latest.current = { head: animal.rig.head, onBackgroundPointerDown };
  const handlers = useMemo(() => pointerHandlers(engine, () => latest.current), [engine]);

  const colors = useMemo<FigureColors>(
    () => ({ coatId: settings.coatId, fur: settings.fur, eye: settings.eye }),
    [settings.coatId, settings.fur, settings.eye],
  );
  const showKeycaps = settings.showKeycaps !== false;
  // One element for the scene's life (per keycap setting): the drawing's redraws pass it on
  // untouched, and only the popup list's own changes render it.
  const popups = useMemo(() => <PopupLayer engine={engine} showKeycaps={showKeycaps} />, [engine, showKeycaps]);

  return (
    <div class="scene" style={{ width: `${SCENE_WIDTH * scale}px`, height: `${SCENE_HEIGHT * scale}px` }}>
      <div class="scene-inner" style={{ transform: `scale(${scale})` }}>
        <SceneDrawing
          engine={engine}
          settings={settings}
          Figure={FIGURES[animal.id]}
          colors={colors}
          figurePrefix={`${idPrefix}-${animal.id}`}
          handlers={handlers}
          popups={popups}
        />
      </div>
    </div>
  );
}

interface SceneDrawingProps {
  engine: BehaviourEngine;
  settings: Settings;
  Figure: ComponentType<FigureProps>;
  colors: FigureColors;
  figurePrefix: string;
  handlers: PointerHandlers;
  popups: VNode;
}

/**
 * The vector drawing (figure back, desk, figure front), then the popups, then the sleep marks.
 * It renders on each frame the engine redraws; the drawing carries the mood, eyes and mouth it
 * shows as data attributes.
 */
function SceneDrawing({ engine, settings, Figure, colors, figurePrefix, handlers, popups }: SceneDrawingProps) {
  const [, redraw] = useReducer((n: number, _: null) => n + 1, 0);
  useLayoutEffect(() => {
    // A notification that changed the popup list is the popup layer's alone; every other one
    // is a frame that moved something.
    let popupList = engine.popups();
    return engine.subscribe(() => {
      const now = engine.popups();
      if (now !== popupList) popupList = now;
      else redraw(null);
    });
  }, [engine]);

  const pose = engine.pose();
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
      {popups}
      {pose.mood === "asleep" && SLEEP_MARKS}
    </>
  );
}

// The same element every time: it appears and goes, but a redraw never touches it.
const SLEEP_MARKS = (
  <div class="zzz" aria-hidden="true">
    <span>z</span>
    <span>z</span>
    <span>Z</span>
  </div>
);

/** The floating popups, newest on top; keyed by id so each animation plays once. */
function PopupLayer({ engine, showKeycaps }: { engine: BehaviourEngine; showKeycaps: boolean }) {
  const [list, setList] = useState<readonly Popup[]>(() => engine.popups());
  // Setting the same list is a no-op, so frame redraws cost this layer nothing.
  useLayoutEffect(() => engine.subscribe(() => setList(engine.popups())), [engine]);
  // The holder confines the layout work of popups coming and going to itself.
  return (
    <div class="mb-popups">
      {list.map((p) => (p.kind === "key" && !showKeycaps ? null : <PopupItem key={p.id} popup={p} />))}
    </div>
  );
}

/**
 * One popup; its float starts when its element is created and is never restarted. A popup
 * never changes, so the list's later renders (one for every popup added or removed) skip it.
 */
class PopupItem extends Component<{ popup: Popup }> {
  private readonly ref = createRef<HTMLDivElement>();

  override shouldComponentUpdate(next: { popup: Popup }): boolean {
    return next.popup !== this.props.popup;
  }

  override componentDidMount(): void {
    const { kind, drift } = this.props.popup;
    if (this.ref.current) startPopFloat(this.ref.current, kind, drift);
  }

  override render({ popup }: { popup: Popup }) {
    return (
      <div
        ref={this.ref}
        class={`popup popup-${popup.kind}`}
        style={{ left: `${popup.x}px`, top: `${popup.y}px`, "--drift": String(popup.drift) }}
      >
        {popup.label}
      </div>
    );
  }
}

interface PointerContext {
  head: { x: number; y: number; r: number };
  onBackgroundPointerDown: ((event: PointerEvent) => void) | undefined;
}

interface PointerHandlers {
  down(event: PointerEvent): void;
  move(event: PointerEvent): void;
  up(event: PointerEvent): void;
}

/** The drawing's pointer handlers: created once per scene, reading the latest props. */
function pointerHandlers(engine: BehaviourEngine, context: () => PointerContext): PointerHandlers {
  const gestures = new HeadGestures();
  let cursor: PointerCursor = "";

  const at = (event: PointerEvent) => {
    const svg = event.currentTarget as SVGSVGElement;
    return { svg, ...scenePoint(svg.getBoundingClientRect(), event.clientX, event.clientY) };
  };

  // Written straight to the element, and only when it changes: no render for a cursor.
  const setCursor = (svg: SVGSVGElement, next: PointerCursor) => {
    if (next === cursor) return;
    cursor = next;
    svg.style.cursor = next;
  };

  return {
    down(event) {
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
    move(event) {
      const { svg, x, y } = at(event);
      setCursor(svg, gestures.move(context().head, x, y, event.buttons !== 0, engine));
    },
    up(event) {
      if (!gestures.up(engine.now(), engine)) return;
      const { svg, x, y } = at(event);
      try {
        svg.releasePointerCapture(event.pointerId);
      } catch {
        // Already released (or the pointer is gone): nothing to undo.
      }
      setCursor(svg, gestures.move(context().head, x, y, false, NO_OPERATIONS));
    },
  };
}

/** For reading the cursor after a release without the read counting as a stroke. */
const NO_OPERATIONS = { holdHead() {}, strokeHead() {}, pet() {}, boop() {}, poke() {} };
