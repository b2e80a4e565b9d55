// Hosted, the pet window's page rests while nobody can see the pet (the host's pet-unseen:
// the session locked, a screen saver, the display off, a full-screen window over the pet):
// the page's frame clock asks for no frame, and with it every scene's motion and engine's
// timers wait, until the pet can be seen again. The pet itself lives on: on return it is what
// the time that passed made it.
import { useEffect } from "preact/hooks";
import { EVENTS, listen } from "../../bridge";
import { pageClock } from "../../engine/deps";

export function useUnseenRest(hosted: boolean): void {
  useEffect(() => {
    if (!hosted) return;
    const clock = pageClock();
    const unlisten = listen(EVENTS.petUnseen, (payload) => {
      // Anything but a boolean is no news: the page goes on as it was.
      if (typeof payload === "boolean") clock.rest(payload);
    });
    return () => {
      unlisten();
      clock.rest(false);
    };
  }, [hosted]);
}
