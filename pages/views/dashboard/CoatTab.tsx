// The Coat tab: a portrait tile per coat of the current animal, then the tips.
import { useMemo } from "preact/hooks";
import type { Animal, Coat } from "../../model/catalogue";
import { Icon } from "./icons";
import { Portrait } from "./Portrait";

/** Size of the tips box's bulb, px. */
const TIP_ICON_SIZE = 16;

export interface CoatTabProps {
  animal: Animal;
  coatId: string;
  onPick(coat: Coat): void;
}

export function CoatTab({ animal, coatId, onPick }: CoatTabProps) {
  // Portraits never change for an animal: the same elements on every render, which the
  // renderer passes over, so a coat change redraws only the tiles' frames.
  const portraits = useMemo(
    () => new Map(animal.coats.map((coat) => [coat.id, <Portrait animal={animal.id} coat={coat} />])),
    [animal],
  );
  return (
    <div class="mb-coat-wrap">
      <div class="mb-coats">
        {animal.coats.map((coat) => {
          const on = coat.id === coatId;
          return (
            <button
              key={coat.id}
              type="button"
              class={on ? "mb-coat on" : "mb-coat"}
              aria-pressed={on}
              onClick={() => onPick(coat)}
            >
              {portraits.get(coat.id)}
              <span class="name">{coat.name}</span>
              {on && (
                <span class="badge" aria-hidden="true">
                  <Icon name="check" size={12} />
                </span>
              )}
            </button>
          );
        })}
      </div>
      <p class="mb-tips">
        <Icon name="bulb" size={TIP_ICON_SIZE} />
        <span>
          Drag the pet to move it, <kbd>Ctrl</kbd> + scroll to resize, right-click it for this window. Tap its head for a
          pat, or press and hold to pet it.
        </span>
      </p>
    </div>
  );
}
