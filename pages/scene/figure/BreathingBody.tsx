// The body's place in the scene with its breathing group inside: everything drawn in it (fur,
// rims, the head that rides on the body) swells with the breath the scene's motion writes on
// every `mb-breathe` group alike. No place: the body sits where it was drawn.
import type { ComponentChildren } from "preact";

export function BreathingBody({ place, children }: { place: string | undefined; children: ComponentChildren }) {
  return (
    <g transform={place}>
      <g class="mb-breathe">{children}</g>
    </g>
  );
}
