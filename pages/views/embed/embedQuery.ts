// What the address of the embed page asks for: which animal, and how soon it naps.

/** The animal shown when the address names none. */
export const DEFAULT_EMBED_ANIMAL = "cat";

/** Nap time, in seconds, when the address gives none, or none that can be used. */
export const DEFAULT_EMBED_NAP_SEC = 15;

export interface EmbedQuery {
  /** Animal id as written in the address (the catalogue resolves unknown ids later). */
  animal: string;
  /** Idle time before the nap, in seconds. */
  napSec: number;
}

/**
 * Reads `animal` and `sleep` from a query string. `sleep` is read as a number; a missing,
 * non-numeric or zero value gives the default nap time, since an embedding page that asks for
 * "no nap" or garbles the number still wants a pet that naps at some point. Pure.
 */
export function readEmbedQuery(search: string): EmbedQuery {
  const query = new URLSearchParams(search);
  const sleep = Number(query.get("sleep") ?? Number.NaN);
  return {
    animal: query.get("animal") ?? DEFAULT_EMBED_ANIMAL,
    napSec: Number.isNaN(sleep) || sleep === 0 ? DEFAULT_EMBED_NAP_SEC : sleep,
  };
}
