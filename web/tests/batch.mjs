// The page's batch of many gases writes what mncalc writes, byte for byte.
//
//   node batch.mjs SITE_DIR
//
// Each *.expected.csv in data/ was written by mncalc from its input:
//   mncalc --csv batch_input.csv -o batch_input.expected.csv
//   mncalc --csv batch_crlf.csv --properties -o batch_crlf.expected.csv
//   mncalc --csv batch_open_quote.csv -o batch_open_quote.expected.csv
//   mncalc --csv batch_rows.csv -o batch_rows.expected.csv
//   mncalc --csv batch_lone_cr.csv -o batch_lone_cr.expected.csv
//   mncalc --csv batch_hostile.csv --properties -o batch_hostile.expected.csv
// (header in any letter case and with C6+, blank rows, quotes, short rows,
// unreadable figures, a rejected total, CR LF, a byte-order mark and a
// quote left open; negative and out-of-range figures, too many fields,
// text after a closing quote, a line ended by a carriage return alone, a
// control character in a figure; lines ended by a carriage return alone
// throughout, with doubled quotes and a quoted line break; a byte-order
// mark with CR LF, a NUL byte inside a figure ("10\0abc"), quoted commas
// and blanks, UTF-8 text).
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
const encoder = new TextEncoder();

// The output of the module fed `bytes` in pieces of `size` bytes: a piece
// may end inside a quoted field or between CR and LF.
function outputInPieces(bytes, size, properties) {
  const batch = engine.openBatch("volume", { properties });
  try {
    const parts = [];
    for (let at = 0; at < bytes.length; at += size) {
      const step = batch.push(bytes.subarray(at, at + size));
      parts.push(step.output);
    }
    parts.push(batch.finish().output);
    return Buffer.concat(parts);
  } finally {
    batch.close();
  }
}

const cases = [
  { file: "batch_input", properties: false },
  { file: "batch_crlf", properties: true },
  { file: "batch_open_quote", properties: false },
  { file: "batch_rows", properties: false },
  { file: "batch_lone_cr", properties: false },
  { file: "batch_hostile", properties: true },
];
let passed = 0;
let failed = 0;
const show = (bytes) => JSON.stringify(Buffer.from(bytes).toString("latin1"));
for (const { file, properties } of cases) {
  const input = readFileSync(join(data, `${file}.csv`));
  const expected = readFileSync(join(data, `${file}.expected.csv`));
  const outputs = [];
  // As a file (a Blob) read in chunks of the page's size and of 1, 2, 3
  // and 5 bytes, as bytes, and in pieces of 1 to 7 bytes.
  for (const [source, chunk] of [[new Blob([input]), undefined], [new Blob([input]), 1],
                                 [new Blob([input]), 2], [new Blob([input]), 3],
                                 [new Blob([input]), 5], [input, undefined]]) {
    const result = await runBatch(engine, source, { properties, chunk });
    outputs.push([`runBatch(${source instanceof Blob ? "Blob" : "bytes"}, chunk ${chunk})`,
      result.csv ? Buffer.from(await result.csv.arrayBuffer()) : Buffer.from(result.error ?? "")]);
  }
  for (let size = 1; size <= 7; ++size) {
    outputs.push([`pieces of ${size}`, outputInPieces(input, size, properties)]);
  }
  const wrong = outputs.filter(([, output]) => !output.equals(expected));
  if (wrong.length === 0) {
    ++passed;
    console.log(`ok ${file}`);
  } else {
    ++failed;
    const [how, output] = wrong[0];
    console.log(`FAIL ${file} (${wrong.map(([name]) => name).join(", ")}): the page writes ` +
                `(${how})\n${show(output)}\nmncalc wrote\n${show(expected)}`);
  }
}

// A file read in chunks gives the bytes it gives in one piece, wherever a
// chunk ends: the first chunk ends at each place named (inside a quoted
// field, between CR and LF, inside a two-, three- and four-byte UTF-8
// character), and every chunk of 1 byte ends at every place.
{
  const text = 'name,CH4,C2H6,N2\r\n"Zürich ""Nord""\r\nline 2",90,5,5\r\n' +
               "Köln €,85,10,5\r\n\r\n😀 gas,x,5,5\r\n" + '"a,b",50,10,5';
  const bytes = encoder.encode(text);
  const at = (marker, offset) => {
    const found = Buffer.from(bytes).indexOf(marker);
    if (found < 0) throw new Error(`no ${marker} in the test input`);
    return found + offset;
  };
  const places = [
    ["inside a quoted field", at("Nord", 2)],
    ["inside a quoted line break", at("\r\nline", 1)],
    ["between CR and LF", at("\r\nKöln", 1)],
    ["inside ü", at("ü", 1)],
    ["inside €", at("€", 2)],
    ["inside 😀", at("😀", 3)],
  ];
  const output = async (chunk) => {
    const result = await runBatch(engine, new Blob([bytes]), { chunk });
    return Buffer.from(await result.csv.arrayBuffer());
  };
  const whole = await output(bytes.length);
  const wrong = [];
  for (const [place, chunk] of [...places, ["every byte", 1]]) {
    if (!(await output(chunk)).equals(whole)) wrong.push(place);
  }
  if (wrong.length === 0 && whole.includes("Zürich") && whole.includes("😀 gas")) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAIL chunks ending ${wrong.join(", ")}: the output differs from one piece's\n${show(whole)}`);
  }
}

// Of many failed rows the first 100 are listed; the counts have them all.
{
  const lines = ["CH4,N2"];
  for (let i = 0; i < 250; ++i) lines.push(i % 2 ? "50,10" : "x,10");
  const result = await runBatch(engine, lines.join("\n"));
  const { counts, problems } = result;
  if (counts.rejected === 125 && counts.errors === 125 && problems.length === 100 &&
      /^line 2: column CH4: 'x'/.test(problems[0]) && /^line 101: /.test(problems[99])) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAIL many problems: ${JSON.stringify(counts)}, ${problems.length} listed, ` +
                `the last ${problems.at(-1)}`);
  }
}

// Counts, problems and table of a batch, as the panel shows them.
{
  const text = "name,CH4,N2\na,90,10\n\nb,50,10\nc,x,10\n";
  const result = await runBatch(engine, text);
  const expected = {
    counts: { rows: 3, calculated: 1, rejected: 1, errors: 1 },
    problems: [/^line 4: input rejected: the components add up to 60/,
               /^line 5: column CH4: 'x' is not a number/],
    header: ["name", "CH4", "N2", "mn", "mn_inert_free", "status", "warning"],
    rows: [["a", "90", "10"], ["b", "50", "10", "", "", "-1"], ["c", "x", "10", "", "", "error"]],
  };
  const problems = [];
  if (JSON.stringify(result.counts) !== JSON.stringify(expected.counts)) problems.push("counts");
  if (result.problems.length !== 2 || !expected.problems.every((re, i) => re.test(result.problems[i]))) {
    problems.push("problems");
  }
  if (result.header.join() !== expected.header.join()) problems.push("header");
  if (!expected.rows.every((cells, i) => cells.every((cell, c) => result.rows[i][c] === cell)) ||
      result.rows.some((cells) => cells.length !== expected.header.length)) {
    problems.push("rows");
  }
  if (problems.length === 0) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAIL summary (${problems.join(", ")}): ${JSON.stringify({ ...result, csv: undefined })}`);
  }
}

// A file the batch cannot use says why, as mncalc does.
for (const [text, reason] of [
  ["name,value\nx,1\n", /names no component/],
  ["CH4,ch4\n90,10\n", /names CH4 twice \(columns 1 and 2\)/],
  ["\n \n", /^the input is empty: expected a header line that names the components/],
  ["", /^the input is empty/],
  ["CH4,Status\n100,x\n", /^$/], // "status" in another letter case is no result column
  ["CH4,status\n100,x\n", /the input column 2 is called 'status', the name of a result column/],
  [`CH4\n${"1".repeat(1 << 21)}\n`, /./], // a line beyond the limit
]) {
  const { error } = await runBatch(engine, text);
  if (reason.test(error ?? "")) {
    ++passed;
  } else {
    ++failed;
    console.log(`FAIL header ${JSON.stringify(text.slice(0, 40))}: ${error}`);
  }
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
