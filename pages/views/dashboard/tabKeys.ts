// Arrow keys in the tab list: the neighbouring tab, wrapping at the ends; Home and End jump to
// the first and last.

/** The index a key moves to from `index` among `count` tabs; null for any other key. */
export function tabKeyTarget(key: string, index: number, count: number): number | null {
  switch (key) {
    case "ArrowRight":
      return (index + 1) % count;
    case "ArrowLeft":
      return (index - 1 + count) % count;
    case "Home":
      return 0;
    case "End":
      return count - 1;
    default:
      return null;
  }
}
