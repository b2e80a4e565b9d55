/** The object the host injects as `window.__MIMBLE__` into pages of its own origin. */
export interface MimbleBridge {
  /** "main" or "dashboard". */
  label: string;
  invoke(cmd: string, args?: object): Promise<unknown>;
  /** Returns the function that ends the subscription. */
  listen(event: string, handler: (payload: unknown) => void): () => void;
  /** Delivered to every page of every window, the sender included. */
  emit(event: string, payload: unknown): void;
}

/** A host command's outcome as a value, so no caller can leak an unhandled rejection. */
export type InvokeResult =
  | { readonly ok: true; readonly value: unknown }
  | { readonly ok: false; readonly error: string };

export type Unlisten = () => void;

export type EventHandler = (payload: unknown) => void;

/**
 * What every page module uses to reach the host, or, standalone, the page itself.
 * Nothing here throws and no promise it returns rejects.
 */
export interface PageBridge {
  /** True inside the host's web view, false in an ordinary browser. */
  readonly hosted: boolean;
  /** The host window's label; null when standalone. */
  readonly label: string | null;
  invoke(cmd: string, args?: object): Promise<InvokeResult>;
  listen(event: string, handler: EventHandler): Unlisten;
  emit(event: string, payload: unknown): void;
}

/** Top-left corner of the window in physical pixels of the virtual screen. */
export interface WindowPosition {
  readonly x: number;
  readonly y: number;
}

/** Where the window sits and how its monitor scales it, as `window-moved` carries it. */
export interface WindowPlacement extends WindowPosition {
  /** Physical pixels per logical pixel. */
  readonly scale: number;
  /** The arrangement of the monitors, as the host names it: places are remembered per one. */
  readonly monitors: string;
}

/** The point of a window a resize keeps still, as fractions of its width and height. */
export interface ResizeAnchor {
  readonly x: number;
  readonly y: number;
}

/** A rectangle of the window in logical pixels from its top-left corner. */
export interface WindowRect {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}
