// What the host tells the user is wrong (settings that cannot be saved, input it cannot read, a
// page that kept crashing), each with what to do about it. The list comes from the host, so it
// is checked before it is shown: anything that is not a short list of short texts shows as
// nothing rather than as a broken page.
import { pageBridge } from "./page";
import type { PageBridge, Unlisten } from "./types";

import { COMMANDS } from "./commands";
import { EVENTS } from "./events";

export interface HostNotice {
  /** The kind, unique in the list. */
  readonly id: string;
  /** What is wrong. */
  readonly text: string;
  /** What to do. */
  readonly fix: string;
}

/** More than the host ever raises; a longer list is not a list of notices. */
const MAX_NOTICES = 16;
/** Characters of one text: a line, with a folder's name in it. */
const MAX_TEXT = 500;

function text(value: unknown): value is string {
  return typeof value === "string" && value.length <= MAX_TEXT;
}

/** The notices in `value`, or none when it is not a list of them. Pure. */
export function readNotices(value: unknown): HostNotice[] {
  if (!Array.isArray(value) || value.length > MAX_NOTICES) return [];
  const notices: HostNotice[] = [];
  for (const item of value) {
    if (typeof item !== "object" || item === null) return [];
    const { id, text: what, fix } = item as Record<string, unknown>;
    if (!text(id) || !text(what) || !text(fix)) return [];
    notices.push({ id, text: what, fix });
  }
  return notices;
}

/** The host's notices now; none standalone or when the host cannot say. */
export async function listNotices(bridge: PageBridge = pageBridge()): Promise<HostNotice[]> {
  if (!bridge.hosted) return [];
  const result = await bridge.invoke(COMMANDS.listNotices);
  return result.ok ? readNotices(result.value) : [];
}

/** Calls `handler` with the whole list each time the host's notices change. */
export function onNoticesChanged(handler: (notices: HostNotice[]) => void, bridge: PageBridge = pageBridge()): Unlisten {
  if (!bridge.hosted) return () => {};
  return bridge.listen(EVENTS.noticesChanged, (payload) => handler(readNotices(payload)));
}
