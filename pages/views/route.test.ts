import { describe, expect, it } from "vitest";
import { bodyFor, rootClassFor, viewName } from "./route";

describe("page routing", () => {
  it.each([
    // hosted, window label, query -> view name, body, root class
    [true, "main", "", "main", "pet", null],
    [true, "dashboard", "", "dashboard", "dashboard", null],
    [true, "dashboard", "?view=main", "dashboard", "dashboard", null],
    [true, "other", "", "other", "pet", null],
    [true, "embed", "", "embed", "pet", null],
    [true, null, "?view=dashboard", "main", "pet", null],
    [false, null, "", "main", "pet", "browser-preview"],
    [false, null, "?view=dashboard", "dashboard", "dashboard", "browser-preview"],
    [false, null, "?view=embed&animal=bunny&sleep=30", "embed", "embed", "mb-embed-page"],
    [false, null, "?view=nonsense", "nonsense", "pet", "browser-preview"],
    [false, null, "?view=", "", "pet", "browser-preview"],
    [false, "dashboard", "", "main", "pet", "browser-preview"],
  ] as const)("hosted %s, label %s, query %j: view %j, body %s, root class %s", (hosted, label, search, view, body, rootClass) => {
    const name = viewName(hosted, label, search);
    expect(name).toBe(view);
    expect(bodyFor(name, hosted)).toBe(body);
    expect(rootClassFor(name, hosted)).toBe(rootClass);
  });
});
