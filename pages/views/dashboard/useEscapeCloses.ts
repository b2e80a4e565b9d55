// Escape closes the dashboard window, as its title bar's close button does: the window is
// opened to change a setting or two, and the keyboard should let the user leave it as quickly.
// The listener sits on the window and hears the key last, so a control that uses Escape itself
// (and says so by preventing its default) keeps it. Standalone the page has no window of its
// own to close, and a browser tab stays open.
import { useEffect } from "preact/hooks";
import { closeWindow, type PageBridge } from "../../bridge";

/** Whether a key press that has come through the page closes the window: an Escape nothing handled. */
function closesWindow(event: Pick<KeyboardEvent, "key" | "defaultPrevented">): boolean {
  return event.key === "Escape" && !event.defaultPrevented;
}

export function useEscapeCloses(bridge: PageBridge): void {
  useEffect(() => {
    if (!bridge.hosted) return;
    const onKeyDown = (event: KeyboardEvent) => {
      if (closesWindow(event)) void closeWindow(bridge);
    };
    addEventListener("keydown", onKeyDown);
    return () => removeEventListener("keydown", onKeyDown);
  }, [bridge]);
}
