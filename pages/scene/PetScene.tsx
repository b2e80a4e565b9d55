import { Component, createRef, type ComponentChildren, type ComponentType, type VNode } from "preact";
import { useLayoutEffect, useMemo, useReducer, useRef, useState } from "preact/hooks";
import { BehaviourEngine, type InputSource } from "../engine/BehaviourEngine";
import { pageDevicePixelRatio } from "../engine/pixelRatio";
import type { Popup } from "../engine/popups";
import type { Settings } from "../settings";
import { BunnyFigure } from "./bunny/BunnyFigure";
import { BUNNY_NECK } from "./bunny/bunnyShapes";
import { BUNNY_MOTION, BUNNY_REACH } from "./bunny/bunnyMotion";
import { CatFigure } from "./cat/CatFigure";
import { CAT_NECK } from "./cat/catShapes";
import { CAT_MOTION, CAT_REACH } from "./cat/catMotion";
import { DogFigure } from "./dog/DogFigure";
import { DOG_NECK } from "./dog/dogShapes";
import { DOG_MOTION, DOG_REACH } from "./dog/dogMotion";
import { Desk } from "./desk/Desk";
import type { FigureColors, FigureMotion, FigureProps, PoseReach } from "./figure/figure";
import { animalById, type AnimalId } from "../model/catalogue";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../model/geometry";
import { drawnHead } from "../model/headPlace";
import type { Point } from "../model/matrix";
import type { HeadCircle } from "../model/rig";
import { pawRest } from "../model/keyboard";
import { drawnChange, type DrawnFrame } from "./motion/drawnChange";
import { SceneMotion } from "./motion/sceneMotion";
import { STEP_PX } from "./motion/writeSteps";
import { ZZZ_ANCHOR, ZZZ_LETTER } from "./motion/sleepMarks";
import { HeadGestures, scenePoint, type PointerCursor } from "./scenePointer";
import "./PetScene.css";

/** A figure, how it moves on screen and the pivot its head turns about (its own units). */
interface FigureEntry {
  Figure: ComponentType<FigureProps>;
  motion: FigureMotion;
  reach: PoseReach;
  neck: Point;
}

const FIGURES: Record<AnimalId, FigureEntry> = {
  cat: { Figure: CatFigure, motion: CAT_MOTION, reach: CAT_REACH, neck: CAT_NECK },
  dog: { Figure: DogFigure, motion: DOG_MOTION, reach: DOG_REACH, neck: DOG_NECK },
  bunny: { Figure: BunnyFigure, motion: BUNNY_MOTION, reach: BUNNY_REACH, neck: BUNNY_NECK },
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
  /**
   * After each render of the drawing (the engine's frames that moved something far enough to
   * see) and each change of the popups, with the box the scene is laid out in: the pet view
   * follows what is drawn with its window's input region.
   */
  onDrawn?: (scene: HTMLElement) => void;
  /** Laid over the scene, in scene units (the pet view's marks and notes). */
  children?: ComponentChildren;
}

/**
 * One living pet: its behaviour engine, the figure behind and in front of the desk, the
 * floating popups and the sleep marks, and the pointer gestures on the drawing. The engine
 * lives as long as the scene.
 *
 * Rendering is split by what changes it: the drawing and the sleep marks follow the engine's
 * frame redraws, the popups follow changes of the popup list, and this outer component only
 * its props (settings, scale). A key press thus costs one small popup render and a redraw of
 * the drawing, both on the engine's next frame.
 */
export function PetScene({ settings, scale, source, idPrefix, onBackgroundPointerDown, onDrawn, children }: PetSceneProps) {
  const animal = animalById(settings.animal);
  const sleepAfterSec = settings.sleepAfterSec;
  const [engine] = useState(
    () => new BehaviourEngine({ rig: animal.rig, habit: animal.habit, pawRest, sleepAfterSec, source }),
  );
  const figure = FIGURES[animal.id];
  // A new animal or nap time goes to the same engine: its paws, springs and timers carry on.
  const params = engine.params;
  if (params.rig !== animal.rig || params.habit !== animal.habit || params.sleepAfterSec !== sleepAfterSec) {
    engine.setParams({ rig: animal.rig, habit: animal.habit, sleepAfterSec });
  }

  useLayoutEffect(() => {
    engine.start();
    return () => engine.destroy();
  }, [engine]);

  const inner = useRef<HTMLDivElement>(null);
  const [motion] = useState(
    () => new SceneMotion(engine, () => inner.current, engine.clock, () => engine.now()),
  );
  const pxPerUnit = scale * pageDevicePixelRatio();
  motion.setView(figure.motion, pxPerUnit);
  // Added after the engine, so a frame draws the engine's changes before the motion reads them.
  useLayoutEffect(() => engine.clock.add(motion), [engine, motion]);

  // Pointer handling reads the latest props without rebinding anything on a redraw. The head is
  // where the figure draws it now: it leans and bobs a long way from where it rests.
  const place = { head: animal.rig.head, neck: figure.neck, figureScale: figure.motion.scale };
  const latest = useRef<PointerContext>({ ...place, onBackgroundPointerDown });
  latest.current = { ...place, onBackgroundPointerDown };
  const handlers = useMemo(() => pointerHandlers(engine, () => latest.current), [engine]);

  const colors = useMemo<FigureColors>(
    () => ({ coatId: settings.coatId, fur: settings.fur, eye: settings.eye }),
    [settings.coatId, settings.fur, settings.eye],
  );
  const showKeycaps = settings.showKeycaps !== false;
  // One element for the scene's life (per keycap setting): the drawing's redraws pass it on
  // untouched, and only the popup list's own changes render it.
  // What has drawn something new tells the page, reading the latest callback.
  const drawnHook = useRef(onDrawn);
  drawnHook.current = onDrawn;
  const [drew] = useState(() => () => {
    if (inner.current) drawnHook.current?.(inner.current);
  });
  const popups = useMemo(
    () => <PopupLayer engine={engine} motion={motion} showKeycaps={showKeycaps} onChange={drew} />,
    [engine, motion, showKeycaps, drew],
  );

  return (
    <div class="scene" style={{ width: `${SCENE_WIDTH * scale}px`, height: `${SCENE_HEIGHT * scale}px` }}>
      <div class="scene-inner" ref={inner} style={{ transform: `scale(${scale})` }}>
        <SceneDrawing
          engine={engine}
          settings={settings}
          figure={figure}
          pxPerUnit={pxPerUnit}
          colors={colors}
          figurePrefix={`${idPrefix}-${animal.id}`}
          handlers={handlers}
          popups={popups}
          onDrawn={drew}
        />
        {children}
      </div>
    </div>
  );
}

interface SceneDrawingProps {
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

/**
 * The vector drawing (figure back, desk, figure front), then the popups, then the sleep marks.
 * It renders on the engine's frames that change something by at least half a device pixel;
 * the drawing carries the mood, eyes, mouth and habit it shows as data attributes.
 */
function SceneDrawing({ engine, settings, figure, pxPerUnit, colors, figurePrefix, handlers, popups, onDrawn }: SceneDrawingProps) {
  const [, redraw] = useReducer((n: number, _: null) => n + 1, 0);
  // What is on screen, and what the frame listener compares the engine's state with.
  const drawn = useRef<DrawnFrame | null>(null);
  const view = useRef({ figure, pxPerUnit });
  view.current = { figure, pxPerUnit };
  useLayoutEffect(() => {
    // Drawn if the frame moved something far enough to see; the popup layer follows the list.
    return engine.subscribe(() => {
      const { figure: f, pxPerUnit: px } = view.current;
      const last = drawn.current;
      if (last && drawnChange(last, drawnFrame(engine), f.reach, f.motion.scale) * px < STEP_PX) return false;
      redraw(null);
      return true;
    });
  }, [engine]);

  useLayoutEffect(onDrawn);

  const frame = drawnFrame(engine);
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

// The same element every time: it appears and goes, but a redraw never touches it; the scene's
// motion moves its letters.
const SLEEP_MARKS = (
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

/** The floating popups, newest on top; keyed by id so each float plays once. */
function PopupLayer({ engine, motion, showKeycaps, onChange }: { engine: BehaviourEngine; motion: SceneMotion; showKeycaps: boolean; onChange: () => void }) {
  const [list, setList] = useState<readonly Popup[]>(() => engine.popups());
  // Most frames leave the list as it is: they cost this layer nothing and draw nothing here.
  useLayoutEffect(() => {
    let shown = engine.popups();
    return engine.subscribe(() => {
      const now = engine.popups();
      if (now === shown) return false;
      shown = now;
      setList(now);
      return true;
    });
  }, [engine]);
  useLayoutEffect(onChange, [list, onChange]);
  // The holder confines the layout work of popups coming and going to itself.
  return (
    <div class="mb-popups">
      {list.map((p) => (p.kind === "key" && !showKeycaps ? null : <PopupItem key={p.id} popup={p} motion={motion} />))}
    </div>
  );
}

/**
 * One popup; its float starts when its element is created and is never restarted. A popup
 * never changes, so the list's later renders (one for every popup added or removed) skip it.
 */
interface PopupItemProps {
  popup: Popup;
  motion: SceneMotion;
}

class PopupItem extends Component<PopupItemProps> {
  private readonly ref = createRef<HTMLDivElement>();
  private stopFloat: (() => void) | null = null;

  override shouldComponentUpdate(next: PopupItemProps): boolean {
    return next.popup !== this.props.popup;
  }

  override componentDidMount(): void {
    if (this.ref.current) this.stopFloat = this.props.motion.addPopup(this.ref.current, this.props.popup);
  }

  override componentWillUnmount(): void {
    this.stopFloat?.();
  }

  override render({ popup }: PopupItemProps) {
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
  /** The rig's head at rest, scene units. */
  head: HeadCircle;
  neck: Point;
  figureScale: number;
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

  // The head where the figure draws it at this moment.
  const head = () => {
    const { head: rest, neck, figureScale } = context();
    return drawnHead(rest, engine.pose(), neck, figureScale);
  };

  return {
    down(event) {
      if (event.button !== 0) return;
      const { svg, x, y } = at(event);
      if (gestures.down(head(), x, y, engine.now(), engine) === "head") {
        try {
          svg.setPointerCapture(event.pointerId);
        } catch {
          // The pointer may already be gone; the gesture goes on without the capture.
        }
        setCursor(svg, "grabbing");
        return;
      }
      context().onBackgroundPointerDown?.(event);
    },
    move(event) {
      const { svg, x, y } = at(event);
      setCursor(svg, gestures.move(head(), x, y, event.buttons !== 0, engine));
    },
    up(event) {
      if (!gestures.up(engine.now(), engine)) return;
      const { svg, x, y } = at(event);
      try {
        svg.releasePointerCapture(event.pointerId);
      } catch {
        // Already released (or the pointer is gone): nothing to undo.
      }
      setCursor(svg, gestures.move(head(), x, y, false, NO_OPERATIONS));
    },
  };
}

/** For reading the cursor after a release without the read counting as a stroke. */
const NO_OPERATIONS = { holdHead() {}, strokeHead() {}, pet() {}, boop() {}, poke() {} };
