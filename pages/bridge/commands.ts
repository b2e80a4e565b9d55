// The host's command names, as the host dispatches them. Every page module invokes the host
// through these names, never a string of its own.
export const COMMANDS = {
  isHidden: "is_hidden",
  setHidden: "set_hidden",
  setLocked: "set_locked",
  setFullScreenHiding: "set_full_screen_hiding",
  openDashboard: "open_dashboard",
  isAutostartEnabled: "is_autostart_enabled",
  setAutostartEnabled: "set_autostart_enabled",
  listNotices: "list_notices",
  windowSetSize: "window_set_size",
  windowSetPosition: "window_set_position",
  windowSetInputRegion: "window_set_input_region",
  windowStartDrag: "window_start_drag",
  windowFocus: "window_focus",
  windowClose: "window_close",
  windowOuterPosition: "window_outer_position",
  windowScaleFactor: "window_scale_factor",
} as const;

export type CommandName = (typeof COMMANDS)[keyof typeof COMMANDS];
