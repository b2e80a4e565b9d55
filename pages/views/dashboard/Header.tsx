// The top bar: the brand at the left, the animals in the middle, the pet link (in a browser
// only) and the lock button at the right.
import { AnimalPicker } from "./AnimalPicker";
import { LockButton } from "./LockButton";

/** The wordmark, split where its colour changes. */
const WORD_INK = "Mim";
const WORD_ACCENT = "ble";

export interface HeaderProps {
  animal: string;
  locked: boolean;
  /** Standalone pages link back to the pet view; the host's dashboard window has no such page. */
  showPetLink: boolean;
  onPickAnimal(animalId: string): void;
  onLock(locked: boolean): void;
}

export function Header({ animal, locked, showPetLink, onPickAnimal, onLock }: HeaderProps) {
  return (
    <header class="mb-top">
      <div class="mb-brand">
        <img class="mb-logo" src="/icon.png" width={34} height={34} alt="" draggable={false} />
        <div class="mb-brand-text">
          <h1 class="mb-wordmark">
            {WORD_INK}
            <span class="mb-accent">{WORD_ACCENT}</span>
          </h1>
          <div class="mb-byline">by Quillo</div>
        </div>
      </div>
      <AnimalPicker current={animal} onPick={onPickAnimal} />
      <div class="mb-top-right">
        {showPetLink && (
          <a class="mb-lock mb-petlink" href="/">
            Pet view
          </a>
        )}
        <LockButton locked={locked} onLock={onLock} />
      </div>
    </header>
  );
}
