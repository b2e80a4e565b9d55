// A coat's portrait: its animal's figure alone (behind-the-desk layer only, so no desk and no
// forelegs), at rest, framed on the head and shoulders.
import type { ComponentType } from "preact";
import { BunnyFigure } from "../../scene/bunny/BunnyFigure";
import { CatFigure } from "../../scene/cat/CatFigure";
import { DogFigure } from "../../scene/dog/DogFigure";
import type { FigureProps } from "../../scene/figure/figure";
import type { AnimalId, Coat } from "../../model/catalogue";
import { coatChoice } from "./choices";
import { PORTRAIT_POSE } from "./portraitPose";

const FIGURES: Record<AnimalId, ComponentType<FigureProps>> = {
  cat: CatFigure,
  dog: DogFigure,
  bunny: BunnyFigure,
};

/** The head and shoulders, in scene units: x 100, y −6, 140 × 150. */
export const PORTRAIT_VIEW_BOX = "100 -6 140 150";

export function Portrait({ animal, coat }: { animal: AnimalId; coat: Coat }) {
  const Figure = FIGURES[animal];
  const { coatId, fur, eye } = coatChoice(coat);
  return (
    // The whole frame shows, as large as the box's height allows, centred across its width.
    <svg class="portrait" viewBox={PORTRAIT_VIEW_BOX} preserveAspectRatio="xMidYMid meet" aria-hidden="true" focusable="false">
      <Figure pose={PORTRAIT_POSE} layer="back" colors={{ coatId, fur, eye }} idPrefix={`pt-${animal}-${coat.id}`} />
    </svg>
  );
}
