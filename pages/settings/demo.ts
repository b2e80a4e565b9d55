import { pageBridge, type PageBridge } from "../bridge";
import { EVENTS } from "../bridge/events";

/**
 * Asks every pet scene to play a demo action: hosted, every window's scenes (this page's
 * preview included); standalone, the scenes of this page. Unknown names are the receivers'
 * business (they ignore them); a failed emission is ignored.
 */
export function sendDemoAction(name: string, bridge: PageBridge = pageBridge()): void {
  bridge.emit(EVENTS.petDemo, name);
}
