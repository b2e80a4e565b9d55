// Which body a page load shows. Hosted, the window's label names the view; standalone (an
// ordinary browser), the address's `view` query does. Decided once per load.

export type Body = "pet" | "dashboard" | "embed";

/** The view name: the window's label hosted, else the `view` query ("main" when absent). */
export function viewName(hosted: boolean, label: string | null, search: string): string {
  if (hosted) return label ?? "main";
  return new URLSearchParams(search).get("view") ?? "main";
}

/** The body for a view name; the embed page exists only outside the host. */
export function bodyFor(view: string, hosted: boolean): Body {
  if (view === "dashboard") return "dashboard";
  if (view === "embed" && !hosted) return "embed";
  return "pet";
}

/** The class the document's root element takes outside the host; none hosted. */
export function rootClassFor(view: string, hosted: boolean): string | null {
  if (hosted) return null;
  return view === "embed" ? "mb-embed-page" : "browser-preview";
}
