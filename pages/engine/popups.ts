// The floating popups above the scene: flying keycaps and sparks. Each lives as long as its
// float animation and is dropped at once when newer ones push the list past its cap.

export type PopupKind = "key" | "spark";

export interface Popup {
  readonly kind: PopupKind;
  /** The key's label, or "✦" for a spark. */
  readonly label: string;
  /** Scene units; the popup is centred on this point. */
  readonly x: number;
  readonly y: number;
  /** Sideways drift over the float animation, scene units. */
  readonly drift: number;
  /** Unique within the engine; the scene keys the popup's element by it. */
  readonly id: number;
}

export type PopupInit = Omit<Popup, "id">;

/** At most this many popups are shown; older ones go first. */
export const MAX_POPUPS = 17;
/** Lifetimes match the popups' float animations. */
export const KEY_POPUP_MS = 950;
export const SPARK_POPUP_MS = 700;

/** The list after adding `popup`: its newest MAX_POPUPS - 1 entries, then the new one. */
export function withPopup(list: readonly Popup[], popup: Popup): readonly Popup[] {
  const kept = list.length >= MAX_POPUPS ? list.slice(list.length - (MAX_POPUPS - 1)) : list;
  return [...kept, popup];
}

/** The list without the popup `id`; the same list when it holds no such popup. */
export function withoutPopup(list: readonly Popup[], id: number): readonly Popup[] {
  return list.some((p) => p.id === id) ? list.filter((p) => p.id !== id) : list;
}
