// How hard input may jolt the body. Every key press and click kicks the bob spring. A person
// types at most about 20 keys a second, so the kicks of typing never pile up; but injected
// input (a paste tool, a barcode scanner, a macro) can bring dozens of keys within one frame
// or a thousand a second, and unbounded kicks would add up until the body is squashed flat
// and the ears spin. So the kicks draw on a budget that refills at the pace of very fast
// typing: typing at up to 20 keys a second (and a letter and Return rolled into one frame)
// never reaches its limit, and a burst jolts the body no more than that typist's Return.

/** The kick of Return, which both paws strike (bob velocity per frame). */
export const RETURN_KICK = 1.4;
/** The kick of a mouse button. */
export const CLICK_KICK = 0.25;
/** The kick of any other key grows with the excitement, up to this. */
export const KEY_KICK_MAX = 0.55;

export function keyKick(excite: number): number {
  return Math.min(KEY_KICK_MAX, 0.32 + 0.25 * excite);
}

/** Keys a second of very fast typing: more than a person keeps up. */
const FAST_TYPING_KEYS_PER_S = 20;
/** The most that kicks can add to the bob's velocity at once: Return and a letter together. */
export const KICK_BUDGET = RETURN_KICK + KEY_KICK_MAX;
/** How fast spent kicks come back, bob velocity per second. */
export const KICK_REFILL_PER_S = FAST_TYPING_KEYS_PER_S * KEY_KICK_MAX;

/** What has been kicked lately: the spent budget as it stood at page time `at` (ms). */
export interface KickBudget {
  spent: number;
  at: number;
}

export function makeKickBudget(): KickBudget {
  return { spent: 0, at: -Infinity };
}

/**
 * The part of `kick` that the budget allows at page time `now` (all of it unless a burst has
 * used the budget up); records it as spent.
 */
export function takeKick(budget: KickBudget, kick: number, now: number): number {
  const refilled = Math.max(0, budget.spent - (KICK_REFILL_PER_S * (now - budget.at)) / 1000);
  const allowed = Math.max(0, Math.min(kick, KICK_BUDGET - refilled));
  budget.spent = refilled + allowed;
  budget.at = now;
  return allowed;
}
