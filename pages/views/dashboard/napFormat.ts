// How the "Nap after" slider shows its idle time: whole minutes and the seconds left over.

const SECONDS_PER_MINUTE = 60;

/** 45 → "45s", 60 → "1m", 90 → "1m 30s", 300 → "5m". */
export function napFormat(seconds: number): string {
  if (seconds < SECONDS_PER_MINUTE) return `${seconds}s`;
  const minutes = Math.floor(seconds / SECONDS_PER_MINUTE);
  const rest = seconds % SECONDS_PER_MINUTE;
  return rest === 0 ? `${minutes}m` : `${minutes}m ${rest}s`;
}
