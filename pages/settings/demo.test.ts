import { describe, expect, it } from "vitest";
import { createPageBridge } from "../bridge";
import { FakeHost } from "../bridge/testing/fake-host";
import { sendDemoAction } from "./demo";

describe("sendDemoAction", () => {
  it.each(["type", "boop", "nap", "unknown"])("hosted, %s goes to every window as pet-demo", (name) => {
    const host = new FakeHost("dashboard");
    const bridge = createPageBridge({ host, localEvents: new EventTarget() });
    const heard: unknown[] = [];
    bridge.listen("pet-demo", (p) => heard.push(p));
    sendDemoAction(name, bridge);
    expect(host.emits()).toEqual([{ event: "pet-demo", payload: name }]);
    expect(heard).toEqual([name]);
  });

  it("hosted, a failing emit is ignored", () => {
    const host = Object.assign(new FakeHost(), {
      emit: () => {
        throw new Error("window gone");
      },
    });
    const bridge = createPageBridge({ host, localEvents: new EventTarget() });
    expect(() => sendDemoAction("pet", bridge)).not.toThrow();
  });

  it("standalone, a same-page pet-demo event carries the name as detail", () => {
    const target = new EventTarget();
    const details: unknown[] = [];
    target.addEventListener("pet-demo", (e) => details.push((e as CustomEvent).detail));
    sendDemoAction("wake", createPageBridge({ host: null, localEvents: target }));
    sendDemoAction("annoy", createPageBridge({ host: null, localEvents: target }));
    expect(details).toEqual(["wake", "annoy"]);
  });
});
