// The hind feet every figure sits on. They stay on the floor while the body leans; leaning far
// toward the mouse on its left, the body comes down over the left foot, which then hides
// behind it instead of showing through.
import type { ComponentChildren } from "preact";

/** While leaning further left than this, the left hind foot is behind the body. */
export const LEFT_FOOT_HIDES_AT_LEAN = 0.12;

export function leftFootHidden(lean: number): boolean {
  return lean > LEFT_FOOT_HIDES_AT_LEAN;
}

/**
 * Each foot in a group of its own, the left one (the first) hidden while `leftHidden`: hidden,
 * not left out, so that it comes back as the same elements.
 */
export function hindFeet<Foot>(feet: readonly Foot[], leftHidden: boolean, draw: (foot: Foot) => ComponentChildren) {
  return feet.map((foot, i) => (
    <g key={i} visibility={i === 0 && leftHidden ? "hidden" : undefined}>
      {draw(foot)}
    </g>
  ));
}
