import { reportHandlerError } from "./report";
import type { EventHandler, InvokeResult, PageBridge, Unlisten } from "./types";

/**
 * The bridge of a page in an ordinary browser: there is no host, so commands fail (as a
 * value) and events travel only within the page, as DOM `CustomEvent`s on `target` (the
 * page's window) carrying the payload as `detail`. Any page code may raise or observe them
 * with plain DOM calls too, which is how the embed page drives its scene.
 */
export function standaloneBridge(target: EventTarget): PageBridge {
  function invoke(cmd: string): Promise<InvokeResult> {
    return Promise.resolve({ ok: false, error: `${cmd}: no Mimble host in this page` });
  }

  function listen(event: string, handler: EventHandler): Unlisten {
    const listener = (e: Event) => {
      try {
        handler((e as CustomEvent<unknown>).detail);
      } catch (error) {
        reportHandlerError(error);
      }
    };
    target.addEventListener(event, listener);
    return () => target.removeEventListener(event, listener);
  }

  function emit(event: string, payload: unknown): void {
    target.dispatchEvent(new CustomEvent(event, { detail: payload }));
  }

  return { hosted: false, label: null, invoke, listen, emit };
}
