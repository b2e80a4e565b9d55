// The page's line icons: one drawing convention for all of them (a 24 × 24 box, no fill,
// strokes in the text colour, round ends and joins), so they take the colour of the control
// they sit in. They are decoration: every control that shows one also names itself in words.
import type { ComponentChildren } from "preact";

export type IconName =
  | "keyboard"
  | "mouse"
  | "heart"
  | "paw"
  | "moon"
  | "sun"
  | "palette"
  | "sliders"
  | "bulb"
  | "shield"
  | "check"
  | "alert";

/** Stroke width of every line icon, in icon units. */
const STROKE = 1.9;
/** The crescent's "z" is finer, so its zig-zag stays legible at 17 px. */
const MOON_STROKE = 1.6;
/** Size of an icon unless its place asks for another, px. */
export const ICON_SIZE = 18;

const SUN_RAYS = Array.from({ length: 8 }, (_, i) => {
  const a = (i * Math.PI) / 4;
  const r0 = 7.4;
  const r1 = 9.6;
  const p = (r: number) => `${(12 + r * Math.cos(a)).toFixed(2)} ${(12 + r * Math.sin(a)).toFixed(2)}`;
  return `M${p(r0)}L${p(r1)}`;
}).join("");

const DRAWINGS: Record<IconName, ComponentChildren> = {
  keyboard: (
    <>
      <rect x="2.5" y="5.5" width="19" height="13" rx="3" />
      <path d="M6.8 9.6h.01M10.3 9.6h.01M13.8 9.6h.01M17.3 9.6h.01M8 14.4h8" />
    </>
  ),
  mouse: (
    <>
      <rect x="6.3" y="3" width="11.4" height="18" rx="5.7" />
      <path d="M12 6.8v3.2" />
    </>
  ),
  heart: (
    <path d="M12 20c-4.9-3.5-8.4-6.7-8.4-10.5C3.6 6.9 5.6 5 8 5c1.7 0 3.1.9 4 2.3C12.9 5.9 14.3 5 16 5c2.4 0 4.4 1.9 4.4 4.5C20.4 13.3 16.9 16.5 12 20z" />
  ),
  paw: (
    <>
      <path d="M12 12.6c-2.9 0-5.4 2.8-5.4 4.8 0 1.5 1.1 2.5 2.6 2.5 1.1 0 1.8-.6 2.8-.6s1.7.6 2.8.6c1.5 0 2.6-1 2.6-2.5 0-2-2.5-4.8-5.4-4.8z" />
      <circle cx="5.4" cy="10.6" r="1.7" />
      <circle cx="9.1" cy="6.4" r="1.8" />
      <circle cx="14.9" cy="6.4" r="1.8" />
      <circle cx="18.6" cy="10.6" r="1.7" />
    </>
  ),
  moon: (
    <>
      <path d="M12.2 5.2a7.6 7.6 0 1 0 7.4 9.6 6 6 0 0 1-7.4-9.6z" />
      <path d="M15.6 3.6h4.2l-4.2 4.6h4.2" stroke-width={MOON_STROKE} />
    </>
  ),
  sun: (
    <>
      <circle cx="12" cy="12" r="4.2" />
      <path d={SUN_RAYS} />
    </>
  ),
  palette: (
    <>
      <path d="M12 3.4c-4.9 0-8.6 3.7-8.6 8.5 0 4.8 3.8 8.6 8.5 8.6 1.2 0 1.9-.8 1.9-1.8 0-.5-.2-.9-.5-1.3-.3-.4-.5-.8-.5-1.3 0-1 .8-1.8 1.8-1.8h2.1c2.7 0 4.9-2.2 4.9-4.9 0-3.8-4-6-9.6-6z" />
      <circle cx="7.6" cy="11.4" r="1.25" fill="currentColor" stroke="none" />
      <circle cx="10.2" cy="7.4" r="1.25" fill="currentColor" stroke="none" />
      <circle cx="14.8" cy="7.6" r="1.25" fill="currentColor" stroke="none" />
    </>
  ),
  sliders: (
    <>
      <path d="M3.5 8h4.1M12.1 8h8.4M3.5 16h8.4M16.4 16h4.1" />
      <circle cx="9.85" cy="8" r="2.25" />
      <circle cx="14.15" cy="16" r="2.25" />
    </>
  ),
  bulb: (
    <>
      <path d="M12 3a6.2 6.2 0 0 0-3.7 11.2c.7.5 1.1 1.3 1.1 2.1v.4h5.2v-.4c0-.8.4-1.6 1.1-2.1A6.2 6.2 0 0 0 12 3z" />
      <path d="M9.6 19.2h4.8M10.6 21.6h2.8" />
    </>
  ),
  shield: (
    <>
      <path d="M12 3l7.2 2.9v5.4c0 4.6-3 8.2-7.2 9.7-4.2-1.5-7.2-5.1-7.2-9.7V5.9z" />
      <path d="M8.9 12.1l2.2 2.2 4.1-4.3" />
    </>
  ),
  check: <path d="M5.5 12.5l4.2 4.2 8.8-9.2" />,
  alert: (
    <>
      <path d="M12 3.6l9 15.6H3z" />
      <path d="M12 9.6v4.2M12 16.8v.1" />
    </>
  ),
};

function LineIcon({ size, children }: { size: number; children: ComponentChildren }) {
  return (
    <svg
      class="mb-icon"
      width={size}
      height={size}
      viewBox="0 0 24 24"
      fill="none"
      stroke="currentColor"
      stroke-width={STROKE}
      stroke-linecap="round"
      stroke-linejoin="round"
      aria-hidden="true"
      focusable="false"
    >
      {children}
    </svg>
  );
}

export function Icon({ name, size = ICON_SIZE }: { name: IconName; size?: number }) {
  return <LineIcon size={size}>{DRAWINGS[name]}</LineIcon>;
}

const SHACKLE_CLOSED = "M8 11V8a4 4 0 0 1 8 0v3";
// Swung up and to the right off its post, as an opened padlock's is.
const SHACKLE_OPEN = "M8 11V7.6a4 4 0 0 1 7.7-1.6";

/** The lock button's padlock: its shackle drawn open while the pet is movable. */
export function PadlockIcon({ locked, size = ICON_SIZE }: { locked: boolean; size?: number }) {
  return (
    <LineIcon size={size}>
      <rect x="5" y="11" width="14" height="10" rx="2.6" />
      <path d={locked ? SHACKLE_CLOSED : SHACKLE_OPEN} />
      <path d="M12 15.2v1.8" />
    </LineIcon>
  );
}
