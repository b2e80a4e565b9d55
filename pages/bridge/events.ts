// The event names that travel between the host and the pages (hosted) or within a page
// (standalone). Every sender and listener uses these names.
export const EVENTS = {
  /** Host to pages: one global key or mouse event. */
  petInput: "pet-input",
  /** Page to every page: the whole settings record. */
  settingsChanged: "settings-changed",
  /** Page to every page: one demo action's name. */
  petDemo: "pet-demo",
  /** Host to pages: the new click-through state. */
  petLocked: "pet-locked",
  /** Host to pages: the new hidden state. */
  petHidden: "pet-hidden",
  /** Host to pages: whether nobody can see the pet (locked session, screen saver, a full-screen window over it). */
  petUnseen: "pet-unseen",
  /** Host to pages: what the host tells the user is wrong, the whole list each time it changes. */
  noticesChanged: "notices-changed",
  /**
   * Host to the page of a window that moved: `{ x, y }`, its top-left corner in physical
   * pixels, and `scale`, physical pixels per logical pixel of its monitor.
   */
  windowMoved: "window-moved",
} as const;

export type EventName = (typeof EVENTS)[keyof typeof EVENTS];
