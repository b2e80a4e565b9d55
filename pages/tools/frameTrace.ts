// Reads a Chromium performance trace: the renderer main thread's top-level tasks that ran
// animation frames, with their CPU time by step.

interface TraceEvent {
  name: string;
  ph: string;
  pid: number;
  tid: number;
  ts: number;
  dur?: number;
  /** Thread (CPU) time of a complete event, microseconds. */
  tdur?: number;
  args?: { name?: string };
}

export interface FrameTask {
  /** Start, microseconds on the trace clock. */
  ts: number;
  /** Wall time of the whole task (frame callbacks, microtasks, style, layout, paint), ms. */
  durMs: number;
  /**
   * Main-thread CPU time of the same task, ms: unlike the wall time it does not grow while
   * the thread waits for a core, so a busy machine does not inflate it.
   */
  cpuMs: number;
  /** CPU time of the same task spent in style recalculation, layout and paint, ms. */
  renderMs: number;
  /** CPU time of each named step inside the task (frame callbacks, microtasks, rendering), ms. */
  stepMs: Record<string, number>;
}

const TOP_LEVEL_TASKS = new Set(["ThreadControllerImpl::RunTask", "RunTask"]);
const RENDER_STEPS = new Set(["UpdateLayoutTree", "Layout", "PrePaint", "Paint", "Layerize", "UpdateLayer"]);
/** Script steps of a frame: its animation-frame callbacks and the microtasks after them (renders). */
const SCRIPT_STEPS = new Set(["FireAnimationFrame", "RunMicrotasks"]);

function traceEvents(json: unknown): TraceEvent[] {
  if (Array.isArray(json)) return json as TraceEvent[];
  const events = (json as { traceEvents?: unknown }).traceEvents;
  return Array.isArray(events) ? (events as TraceEvent[]) : [];
}

/** The top-level tasks of the page's main thread that ran requestAnimationFrame callbacks. */
export function frameTasks(json: unknown): FrameTask[] {
  const events = traceEvents(json);
  const mainThreads = new Set(
    events
      .filter((e) => e.ph === "M" && e.name === "thread_name" && e.args?.name === "CrRendererMain")
      .map((e) => `${e.pid}:${e.tid}`),
  );
  const onMain = (e: TraceEvent) => mainThreads.has(`${e.pid}:${e.tid}`);
  const tasks = events
    .filter((e) => onMain(e) && e.ph === "X" && TOP_LEVEL_TASKS.has(e.name) && typeof e.dur === "number")
    .sort((a, b) => a.ts - b.ts);
  const inside = (task: TraceEvent, e: TraceEvent) => e.ts >= task.ts && e.ts <= task.ts + (task.dur ?? 0);
  const frames = events.filter((e) => onMain(e) && e.name === "FireAnimationFrame");
  const steps = events.filter((e) => onMain(e) && e.ph === "X" && RENDER_STEPS.has(e.name));
  const named = events.filter(
    (e) => onMain(e) && e.ph === "X" && (RENDER_STEPS.has(e.name) || SCRIPT_STEPS.has(e.name)),
  );

  const result: FrameTask[] = [];
  for (const task of tasks) {
    if (!frames.some((f) => inside(task, f))) continue;
    const renderUs = steps.filter((s) => inside(task, s)).reduce((sum, s) => sum + (s.tdur ?? s.dur ?? 0), 0);
    const stepMs: Record<string, number> = {};
    for (const s of named) {
      if (inside(task, s)) stepMs[s.name] = (stepMs[s.name] ?? 0) + (s.tdur ?? s.dur ?? 0) / 1000;
    }
    result.push({
      ts: task.ts,
      durMs: (task.dur ?? 0) / 1000,
      cpuMs: (task.tdur ?? task.dur ?? 0) / 1000,
      renderMs: renderUs / 1000,
      stepMs,
    });
  }
  return result;
}

/** The q-quantile (0..1) of `values` by the nearest-rank method; NaN for no values. */
export function quantile(values: readonly number[], q: number): number {
  if (values.length === 0) return Number.NaN;
  const sorted = [...values].sort((a, b) => a - b);
  const rank = Math.max(1, Math.ceil(q * sorted.length));
  return sorted[Math.min(sorted.length, rank) - 1]!;
}
