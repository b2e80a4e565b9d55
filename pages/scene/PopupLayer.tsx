// The floating popups over the scene. They render on changes of the engine's popup list alone,
// apart from the drawing's redraws, and their float is the scene's motion's to write.
import { Component, createRef } from "preact";
import { useLayoutEffect, useState } from "preact/hooks";
import type { BehaviourEngine } from "../engine/BehaviourEngine";
import type { Popup } from "../engine/popups";
import type { SceneMotion } from "./motion/sceneMotion";

export interface PopupLayerProps {
  engine: BehaviourEngine;
  motion: SceneMotion;
  showKeycaps: boolean;
  /** After each render of a changed list. */
  onChange: () => void;
}

/** The floating popups, newest on top; keyed by id so each float plays once. */
export function PopupLayer({ engine, motion, showKeycaps, onChange }: PopupLayerProps) {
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
