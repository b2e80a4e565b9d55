// The header's row of animals, in catalogue order. Choosing one dresses it in its default
// coat; choosing the one already shown does the same, which is how a coat is reset.
import { animals } from "../../model/catalogue";
import { AnimalIcon } from "./AnimalIcon";

export function AnimalPicker({ current, onPick }: { current: string; onPick(animalId: string): void }) {
  return (
    <div class="mb-animals" role="group" aria-label="Animals">
      {animals.map((animal) => {
        const on = animal.id === current;
        return (
          <button
            key={animal.id}
            type="button"
            class={on ? "mb-animal on" : "mb-animal"}
            aria-pressed={on}
            onClick={() => onPick(animal.id)}
          >
            <AnimalIcon animal={animal.id} />
            <span>{animal.name}</span>
          </button>
        );
      })}
    </div>
  );
}
