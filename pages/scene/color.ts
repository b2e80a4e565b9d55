// Colour helpers from which every derived shade of the scene is computed. They accept the two
// colour forms the settings and catalogue use ("#rrggbb" and "rgb(r,g,b)") and always answer in
// the "rgb(r,g,b)" form, so derived shades compare and serialise the same way everywhere.

export interface Rgb {
  r: number;
  g: number;
  b: number;
}

const clampChannel = (v: number): number => (v < 0 ? 0 : v > 255 ? 255 : v);

// Halves round up. The tiny bias keeps products such as 255 * 0.5 that land a hair below .5
// in binary from rounding the wrong way.
const roundChannel = (v: number): number => clampChannel(Math.round(v + 1e-9));

export function parseColor(color: string): Rgb {
  const text = String(color ?? "").trim();
  if (text.toLowerCase().startsWith("rgb")) {
    const runs = text.match(/\d+/g) ?? [];
    const channel = (i: number): number => clampChannel(Number(runs[i] ?? 0));
    return { r: channel(0), g: channel(1), b: channel(2) };
  }
  const hex = (text.startsWith("#") ? text.slice(1) : text).slice(0, 6).padEnd(6, "0");
  // A character that is not a hex digit reads as 0 rather than poisoning the whole colour.
  const digit = (i: number): number => {
    const d = parseInt(hex.charAt(i), 16);
    return Number.isNaN(d) ? 0 : d;
  };
  let n = 0;
  for (let i = 0; i < 6; i++) n = n * 16 + digit(i);
  return { r: (n >> 16) & 255, g: (n >> 8) & 255, b: n & 255 };
}

export function formatRgb({ r, g, b }: Rgb): string {
  return `rgb(${r},${g},${b})`;
}

export function luminance(color: string): number {
  const { r, g, b } = parseColor(color);
  return (0.299 * r + 0.587 * g + 0.114 * b) / 255;
}

export function lighten(color: string, f: number): string {
  const { r, g, b } = parseColor(color);
  const up = (v: number): number => roundChannel(v + (255 - v) * f);
  return formatRgb({ r: up(r), g: up(g), b: up(b) });
}

export function darken(color: string, f: number): string {
  const { r, g, b } = parseColor(color);
  const down = (v: number): number => roundChannel(v * (1 - f));
  return formatRgb({ r: down(r), g: down(g), b: down(b) });
}

// Very dark fur gets a light grey outline (a darker one would vanish); every other fur a
// 20 % darker edge of its own colour.
export function outlineColor(color: string): string {
  return luminance(color) < 0.2 ? lighten(color, 0.55) : darken(color, 0.2);
}
