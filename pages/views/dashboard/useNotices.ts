// The host's notices for as long as the dashboard is open: asked for when it opens (so a notice
// raised while it was closed shows), and followed as they change.
import { useEffect, useState } from "preact/hooks";
import { listNotices, onNoticesChanged, type HostNotice, type PageBridge } from "../../bridge";

export function useNotices(bridge: PageBridge): HostNotice[] {
  const [notices, setNotices] = useState<HostNotice[]>([]);
  useEffect(() => {
    let current = true;
    // An event that arrives before the answer is newer than the answer.
    let heard = false;
    const unlisten = onNoticesChanged((list) => {
      heard = true;
      if (current) setNotices(list);
    }, bridge);
    void listNotices(bridge).then((list) => {
      if (current && !heard) setNotices(list);
    });
    return () => {
      current = false;
      unlisten();
    };
  }, [bridge]);
  return notices;
}
