// Size of the page bundle as the program embeds it: every file of the built pages compressed
// with Brotli at its highest quality and default window, generic mode, as the build's embedding
// tool does (src/core/bundle/tools/embed_bundle.cpp). Prints "bundle_brotli_kb: <v> KB" on standard
// output and each file's share on standard error. Usage: node bundle-size.mjs <built pages dir>
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join, relative } from "node:path";
import { brotliCompressSync, constants } from "node:zlib";

const root = process.argv[2];
if (!root) {
  process.stderr.write("usage: node bundle-size.mjs <built pages dir>\n");
  process.exit(2);
}

function files(dir) {
  return readdirSync(dir).flatMap((name) => {
    const path = join(dir, name);
    return statSync(path).isDirectory() ? files(path) : [path];
  });
}

let total = 0;
for (const path of files(root).sort()) {
  const data = readFileSync(path);
  const packed = brotliCompressSync(data, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
      [constants.BROTLI_PARAM_LGWIN]: constants.BROTLI_DEFAULT_WINDOW,
      [constants.BROTLI_PARAM_MODE]: constants.BROTLI_MODE_GENERIC,
    },
  });
  total += packed.length;
  process.stderr.write(`bundle: ${relative(root, path)} ${(data.length / 1024).toFixed(1)} KB -> ${(packed.length / 1024).toFixed(1)} KB\n`);
}
console.log(`bundle_brotli_kb: ${(total / 1024).toFixed(1)} KB`);
