// Starting Mimble at sign-in, as the host reads it from the system: asked when the dashboard
// opens (an entry removed by other means then shows as off) and again after every change, so
// the switch shows what is, not what was asked for. Standalone, or when the host cannot say,
// there is no such setting and the switch is not shown.
import { useCallback, useEffect, useState } from "preact/hooks";
import { COMMANDS, type PageBridge } from "../../bridge";

export interface AutostartBinding {
  /** On or off, or null while unknown or where there is none. */
  readonly autostart: boolean | null;
  readonly setAutostart: (on: boolean) => void;
}

export function useAutostart(bridge: PageBridge): AutostartBinding {
  const [autostart, setState] = useState<boolean | null>(null);
  const read = useCallback(async () => {
    if (!bridge.hosted) return;
    const answer = await bridge.invoke(COMMANDS.isAutostartEnabled);
    setState(answer.ok && typeof answer.value === "boolean" ? answer.value : null);
  }, [bridge]);
  useEffect(() => void read(), [read]);
  const setAutostart = useCallback(
    (on: boolean) => {
      // A refusal is not reported; the next read shows the state as it stayed.
      void bridge.invoke(COMMANDS.setAutostartEnabled, { enabled: on }).then(read);
    },
    [bridge, read],
  );
  return { autostart, setAutostart };
}
