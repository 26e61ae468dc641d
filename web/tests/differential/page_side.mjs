// The page's side of the differential test: each CSV text of the corpus
// through the WebAssembly batch, and each blend limit through the engine.
//
//   node page_side.mjs SITE_DIR CORPUS_DIR BLENDS_JSON OUT_JSON
//
// For each case of CORPUS_DIR/cases.json, OUT_JSON has {output (the bytes
// written before the end or a refusal, as latin1), error (or null),
// problems}; the texts go in pieces of changing size (from 1 byte up, a
// fixed sequence), so that pieces end inside quotes and line ends. For each
// blend of BLENDS_JSON ({figures: {formula: value}, unit, target, raise}),
// the limit with the ready biogas as admixture.
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [siteDir, corpusDir, blendsFile, outFile] = process.argv.slice(2);
if (!outFile) {
  console.error("usage: node page_side.mjs SITE_DIR CORPUS_DIR BLENDS_JSON OUT_JSON");
  process.exit(2);
}
const { loadEngine } = await import(pathToFileURL(join(siteDir, "js", "engine.js")).href);
const { runBatch } = await import(pathToFileURL(join(siteDir, "js", "batch.js")).href);
const engine = await loadEngine({ wasmBinary: readFileSync(join(siteDir, "tervol.wasm")) });

const sizes = [1, 2, 3, 5, 7, 64, 1000, 4096, 65536, 1 << 20];
const batches = [];
const cases = JSON.parse(readFileSync(join(corpusDir, "cases.json"), "utf8"));
for (const [index, { file, unit, normalize, properties }] of cases.entries()) {
  const bytes = readFileSync(join(corpusDir, file));
  if (index % 4 === 3) {
    // As the page runs it: the worker's runBatch over the file's bytes.
    const result = await runBatch(engine, bytes, { unit, normalize, properties });
    batches.push({
      output: result.csv ? Buffer.from(await result.csv.arrayBuffer()).toString("latin1") : null,
      error: result.error ?? null,
      problems: result.problems ?? null,
    });
    continue;
  }
  const batch = engine.openBatch(unit, { normalize, properties });
  try {
    const parts = [];
    let error = null;
    let turn = index;
    for (let at = 0; at < bytes.length && error === null; ) {
      const size = sizes[turn++ % sizes.length];
      const step = batch.push(bytes.subarray(at, at + size));
      parts.push(step.output);
      error = step.error ?? null;
      at += size;
    }
    if (error === null) {
      const step = batch.finish();
      parts.push(step.output);
      error = step.error ?? null;
    }
    batches.push({
      output: Buffer.concat(parts).toString("latin1"),
      error,
      problems: error === null ? batch.problems() : null,
    });
  } finally {
    batch.close();
  }
}

const biogas = { figures: engine.biogas(), unit: "volume" };
const blendCases = JSON.parse(readFileSync(blendsFile, "utf8"));
const blends = blendCases.map(({ figures, unit, target, raise }) => {
  const slots = new Array(17).fill(0);
  for (const [name, value] of Object.entries(figures)) slots[engine.componentIndex(name)] = value;
  const limit = engine.blendLimit({ figures: slots, unit }, biogas, target, { raise });
  if (limit.error) return { error: limit.error };
  const bits = (value) => new Int32Array(new Float32Array([value]).buffer)[0];
  return { limit_bits: bits(limit.limitPercent), mn_bits: bits(limit.methaneNumber),
           kind: limit.kind, status: limit.status };
});
writeFileSync(outFile, JSON.stringify({ batches, blends }));
