// The animal picker's small filled pictures, one per animal; the cat stands in for any id this
// page does not know.

const CAT_EDGE = "rgb(255 255 255 / 0.55)";

function CatIcon() {
  return (
    <>
      {/* A pale edge that vanishes on light ground and keeps the black head visible on the
          selected (ink) button. */}
      <path
        d="M4.2 4.6l4.6 4.1h6.4l4.6-4.1.7 8.1c0 4.6-3.8 7.8-8.5 7.8s-8.5-3.2-8.5-7.8z"
        fill="#1b1b1d"
        stroke={CAT_EDGE}
        stroke-width="1"
        stroke-linejoin="round"
      />
      <ellipse cx="8.7" cy="13.2" rx="2.1" ry="2.3" fill="#f08a3c" />
      <ellipse cx="15.3" cy="13.2" rx="2.1" ry="2.3" fill="#f08a3c" />
      <ellipse cx="8.7" cy="13.2" rx="0.65" ry="1.8" fill="#111" />
      <ellipse cx="15.3" cy="13.2" rx="0.65" ry="1.8" fill="#111" />
    </>
  );
}

function DogIcon() {
  return (
    <>
      <circle cx="12" cy="12.6" r="7.6" fill="#e3a75a" />
      <path d="M5.6 6.2c-2.2.6-3.4 3.6-2.9 7.2.3 1.6 1.9 1.8 2.6.6l1.9-3.6c.6-1.3.5-3.5-1.6-4.2z" fill="#c4843c" />
      <path d="M18.4 6.2c2.2.6 3.4 3.6 2.9 7.2-.3 1.6-1.9 1.8-2.6.6l-1.9-3.6c-.6-1.3-.5-3.5 1.6-4.2z" fill="#c4843c" />
      <ellipse cx="12" cy="16.2" rx="4" ry="3.2" fill="#f7e2bd" />
      <circle cx="9.2" cy="11.6" r="1.15" fill="#2b201c" />
      <circle cx="14.8" cy="11.6" r="1.15" fill="#2b201c" />
      <ellipse cx="12" cy="14.6" rx="1.6" ry="1.1" fill="#2b201c" />
    </>
  );
}

function BunnyIcon() {
  return (
    <>
      <ellipse cx="8.7" cy="6.6" rx="2.3" ry="5.6" fill="#f2ece4" stroke="#c9bfb4" stroke-width="0.9" />
      <ellipse cx="15.3" cy="6.6" rx="2.3" ry="5.6" fill="#f2ece4" stroke="#c9bfb4" stroke-width="0.9" />
      <ellipse cx="8.7" cy="7" rx="1" ry="3.9" fill="#f4b3c3" />
      <ellipse cx="15.3" cy="7" rx="1" ry="3.9" fill="#f4b3c3" />
      <circle cx="12" cy="15.4" r="6.6" fill="#fbf8f3" stroke="#c9bfb4" stroke-width="0.9" />
      <circle cx="9.6" cy="14.6" r="1.05" fill="#3a1e22" />
      <circle cx="14.4" cy="14.6" r="1.05" fill="#3a1e22" />
      <path d="M10.9 16.9h2.2L12 18.1z" fill="#f293ab" stroke="#f293ab" stroke-width="0.8" stroke-linejoin="round" />
    </>
  );
}

/** Size of an animal icon in the picker, px. */
const ANIMAL_ICON_SIZE = 20;

export function AnimalIcon({ animal, size = ANIMAL_ICON_SIZE }: { animal: string; size?: number }) {
  const Drawing = animal === "dog" ? DogIcon : animal === "bunny" ? BunnyIcon : CatIcon;
  return (
    <svg class="mb-animal-icon" width={size} height={size} viewBox="0 0 24 24" aria-hidden="true" focusable="false">
      <Drawing />
    </svg>
  );
}
