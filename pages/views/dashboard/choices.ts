// What the pickers write. The animal, its coat and the coat's colours always change together,
// from the catalogue, so the record never names a coat of another animal or colours of another
// coat.
import { animalById, coatFor, type Animal, type Coat } from "../../model/catalogue";
import type { Settings } from "../../settings";

export type CoatChoice = Pick<Settings, "coatId" | "fur" | "eye">;
export type AnimalChoice = Pick<Settings, "animal"> & CoatChoice;

/** A coat tile: the coat and its own colours. */
export function coatChoice(coat: Coat): CoatChoice {
  return { coatId: coat.id, fur: coat.fur, eye: coat.eye };
}

/** An animal button: the animal in its default coat (also when it is the current animal). */
export function animalChoice(animalId: string): AnimalChoice {
  const animal = animalById(animalId);
  return { animal: animal.id, ...coatChoice(coatFor(animal.id, animal.defaultCoat)) };
}

/** The animal and coat a record shows, with the catalogue's fallbacks. */
export function currentLook(settings: Pick<Settings, "animal" | "coatId">): { animal: Animal; coat: Coat } {
  const animal = animalById(settings.animal);
  return { animal, coat: coatFor(animal.id, settings.coatId) };
}

/** The preview's title: "Midnight cat". */
export function stageTitle(animal: Animal, coat: Coat): string {
  return `${coat.name} ${animal.name.toLowerCase()}`;
}
