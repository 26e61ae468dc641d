// Many gases from a CSV text, as mncalc --csv calculates them: the header
// names the components in any order (formulas in any letter case, C6+ for
// CxHy), other columns pass through unchanged; every row keeps its place
// and gets mn, mn_inert_free, status and warning (and with `properties`
// the six gas properties); a row that cannot be read gets status "error".
import { COMPONENT_COUNT } from "./engine.js";
import { csvField, csvRows } from "./csv.js";

// `text` between single quotes for a message, control characters written
// as \xNN (a line break would split the message), as mncalc writes them.
function quotedForMessage(text) {
  const escaped = text.replace(/[\x00-\x1f\x7f]/g,
    (c) => `\\x${c.charCodeAt(0).toString(16).toUpperCase().padStart(2, "0")}`);
  return `'${escaped}'`;
}

const CHUNK = 2000; // rows per call of the module, between progress reports

// Returns { csv, header, rows, problems, counts } or { error } when the
// header cannot be used. `rows` holds each row's cells for a table;
// `onProgress(phase, done, total)` reports the reading, the calculating
// and the writing ("reading", "calculating", "writing") as they go.
export function runBatch(engine, text, { unit = "volume", properties = false, onProgress } = {}) {
  const all = [...csvRows(text)];
  const headerIndex = all.findIndex((row) => row.shape !== "blank");
  if (headerIndex < 0) {
    return { error: "the input holds no header row" };
  }
  const header = all[headerIndex];
  const lineEnd = header.end || "\n";
  const slotOf = [];
  const seen = new Map();
  for (const [column, name] of header.fields.entries()) {
    const slot = engine.componentIndex(name);
    slotOf.push(slot);
    if (slot < 0) continue;
    if (seen.has(slot)) {
      return { error: `the header names ${engine.componentFormula(slot)} twice ` +
                      `(columns ${seen.get(slot) + 1} and ${column + 1})` };
    }
    seen.set(slot, column);
  }
  if (seen.size === 0) {
    return { error: "the header names no component; expected column names such as CH4, " +
                    `C2H6, N2 (valid: ${engine.validComponentNames()}), separated by commas` };
  }
  const names = [...engine.resultColumns, ...(properties ? engine.propertyColumns : [])];
  const clash = header.fields.findIndex((name) => names.includes(name));
  if (clash >= 0) {
    return { error: `the input column ${clash + 1} is called '${header.fields[clash]}', the name ` +
                    "of a result column: the output would have two columns of that name; rename it" };
  }
  const columnName = (column) =>
    column <= header.fields.length ? header.fields[column - 1] : `${column} (beyond the header)`;

  // Read every row; calculate the readable ones in chunks.
  const rows = all.slice(headerIndex + 1);
  const problems = [];
  const gases = [];
  const rowError = rows.map((row, r) => {
    if (row.shape === "blank") return null;
    let error = "";
    const columns = header.fields.length;
    if (row.shape === "open_quote") {
      error = "a quoted field is not closed before the end of the input";
    } else if (row.shape === "text_after_quote") {
      error = `column ${columnName(row.faultColumn)} on line ${row.faultLine}: text after the ` +
              "closing quote of a field (a quote inside a field is written as two quotes)";
    } else if (row.fields.length > columns) {
      error = `${row.fields.length} fields where the header has ${columns}; the last ` +
              `${row.fields.length - columns} are left out of the output`;
    } else if (row.fields.length < columns) {
      error = `${row.fields.length} fields where the header has ${columns}`;
    }
    const figures = new Float32Array(COMPONENT_COUNT);
    for (let column = 0; !error && column < row.fields.length; ++column) {
      if (slotOf[column] < 0) continue;
      const read = engine.readComponentFigure(row.fields[column]);
      if (read.error) {
        error = `column ${header.fields[column]}: ${quotedForMessage(row.fields[column])} ${read.error}`;
      } else {
        figures[slotOf[column]] = read.value;
      }
    }
    if (!error) gases.push(figures);
    if (r % 5000 === 4999) onProgress?.("reading", r + 1, rows.length);
    return error;
  });

  const results = { status: new Int32Array(gases.length), methaneNumber: new Float32Array(gases.length),
    methaneNumberInertFree: new Float32Array(gases.length),
    properties: new Float32Array(properties ? gases.length * engine.propertyColumns.length : 0) };
  for (let first = 0; first < gases.length; first += CHUNK) {
    const chunk = gases.slice(first, first + CHUNK);
    const input = new Float32Array(chunk.length * COMPONENT_COUNT);
    chunk.forEach((figures, i) => input.set(figures, i * COMPONENT_COUNT));
    const out = engine.calculateMany(input, unit, { properties });
    results.status.set(out.status, first);
    results.methaneNumber.set(out.methaneNumber, first);
    results.methaneNumberInertFree.set(out.methaneNumberInertFree, first);
    if (properties) results.properties.set(out.properties, first * engine.propertyColumns.length);
    onProgress?.("calculating", Math.min(first + CHUNK, gases.length), gases.length);
  }

  // Write the output as mncalc does.
  const lines = [`${header.raw},${names.join(",")}`];
  const table = [];
  const counts = { rows: 0, calculated: 0, rejected: 0, errors: 0 };
  const number = (value) => engine.numberText(value);
  let g = 0;
  rows.forEach((row, r) => {
    if (row.shape === "blank") {
      lines.push("");
      return;
    }
    ++counts.rows;
    const columns = header.fields.length;
    let input;
    if (row.shape === "text_after_quote" || row.fields.length > columns) {
      // The raw text would put the result cells under the wrong headings:
      // the fields that fit are written anew.
      const kept = row.fields.slice(0, columns);
      input = kept.map(csvField).join(",") + ",".repeat(columns - Math.max(kept.length, 1));
    } else {
      input = row.raw + ",".repeat(Math.max(columns - row.fields.length, 0));
    }
    let cells;
    if (rowError[r]) {
      ++counts.errors;
      problems.push(`line ${row.line}: ${rowError[r]}`);
      cells = ["", "", "error", rowError[r], ...(properties ? engine.propertyColumns.map(() => "") : [])];
    } else {
      const status = results.status[g];
      const accepted = status !== -1;
      if (accepted) {
        ++counts.calculated;
      } else {
        ++counts.rejected;
        problems.push(`line ${row.line}: input rejected: the components ` +
                      engine.entryRefusal(gases[g], unit));
      }
      cells = [accepted ? number(results.methaneNumber[g]) : "",
        accepted ? number(results.methaneNumberInertFree[g]) : "",
        String(status), engine.shortWarning(status)];
      if (properties) {
        const columns = engine.propertyColumns.length;
        for (let c = 0; c < columns; ++c) {
          cells.push(accepted ? number(results.properties[g * columns + c]) : "");
        }
      }
      ++g;
    }
    lines.push(`${input},${cells.map(csvField).join(",")}`);
    table.push([...row.fields, ...cells]);
    if (r % 5000 === 4999) onProgress?.("writing", r + 1, rows.length);
  });
  return { csv: lines.join(lineEnd) + lineEnd, header: [...header.fields, ...names], rows: table,
           problems, counts };
}
