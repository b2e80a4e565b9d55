import { describe, expect, it } from "vitest";
import { makeEngine, World } from "./testing/fixture";

function setup() {
  const w = new World();
  const e = makeEngine(w, { page: null });
  return { w, e, s: e.state };
}

describe("the annoyance rule", () => {
  it.each([
    // gaps between touches (ms) -> which touch (1-based) annoys, 0 for none
    [["boop", "boop", "boop", "boop"], [0, 150, 150, 150], 4],
    [["poke", "poke", "poke", "poke"], [0, 100, 100, 100], 4],
    [["poke", "boop", "poke", "boop"], [0, 500, 500, 500], 4],
    [["boop", "boop", "boop", "boop"], [0, 600, 600, 600], 0], // the first is 1800 ms old by the fourth
    [["boop", "boop", "boop", "boop", "boop"], [0, 600, 600, 599, 10], 4],
  ] as const)("%j with gaps %j: touch %d annoys", (touches, gaps, annoying) => {
    const { w, e, s } = setup();
    let annoyedAt = 0;
    touches.forEach((touch, i) => {
      w.t += gaps[i]!;
      e[touch]();
      if (!annoyedAt && s.annoyedUntil > 0) annoyedAt = i + 1;
    });
    expect(annoyedAt).toBe(annoying);
    e.destroy();
  });

  it("the annoying touch ends happy, boop and startle, then the count starts afresh", () => {
    const { w, e, s } = setup();
    e.pet();
    e.poke();
    e.boop();
    e.boop();
    expect(s.happyUntil).toBe(0); // a boop ends a happy spell
    e.poke();
    expect([s.annoyedUntil, s.boopUntil, s.startleUntil, s.happyUntil]).toEqual([w.t + 2200, 0, 0, 0]);
    expect(s.pokeTimes.count).toBe(0);
    w.advance(100);
    expect(e.pose().eyes).toBe("squint");
    expect(e.pose().mouth).toBe("closed");
    e.boop();
    expect(s.boopUntil).toBe(w.t + 520);
    w.advance(50);
    expect(e.pose().eyes).toBe("squint"); // annoyance outranks the boop
    e.destroy();
  });
});

describe("boop and poke", () => {
  it.each([
    [0.49, -2.5],
    [0.5, 2.5],
  ])("a boop with draw %d tilts by %d and stretches the body", (draw, v) => {
    const { w, e, s } = setup();
    w.queueRandom(draw);
    e.boop();
    expect(s.tilt.v).toBe(v);
    expect(s.bob.v).toBeCloseTo(-0.8, 10);
    expect(s.boopUntil).toBe(w.t + 520);
    w.advance(100);
    expect([e.pose().eyes, e.pose().mouth]).toEqual(["squeeze", "closed"]);
    w.advance(450);
    expect(e.pose().eyes).not.toBe("squeeze");
    e.destroy();
  });

  it("a poke startles: squash, twitch, round eyes, open mouth for 700 ms", () => {
    const { w, e, s } = setup();
    e.poke();
    expect(s.bob.v).toBeCloseTo(1.1, 10);
    expect(s.twitchUntil).toBe(w.t + 220);
    w.advance(500);
    const pose = e.pose();
    expect([pose.eyes, pose.mouth]).toEqual(["open", "open"]);
    expect(pose.round).toBeGreaterThan(0.9);
    expect(s.earL.x).toBeCloseTo(-6, 0);
    w.advance(250);
    expect(e.pose().mouth).toBe("closed");
    e.destroy();
  });

  it("head touches keep the pet awake without the wake-up response", () => {
    const { w, e, s } = setup();
    w.advance(50000);
    expect(e.pose().mood).toBe("asleep");
    e.pet();
    expect(s.shakeHeadUntil).toBe(0);
    expect(s.lastInputAt).toBe(w.t);
    w.advance(100);
    expect(e.pose().mood).toBe("calm");
    expect(e.pose().eyes).toBe("happy");
    e.destroy();
  });
});

describe("pat", () => {
  it("happy for 1600 ms with a bob of +0.6; ends a yawn and a habit, not a boop", () => {
    const { w, e, s } = setup();
    s.yawned = true;
    s.yawnUntil = w.t + 1000;
    s.groomUntil = w.t + 1000;
    s.boopUntil = w.t + 300;
    e.pet();
    expect([s.happyUntil, s.lastInputAt, s.yawned, s.yawnUntil, s.groomUntil]).toEqual([w.t + 1600, w.t, false, 0, 0]);
    expect(s.boopUntil).toBe(w.t + 300);
    expect(s.bob.v).toBeCloseTo(0.6, 12);
    expect(s.shakeHeadUntil).toBe(0);
    w.advance(400);
    expect(e.pose().eyes).toBe("happy");
    expect(e.pose().mouth).toBe("smile");
    w.advance(1190);
    expect(e.pose().eyes).toBe("happy");
    w.advance(20);
    expect(e.pose().eyes).not.toBe("happy");
    e.destroy();
  });
});

describe("strokes", () => {
  it.each([
    // x positions of successive calls, 50 ms apart -> stroked?
    [[170, 180, 190], false], // 20 units
    [[170, 184, 198], false], // exactly 28 units is not yet a stroke
    [[170, 184, 198.5], true], // 28.5 units
    [[170, 185, 200], true], // 30 units
    [[170, 160, 170, 160], true], // back and forth adds up: 30
    [[170, 170, 170, 170], false], // vertical travel does not count
  ])("%j: stroked %s", (xs, stroked) => {
    const { w, e, s } = setup();
    w.t += 4000; // quiet, but before any habit is due
    for (const x of xs) {
      e.strokeHead(x);
      w.t += 50;
    }
    expect(s.lastInputAt === w.t - 50).toBe(stroked);
    w.frame();
    expect(e.pose().eyes === "content").toBe(stroked);
    e.destroy();
  });

  it("while a stroke lasts every frame counts as input, also after the pointer stops", () => {
    const { w, e, s } = setup();
    e.strokeHead(150);
    e.strokeHead(190);
    const last = w.t;
    w.advance(300);
    expect(s.lastInputAt).toBe(s.lastFrame);
    expect(s.lastInputAt).toBeGreaterThan(last + 280);
    w.advance(200); // 450 ms after the last call the stroke is over
    expect(s.lastInputAt).toBeLessThanOrEqual(last + 450);
    e.destroy();
  });

  it("a pause over 850 ms starts the count afresh", () => {
    const { w, e, s } = setup();
    e.strokeHead(170);
    e.strokeHead(190);
    w.t += 851;
    e.strokeHead(200);
    expect(s.strokeDist).toBe(0);
    w.t = s.strokeUntil + 400;
    e.strokeHead(215);
    expect(s.strokeDist).toBe(15);
    e.destroy();
  });

  it("the stroke keeps the pet awake while it lasts", () => {
    const { w, e } = setup();
    w.advance(22000);
    for (let i = 0; i < 40; i++) {
      e.strokeHead(i % 2 ? 150 : 190);
      w.advance(100);
    }
    expect(e.pose().eyes).toBe("content");
    expect(e.pose().mood).toBe("calm");
    e.destroy();
  });
});

describe("hold", () => {
  it("letting go sets the hold x to 0 and lets the pet settle", () => {
    const { w, e, s } = setup();
    e.holdHead(true, 200);
    w.advance(100);
    expect(e.pose().eyes).toBe("content");
    e.holdHead(false);
    expect([s.holding, s.holdX]).toEqual([false, 0]);
    w.advance(100);
    expect(e.pose().eyes).not.toBe("content");
    e.destroy();
  });
});
