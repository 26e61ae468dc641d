// The page's batch of many gases writes what mncalc writes.
//
//   node batch.mjs SITE_DIR
//
// Each *.expected.csv in data/ was written by mncalc from its input:
//   mncalc --csv batch_input.csv -o batch_input.expected.csv
//   mncalc --csv batch_crlf.csv --properties -o batch_crlf.expected.csv
//   mncalc --csv batch_open_quote.csv -o batch_open_quote.expected.csv
//   mncalc --csv batch_rows.csv -o batch_rows.expected.csv
// (header in any letter case and with C6+, blank rows, quotes, short rows,
// unreadable figures, a rejected total, CR LF, a byte-order mark and a
// quote left open; negative and out-of-range figures, too many fields,
// text after a closing quote, a line ended by a carriage return alone, a
// control character in a figure).
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error("usage: node batch.mjs SITE_DIR");
  process.exit(2);
}
const data = join(dirname(fileURLToPath(import.meta.url)), "data");
const { loadEngine } = await import(pathToFileURL(join(siteDir, "js", "engine.js")).href);
const { runBatch } = await import(pathToFileURL(join(siteDir, "js", "batch.js")).href);
const engine = await loadEngine({ wasmBinary: readFileSync(join(siteDir, "tervol.wasm")) });

const cases = [
  { file: "batch_input", properties: false },
  { file: "batch_crlf", properties: true },
  { file: "batch_open_quote", properties: false },
  { file: "batch_rows", properties: false },
];
let passed = 0;
let failed = 0;
for (const { file, properties } of cases) {
  const input = readFileSync(join(data, `${file}.csv`), "utf8");
  const expected = readFileSync(join(data, `${file}.expected.csv`), "utf8");
  const result = runBatch(engine, input, { properties });
  if (result.csv === expected) {
    ++passed;
    console.log(`ok ${file}`);
  } else {
    ++failed;
    console.log(`FAIL ${file}: the page writes\n${result.csv ?? result.error}\nmncalc wrote\n${expected}`);
  }
}

// A header the batch cannot use says why.
for (const [text, reason] of [
  ["name,value\nx,1\n", /names no component/],
  ["CH4,ch4\n90,10\n", /names CH4 twice \(columns 1 and 2\)/],
  ["\n \n", /no header row/],
  ["CH4,Status\n100,x\n", /^$/], // "status" in another letter case is no result column
  ["CH4,status\n100,x\n", /the input column 2 is called 'status', the name of a result column/],
]) {
  const { error } = runBatch(engine, text);
  if (reason.test(error ?? "")) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAIL header ${JSON.stringify(text)}: ${error}`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
