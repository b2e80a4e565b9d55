// Which figure draws each animal: its drawing, how it moves on screen and the pivot its head
// turns about.
import type { ComponentType } from "preact";
import { BunnyFigure } from "./bunny/BunnyFigure";
import { BUNNY_NECK } from "./bunny/bunnyShapes";
import { BUNNY_MOTION, BUNNY_REACH } from "./bunny/bunnyMotion";
import { CatFigure } from "./cat/CatFigure";
import { CAT_NECK } from "./cat/catShapes";
import { CAT_MOTION, CAT_REACH } from "./cat/catMotion";
import { DogFigure } from "./dog/DogFigure";
import { DOG_NECK } from "./dog/dogShapes";
import { DOG_MOTION, DOG_REACH } from "./dog/dogMotion";
import type { FigureMotion, FigureProps, PoseReach } from "./figure/figure";
import type { AnimalId } from "../model/catalogue";
import type { Point } from "../model/matrix";

/** A figure, how it moves on screen and the pivot its head turns about (its own units). */
export interface FigureEntry {
  Figure: ComponentType<FigureProps>;
  motion: FigureMotion;
  reach: PoseReach;
  neck: Point;
}

export const FIGURES: Record<AnimalId, FigureEntry> = {
  cat: { Figure: CatFigure, motion: CAT_MOTION, reach: CAT_REACH, neck: CAT_NECK },
  dog: { Figure: DogFigure, motion: DOG_MOTION, reach: DOG_REACH, neck: DOG_NECK },
  bunny: { Figure: BunnyFigure, motion: BUNNY_MOTION, reach: BUNNY_REACH, neck: BUNNY_NECK },
};
