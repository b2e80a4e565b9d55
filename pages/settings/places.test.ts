import { describe, expect, it } from "vitest";
import { loadSettings } from "./load";
import { MAX_PLACES, placeFor, readPlaces, rememberPlace, remembers, type PetPlace } from "./places";
import { MemoryStorage } from "./testing/memory-storage";

const laptop: PetPlace = { monitors: "1920x1080+0+0*", x: 1534, y: 694 };
const desk: PetPlace = { monitors: "1920x1080+0+0,2560x1440+1920+0*", x: 4000, y: 1000 };

describe("the remembered places", () => {
  it.each([
    { what: "nothing", stored: undefined, read: [] },
    { what: "an object instead of a list", stored: { monitors: "a", x: 1, y: 2 }, read: [] },
    { what: "well-formed entries", stored: [laptop, desk], read: [laptop, desk] },
    {
      what: "entries with a wrong or missing member, or far off any desktop, are dropped",
      stored: [{ monitors: 3, x: 1, y: 2 }, { monitors: "a", x: "1", y: 2 }, { monitors: "a", x: 1 },
        { monitors: "a", x: 1e9, y: 0 }, { monitors: "a", x: Number.NaN, y: 0 }, null, "x", laptop],
      read: [laptop],
    },
    { what: "an arrangement's name too long to be one", stored: [{ monitors: "m".repeat(513), x: 0, y: 0 }, desk], read: [desk] },
    { what: "a second entry of one arrangement is dropped", stored: [laptop, { ...laptop, x: 5 }], read: [laptop] },
    { what: "members of another version are left behind", stored: [{ ...laptop, note: "hi" }], read: [laptop] },
  ])("$what", ({ stored, read }) => {
    expect(readPlaces(stored)).toEqual(read);
  });

  it("keeps no more than a few arrangements, however many were stored", () => {
    const many = Array.from({ length: 1000 }, (_, i) => ({ monitors: `m${i}`, x: i, y: i }));
    const read = readPlaces(many);
    expect(read).toHaveLength(MAX_PLACES);
    expect(read[0]).toEqual({ monitors: "m0", x: 0, y: 0 });
  });

  it("the pet goes to its place for these monitors, else to its last place anywhere", () => {
    expect(placeFor([desk, laptop], laptop.monitors)).toBe(laptop);
    expect(placeFor([desk, laptop], "800x600+0+0*")).toBe(desk);
    expect(placeFor([], laptop.monitors)).toBeNull();
  });

  it("a new place is the newest, replacing its arrangement's old one, and the oldest give way", () => {
    const moved = { ...laptop, x: 10 };
    expect(rememberPlace([desk, laptop], moved)).toEqual([moved, desk]);
    const full = Array.from({ length: MAX_PLACES }, (_, i) => ({ monitors: `m${i}`, x: i, y: i }));
    const next = rememberPlace(full, laptop);
    expect(next).toHaveLength(MAX_PLACES);
    expect(next[0]).toBe(laptop);
    expect(next.some((p) => p.monitors === `m${MAX_PLACES - 1}`)).toBe(false);
    expect(remembers(next, laptop)).toBe(true);
    expect(remembers(next, { ...laptop, y: 1 })).toBe(false);
    expect(remembers([desk, laptop], laptop)).toBe(false);  // kept, but not the newest
  });

  it("an older record has none, and a damaged list loses nothing else of the record", () => {
    const storage = new MemoryStorage();
    storage.setItem("mimble.settings.v3", JSON.stringify({ scale: 1.5, places: "here" }));
    const record = loadSettings(storage);
    expect(record.places).toEqual([]);
    expect(record.scale).toBe(1.5);
    storage.setItem("mimble.settings.v3", JSON.stringify({ scale: 2, places: [desk] }));
    expect(loadSettings(storage).places).toEqual([desk]);
  });
});
