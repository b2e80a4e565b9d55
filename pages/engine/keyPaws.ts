// Which paw presses a key, where it comes down, and how the two paws share the keyboard.
// The pet sits left of the keyboard's middle (the mouse is on its left), so the keyboard's
// halves, not the pet's, decide the paw, as they decide the hand of a person typing. A paw
// reaching towards the middle could then pass over the other one; the other paw makes way.
import { LEG_SLIM, PAW, pawContactDrop } from "../model/geometry";
import { KEYBOARD, type KeyCap } from "../model/keyboard";
import type { PawState } from "./motion";

export type Side = "left" | "right";

/** The left paw presses the keys of the keyboard's left half, the right paw the others. */
export function pawFor(key: KeyCap): Side {
  return key.x < KEYBOARD.cx ? "left" : "right";
}

/**
 * Where a pressing paw's point goes: above the key's centre by as much as the paw's pad lies
 * below its point, so the pad comes down in the middle of the key.
 */
export function pressY(key: KeyCap): number {
  return key.y - pawContactDrop(0);
}

/**
 * How far apart the two paws' points stay, scene units. A free paw (resting, or lifted off its
 * key) steps clear of the other by a whole paw's width as drawn at its widest (squashed by a
 * press), so the two never overlap. A paw still holding a key yields less: enough that neither
 * passes over the other, little enough that two paws can hold neighbouring keys across the
 * middle (13.5 to 14.5 apart, 8.3 from "6" to the row below) without either leaving its key.
 */
export const FREE_PAW_GAP = PAW.width * (1 + PAW.widen) * LEG_SLIM;
export const HOLDING_PAW_GAP = 14;

/** A paw holds a key from its press until it is lifted; a paw aimed above the keys holds none. */
export function holdsKey(paw: PawState, lifted: boolean): boolean {
  return !lifted && paw.ty > KEYBOARD.top;
}

export function pawGap(holding: boolean): number {
  return holding ? HOLDING_PAW_GAP : FREE_PAW_GAP;
}

/** The x of the right paw that keeps it `gap` clear of a left paw at `leftX`. */
export function rightClearOf(rightX: number, leftX: number, gap: number): number {
  return Math.max(rightX, leftX + gap);
}

/** The x of the left paw that keeps it `gap` clear of a right paw at `rightX`. */
export function leftClearOf(leftX: number, rightX: number, gap: number): number {
  return Math.min(leftX, rightX - gap);
}
