// Some names live on both sides of the page bridge: the host's C++ source and the pages. The
// tests that hold the two to each other read the host's text itself, so a name changed on one
// side alone fails a test here rather than a key or a command on a user's desktop.
import { readFileSync } from "node:fs";
import { fileURLToPath } from "node:url";

/** A plain C++ string literal; its contents are the first group. */
const STRING = /"((?:[^"\\\n]|\\.)*)"/;
const CHARACTER = /'(?:[^'\\\n]|\\.)*'/;
const COMMENT = /\/\/[^\n]*|\/\*[\s\S]*?\*\//;

/** The text of a host source file; fails with the path when it cannot be read. */
export function readHostSource(file: URL): string {
  try {
    return readFileSync(file, "utf8");
  } catch (error) {
    throw new Error(`cannot read the host's source ${fileURLToPath(file)}: ${String(error)}`);
  }
}

/** C++ text with its comments blanked out, so the words and quotes in them count for nothing. */
function withoutComments(text: string): string {
  const token = new RegExp(`${STRING.source}|${CHARACTER.source}|${COMMENT.source}`, "g");
  return text.replace(token, (found) => (found.startsWith("/") ? " " : found));
}

/**
 * The code between the braces of the first block whose head matches `head` (a namespace, a
 * function), comments left out; fails when there is no such block.
 */
export function cppBlock(text: string, head: RegExp): string {
  const code = withoutComments(text);
  const found = head.exec(code);
  const open = found ? code.indexOf("{", found.index + found[0].length - 1) : -1;
  if (open < 0) throw new Error(`no block headed ${head} in the host's source`);
  // A brace inside a string literal opens or closes nothing.
  const braces = new RegExp(`${STRING.source}|[{}]`, "g");
  braces.lastIndex = open;
  let depth = 0;
  for (let match = braces.exec(code); match; match = braces.exec(code)) {
    if (match[0] === "{") depth++;
    else if (match[0] === "}" && --depth === 0) return code.slice(open + 1, match.index);
  }
  throw new Error(`the block headed ${head} never closes`);
}

/** The contents of every string literal in `code`, in order. */
export function stringLiterals(code: string): string[] {
  return [...code.matchAll(new RegExp(STRING.source, "g"))].map((match) => match[1]!);
}
