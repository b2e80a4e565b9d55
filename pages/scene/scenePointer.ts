// How pointer presses on a scene become head gestures. Pure rules over scene units and a
// clock reading handed in, so every threshold can be checked without a browser.
import { SCENE_HEIGHT, SCENE_WIDTH } from "../model/geometry";
import type { HeadCircle } from "../model/rig";


/** The engine operations a gesture ends in. */
export interface HeadOperations {
  holdHead(on: boolean, x?: number): void;
  strokeHead(x: number): void;
  pet(): void;
  boop(): void;
  poke(): void;
}

/** A press shorter than this is a tap (a pat or a boop); a longer one was only a hold. */
export const TAP_MS = 260;

/** Lower edge of the chest band in scene units: just above the keyboard's body. */
export const CHEST_BOTTOM = 252;


/** Strictly inside the head circle: a press on the rim is not on the head. */
export function onHead(head: HeadCircle, x: number, y: number): boolean {
  return Math.hypot(x - head.x, y - head.y) < head.r;
}

/** The chest band below the head (both bounds strict). */
export function inChest(head: HeadCircle, x: number, y: number): boolean {
  return x > head.x - 60 && x < head.x + 60 && y > head.y + head.r - 6 && y < CHEST_BOTTOM;
}

/** A press below this line on the head is on the nose and mouth: a tap there is a boop. */
export function inLowerHead(head: HeadCircle, y: number): boolean {
  return y > head.y - 8;
}

/**
 * A pointer position in scene units from the drawing's on-screen box. It depends only on
 * that box, so it holds at any scene scale and any page zoom.
 */
export function scenePoint(
  box: { left: number; top: number; width: number; height: number },
  clientX: number,
  clientY: number,
): { x: number; y: number } {
  return {
    x: box.width > 0 ? ((clientX - box.left) / box.width) * SCENE_WIDTH : 0,
    y: box.height > 0 ? ((clientY - box.top) / box.height) * SCENE_HEIGHT : 0,
  };
}

export type PointerCursor = "grabbing" | "grab" | "";

/**
 * The per-scene pointer state: whether a press that began on the head is in progress, when it
 * began and whether it began on the lower part of the head.
 */
export class HeadGestures {
  held = false;
  pressStart = 0;
  lowerHalf = false;

  /**
   * A primary-button press at (x, y). Returns "head" when the press took hold of the head
   * (the caller then captures the pointer), "background" otherwise, after a chest poke when
   * the press landed on the chest.
   */
  down(head: HeadCircle, x: number, y: number, now: number, ops: HeadOperations): "head" | "background" {
    if (onHead(head, x, y)) {
      this.lowerHalf = inLowerHead(head, y);
      this.held = true;
      this.pressStart = now;
      ops.holdHead(true, x);
      return "head";
    }
    if (inChest(head, x, y)) ops.poke();
    return "background";
  }

  /**
   * A pointer move at (x, y) with `buttonsDown` telling whether any button is held. Returns the
   * cursor the drawing should show there.
   */
  move(head: HeadCircle, x: number, y: number, buttonsDown: boolean, ops: HeadOperations): PointerCursor {
    const overHead = onHead(head, x, y);
    if (this.held) {
      ops.holdHead(true, x);
    } else if (overHead && !buttonsDown) {
      ops.strokeHead(x);
    }
    if (!overHead) return "";
    return this.held ? "grabbing" : "grab";
  }

  /**
   * The end of a press (release or cancel). Returns true when it ended a press that began on
   * the head (the caller then releases the pointer capture).
   */
  up(now: number, ops: HeadOperations): boolean {
    if (!this.held) return false;
    this.held = false;
    ops.holdHead(false);
    if (now - this.pressStart < TAP_MS) {
      if (this.lowerHalf) ops.boop();
      else ops.pet();
    }
    return true;
  }
}
