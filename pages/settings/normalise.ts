import { animalById, coatFor } from "../model/catalogue";
import { DESK_COLOURS, type Settings } from "./record";

/**
 * Resolves the animal and coat through the catalogue (unknown ids fall back to the cat and
 * to the animal's default coat), takes fur and eye from that coat and the desk colours from
 * the defaults. Every other member is copied unchanged. Pure.
 */
export function normaliseSettings(record: Settings): Settings {
  const animal = animalById(typeof record.animal === "string" ? record.animal : "");
  const coat = coatFor(animal.id, typeof record.coatId === "string" ? record.coatId : "");
  return {
    ...record,
    animal: animal.id,
    coatId: coat.id,
    fur: coat.fur,
    eye: coat.eye,
    ...DESK_COLOURS,
  };
}
