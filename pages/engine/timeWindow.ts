/**
 * Recent time stamps, oldest first, in a fixed ring: appending and pruning allocate nothing,
 * so the per-frame update can count recent key presses without making garbage. When the ring
 * is full the oldest stamp makes room for the newest.
 */
export class TimeWindow {
  private readonly times: Float64Array;
  private head = 0;
  private size = 0;

  constructor(capacity: number) {
    this.times = new Float64Array(Math.max(1, capacity));
  }

  get count(): number {
    return this.size;
  }

  /** The oldest stamp kept, or null when there is none. */
  get oldest(): number | null {
    return this.size > 0 ? this.times[this.head]! : null;
  }

  push(t: number): void {
    const cap = this.times.length;
    if (this.size === cap) {
      this.head = (this.head + 1) % cap;
      this.size--;
    }
    this.times[(this.head + this.size) % cap] = t;
    this.size++;
  }

  /** Drops every stamp with now - stamp >= span; returns how many are left. */
  prune(now: number, span: number): number {
    const cap = this.times.length;
    while (this.size > 0 && now - this.times[this.head]! >= span) {
      this.head = (this.head + 1) % cap;
      this.size--;
    }
    return this.size;
  }

  clear(): void {
    this.head = 0;
    this.size = 0;
  }
}
