import type { ComponentChildren } from "preact";
import { useLayoutEffect, useMemo, useRef, useState } from "preact/hooks";
import { BehaviourEngine, type InputSource } from "../engine/BehaviourEngine";
import { pageDevicePixelRatio } from "../engine/pixelRatio";
import type { Settings } from "../settings";
import { FIGURES } from "./figures";
import type { FigureColors } from "./figure/figure";
import { animalById } from "../model/catalogue";
import { SCENE_HEIGHT, SCENE_WIDTH } from "../model/geometry";
import { pawRest } from "../model/keyboard";
import { SceneMotion } from "./motion/sceneMotion";
import { pointerHandlers, type PointerContext } from "./pointerHandlers";
import { PopupLayer } from "./PopupLayer";
import { SceneDrawing } from "./SceneDrawing";
import "./PetScene.css";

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
