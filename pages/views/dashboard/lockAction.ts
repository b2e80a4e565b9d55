// Click-through, as the lock button and the "Click-through" toggle ask for it: the record first
// (saved and broadcast, so every page shows it at once), then the host, which makes the pet
// window ignore the mouse and answers with `pet-locked`. A host that fails leaves the record as
// asked; the next successful request brings the two together again.
import { COMMANDS, type PageBridge } from "../../bridge";
import type { Settings } from "../../settings";

export function lockAction(
  locked: boolean,
  updateSettings: (partial: Partial<Settings>) => unknown,
  bridge: PageBridge,
): void {
  updateSettings({ locked });
  if (bridge.hosted) void bridge.invoke(COMMANDS.setLocked, { locked });
}
