import { reportHandlerError } from "./report";
import type { EventHandler, InvokeResult, MimbleBridge, PageBridge, Unlisten } from "./types";

function errorText(error: unknown): string {
  if (typeof error === "string") return error;
  if (error instanceof Error) return error.message;
  return String(error);
}

/**
 * The bridge of a page inside the host. Every call goes through the injected object; a
 * throw or rejection from it becomes a value, because pages ignore failing host requests.
 */
export function hostedBridge(host: MimbleBridge): PageBridge {
  const label = typeof host.label === "string" ? host.label : "";

  async function invoke(cmd: string, args?: object): Promise<InvokeResult> {
    try {
      const value = args === undefined ? await host.invoke(cmd) : await host.invoke(cmd, args);
      return { ok: true, value };
    } catch (error) {
      return { ok: false, error: errorText(error) };
    }
  }

  function listen(event: string, handler: EventHandler): Unlisten {
    const guarded = (payload: unknown) => {
      try {
        handler(payload);
      } catch (error) {
        reportHandlerError(error);
      }
    };
    let stop: unknown;
    try {
      stop = host.listen(event, guarded);
    } catch {
      return () => {};
    }
    let active = true;
    return () => {
      if (!active) return;
      active = false;
      if (typeof stop !== "function") return;
      try {
        stop();
      } catch {
        // The subscription is gone either way as far as this page is concerned.
      }
    };
  }

  function emit(event: string, payload: unknown): void {
    try {
      host.emit(event, payload);
    } catch {
      // A failed emission is ignored: the sender keeps its own state.
    }
  }

  return { hosted: true, label, invoke, listen, emit };
}
