// The calculation engine: the WebAssembly build of the library behind a
// small interface. Used by the page, its Web Worker and the Node tests.
//
//   const engine = await loadEngine();            // in a page or worker
//   const engine = await loadEngine({ wasmBinary }); // in Node: the bytes
//   engine.calculate(figures, "volume")  -> the whole result of one gas
//   engine.calculateMany(rows, "mol")    -> typed arrays for many gases
//   engine.openBatch("volume")           -> a CSV file of many gases, in pieces
//   engine.blendLimit, sweep, sensitivity, uncertainty -> the analyses
//
// Figures are percentages in slot order (CO, C4H6, C4H8, C2H4, C3H6, H2S,
// H2, C3H8, C2H6, C4H10, CH4, CxHy, C5H12, N2, CO2, O2, H2O), in the unit
// named: "volume", "mol" or "mass" percent.
import createTervol from "../tervol.js";

export const COMPONENT_COUNT = 17;
// The units by number, as the module names them (the engine checks that
// they agree when it starts).
export const UNITS = ["volume", "mol", "mass"];


const TEXT_CAPACITY = 512;
const encoder = new TextEncoder();
const decoder = new TextDecoder();

export async function loadEngine(moduleOptions = {}) {
  return new Engine(await createTervol(moduleOptions));
}

function unitNumber(unit) {
  const number = UNITS.indexOf(unit);
  if (number < 0) {
    throw new RangeError(`unknown unit '${unit}': use volume, mol or mass`);
  }
  return number;
}

export class Engine {
  constructor(module) {
    this.module = module;
    this.figures = module._malloc(COMPONENT_COUNT * 4);
    this.text = module._malloc(TEXT_CAPACITY); // texts out of the module
    this.input = module._malloc(TEXT_CAPACITY); // texts into it
    this.value = module._malloc(4);
    this.remarkCache = new Map();
    // Column names of the six gas properties, as every front end writes them.
    this.propertyColumns = this.#names(1);
    // The gas properties of a result: [{ key, label, unit, conditions,
    // meaning }], labelled as mncalc's text report labels them.
    this.propertyFields = JSON.parse(this.#handedOut(module._tervol_property_fields(this.value)));
    const units = [];
    while (module._tervol_unit_name(units.length, this.text, TEXT_CAPACITY) >= 0) {
      units.push(this.#getText());
    }
    if (units.join() !== UNITS.join()) {
      throw new Error(`the module's units ${units.join(", ")} are not ${UNITS.join(", ")}`);
    }
  }

  // The whole result of one gas, as mncalc --json writes it: { unit,
  // normalize, entered, entry_total, composition (volume percent by
  // formula), status, remarks, accepted, mn, mn_display, mn_inert_free,
  // mn_lambda1, calculated, optimised, no_finite_result, iterations,
  // spread, high_hydrocarbons, groups, target_misses, inert, properties };
  // the methane numbers and properties are null when the gas was rejected.
  calculate(figures, unit = "volume") {
    return JSON.parse(this.resultText(figures, unit));
  }

  // The JSON text of calculate's result, as the module wrote it: every
  // number the shortest text that reads back to the library's
  // single-precision value.
  resultText(figures, unit = "volume") {
    const m = this.module;
    this.#putFigures(figures);
    const length = m._tervol_calculate(this.figures, unitNumber(unit), this.value);
    if (length < 0) {
      throw new Error(`the module refused the gas: ${this.codeName(length) || length}`);
    }
    return this.#handedOut(length);
  }

  // Many gases: `rows` holds 17 figures per gas, one gas after another.
  // Returns status, methaneNumber and methaneNumberInertFree per gas (NaN
  // for a gas without a methane number: rejected, nothing combustible, or
  // none finite), and with { properties: true } the six propertyColumns per
  // gas, row by row.
  calculateMany(rows, unit = "volume", { properties = false } = {}) {
    const m = this.module;
    const count = Math.floor(rows.length / COMPONENT_COUNT);
    const u = unitNumber(unit);
    const bytes = count * 4;
    const input = m._malloc(Math.max(rows.length, 1) * 4);
    const status = m._malloc(Math.max(bytes, 4));
    const mn = m._malloc(Math.max(bytes, 4));
    const mnInertFree = m._malloc(Math.max(bytes, 4));
    const props = properties ? m._malloc(Math.max(bytes * this.propertyColumns.length, 4)) : 0;
    try {
      m.HEAPF32.set(rows instanceof Float32Array ? rows : Float32Array.from(rows), input >> 2);
      m._tervol_calculate_many(input, count, u, status, mn, mnInertFree, props);
      const out = {
        status: new Int32Array(m.HEAP32.buffer, status, count).slice(),
        methaneNumber: new Float32Array(m.HEAPF32.buffer, mn, count).slice(),
        methaneNumberInertFree: new Float32Array(m.HEAPF32.buffer, mnInertFree, count).slice(),
      };
      if (properties) {
        out.properties = new Float32Array(
          m.HEAPF32.buffer, props, count * this.propertyColumns.length).slice();
      }
      return out;
    } finally {
      for (const pointer of [input, status, mn, mnInertFree, props]) {
        if (pointer) m._free(pointer);
      }
    }
  }

  // A CSV file of many gases in `unit`, calculated as mncalc --csv
  // calculates it (with { normalize: true } as with --normalize, with
  // { properties: true } as with --properties). See CsvBatch.
  openBatch(unit = "volume", { normalize = false, properties = false } = {}) {
    return new CsvBatch(this.module, unitNumber(unit), normalize, properties);
  }

  // The ready admixture "biogas": CH4 60, CO2 40 [volume %], in slot order.
  biogas() {
    this.module._tervol_biogas(this.figures);
    return Array.from(new Float32Array(this.module.HEAPF32.buffer, this.figures, COMPONENT_COUNT));
  }

  // How much `admixture` the gas `base` takes before its methane number
  // falls below `target` (with { raise: true }: how much it takes to reach
  // it). Each gas is { figures, unit }: 17 figures adding up to 99 to 101.
  // Returns { limitPercent, methaneNumber, status, kind ("inside",
  // "base_below_target", "never_below_target", "base_meets_target",
  // "never_meets_target"), note (what the kind says about the gases, ""
  // inside the range), doubtfulOnTheWay, calculations, noFiniteResult,
  // remarks } or { error }; methaneNumber is NaN where the blend at the limit
  // has none.
  blendLimit(base, admixture, target, { raise = false } = {}) {
    return this.#withBlend(base, admixture, 2 * 4 + 5 * 4, (b, bu, a, au, out) => {
      const m = this.module;
      const code = m._tervol_blend_limit(b, bu, a, au, target, raise ? 1 : 0, out, out + 8);
      if (code !== 0) return code;
      const numbers = new Float32Array(m.HEAPF32.buffer, out, 2);
      const codes = new Int32Array(m.HEAP32.buffer, out + 8, 5);
      m._tervol_limit_kind_name(codes[0], this.text, TEXT_CAPACITY);
      const kind = this.#getText();
      m._tervol_limit_kind_note(codes[0], target, this.text, TEXT_CAPACITY);
      const note = this.#getText();
      return {
        limitPercent: numbers[0], methaneNumber: numbers[1], kind, note,
        status: codes[1], doubtfulOnTheWay: codes[2] !== 0, calculations: codes[3],
        noFiniteResult: codes[4] === 1, remarks: this.statusRemarks(codes[1], codes[4]),
      };
    });
  }

  // The blend of `base` and `admixture` (as for blendLimit) at each
  // admixture percent: { status, methaneNumber, methaneNumberInertFree }
  // per point (NaN where a blend has no methane number), or { error }.
  sweep(base, admixture, percents) {
    const count = percents.length;
    return this.#withBlend(base, admixture, count * 16, (b, bu, a, au, out) => {
      const m = this.module;
      const points = out + count * 12;
      m.HEAPF32.set(percents, points >> 2);
      const code = m._tervol_sweep(b, bu, a, au, points, count, out, out + count * 4,
                                   out + count * 8);
      if (code !== 0) return code;
      return {
        status: new Int32Array(m.HEAP32.buffer, out, count).slice(),
        methaneNumber: new Float32Array(m.HEAPF32.buffer, out + count * 4, count).slice(),
        methaneNumberInertFree: new Float32Array(m.HEAPF32.buffer, out + count * 8, count).slice(),
      };
    });
  }

  // How the methane number of the gas (figures in `unit`, scaled to 100
  // first) follows each component present: { status, methaneNumber,
  // components: [{ slot (1 to 17), percent, methaneNumberPerPoint,
  // stepPercent, statusChanges, defined }] } with the largest effect first
  // and components without a slope last. `stepPercent` is the half-width of
  // the central difference (default the library's 0.5).
  sensitivity(figures, unit = "volume", { stepPercent = 0 } = {}) {
    const m = this.module;
    const u = unitNumber(unit);
    this.#putFigures(figures);
    const rows = 1 + 3 * COMPONENT_COUNT;
    const numbers = m._malloc(rows * 4);
    const codes = m._malloc(rows * 4);
    try {
      const count = m._tervol_sensitivity(this.figures, u, stepPercent, numbers, codes);
      const n = new Float32Array(m.HEAPF32.buffer, numbers, rows);
      const c = new Int32Array(m.HEAP32.buffer, codes, rows);
      return {
        status: c[0],
        methaneNumber: n[0],
        components: Array.from({ length: count }, (_, i) => ({
          slot: c[1 + 3 * i],
          percent: n[1 + 3 * i],
          methaneNumberPerPoint: n[2 + 3 * i],
          stepPercent: n[3 + 3 * i],
          statusChanges: c[2 + 3 * i] !== 0,
          defined: c[3 + 3 * i] !== 0,
        })),
      };
    } finally {
      m._free(numbers);
      m._free(codes);
    }
  }

  // Monte Carlo spread of the methane number when the figures (in `unit`)
  // have the standard `uncertainties` [percentage points in `unit`]: one
  // number for every component, or 17 in slot order; only components above
  // 0 vary, each draw is scaled to 100. The same seed gives the same bits
  // as the library everywhere. `onProgress(done, total)` is called now and
  // then while it runs. Returns { status, methaneNumber, samples,
  // validSamples, mean, standardDeviation, p2_5, p97_5,
  // statusChangedPercent, invalidPercent, methaneNumbers (the valid
  // samples', ascending) } or { error }.
  uncertainty(figures, uncertainties, unit = "volume", { samples = 10000, seed = 1, onProgress } = {}) {
    const m = this.module;
    const u = unitNumber(unit);
    const refused = this.argumentProblem("samples", samples, "the number of samples") ||
      this.argumentProblem("seed", seed, "the seed");
    if (refused) {
      return { error: refused };
    }
    const spread = typeof uncertainties === "number"
      ? new Array(COMPONENT_COUNT).fill(uncertainties) : uncertainties;
    if (spread.length !== COMPONENT_COUNT) {
      throw new RangeError(`a gas has ${COMPONENT_COUNT} uncertainties, not ${spread.length}`);
    }
    const input = m._malloc(2 * COMPONENT_COUNT * 4);
    const numbers = m._malloc(7 * 4);
    const codes = m._malloc(2 * 4);
    const values = m._malloc(Math.max(samples, 1) * 4);
    m.onUncertaintyProgress = onProgress;
    try {
      m.HEAPF32.set(figures, input >> 2);
      m.HEAPF32.set(spread, (input >> 2) + COMPONENT_COUNT);
      m._tervol_uncertainty(input, input + COMPONENT_COUNT * 4, u, samples, seed, numbers, codes, values);
      const n = new Float32Array(m.HEAPF32.buffer, numbers, 7);
      const c = new Int32Array(m.HEAP32.buffer, codes, 2);
      return {
        status: c[0], methaneNumber: n[0], samples, validSamples: c[1],
        mean: n[1], standardDeviation: n[2], p2_5: n[3], p97_5: n[4],
        statusChangedPercent: n[5], invalidPercent: n[6],
        methaneNumbers: new Float32Array(m.HEAPF32.buffer, values, c[1]).slice(),
      };
    } finally {
      m.onUncertaintyProgress = undefined;
      for (const pointer of [input, numbers, codes, values]) m._free(pointer);
    }
  }

  // Sum of the figures in slot order, rounded to single precision after
  // every addition, as the calculation forms it.
  total(figures) {
    this.#putFigures(figures);
    return this.module._tervol_composition_total(this.figures);
  }

  // Why the figures (in `unit`) cannot be calculated or blended, as the
  // library words it ("add up to 105, not 99 to 101"); "" when they can.
  entryRefusal(figures, unit = "volume") {
    this.#putFigures(figures);
    this.module._tervol_entry_refusal(this.figures, unitNumber(unit), this.text, TEXT_CAPACITY);
    return this.#getText();
  }

  // The name of a code an entry of the module returned
  // ("base_total_unusable", see web/src/export_codes.hpp); "" for none.
  codeName(code) {
    return this.module._tervol_export_code_name(code, this.text, TEXT_CAPACITY) < 0 ? "" : this.#getText();
  }

  // The figures scaled to a total of 100 (the dialog's apportioning), or
  // null when their total is not positive.
  apportionTo100(figures) {
    const m = this.module;
    this.#putFigures(figures);
    if (m._tervol_apportion_to_100(this.figures) !== 0) {
      return null;
    }
    return Array.from(new Float32Array(m.HEAPF32.buffer, this.figures, COMPONENT_COUNT));
  }

  // A figure as typed: { value } or { error } ("is not a number", ...).
  // Blanks around it are ignored and an empty text is 0.
  readFigure(text) {
    return this.#readFigure(text, 0);
  }

  // A component's figure as typed, as readFigure but never negative
  // ("is negative: figures are percentages of the gas").
  readComponentFigure(text) {
    return this.#readFigure(text, 1);
  }

  #readFigure(text, component) {
    const m = this.module;
    const pointer = this.#putText(text);
    try {
      const ok =
        m._tervol_read_figure(pointer, component, this.value, this.text, TEXT_CAPACITY) === 0;
      return ok ? { value: m.HEAPF32[this.value >> 2] } : { error: this.#getText() };
    } finally {
      this.#releaseText(pointer);
    }
  }

  // Slot index (0 to 16) of a component name as mncalc reads it: a formula
  // in any letter case, or C6+ for CxHy; -1 for an unknown name.
  componentIndex(name) {
    const pointer = this.#putText(name);
    try {
      return this.module._tervol_component_index(pointer);
    } finally {
      this.#releaseText(pointer);
    }
  }

  // The formula of a slot index ("CH4"), as mncalc names it.
  componentFormula(index) {
    return this.module._tervol_component_name(index, this.text, TEXT_CAPACITY) < 0 ? "" : this.#getText();
  }

  // "CO, C4H6, ..., H2O (C6+ for CxHy; any letter case)".
  validComponentNames() {
    this.module._tervol_component_name(-1, this.text, TEXT_CAPACITY);
    return this.#getText();
  }

  // The seventeen components in the dialog's order, top to bottom:
  // [{ slot (1 to 17), formula ("C6+"), name, label (the dialog's) }].
  componentLabels() {
    const m = this.module;
    const text = (row, field) => (m._tervol_component_label(row, field, this.text, TEXT_CAPACITY) < 0
      ? "" : this.#getText());
    return Array.from({ length: COMPONENT_COUNT }, (_, row) => ({
      slot: m._tervol_component_label_slot(row),
      formula: text(row, 0),
      name: text(row, 1),
      label: text(row, 2),
    }));
  }

  // NAME=VALUE pairs of a line as mncalc reads its arguments, separated by
  // blanks, commas or semicolons: { figures (17, slot order), count } or
  // { error }.
  readComponentArguments(text) {
    const m = this.module;
    const pointer = this.#putText(text);
    const capacity = TEXT_CAPACITY + 4 * String(text).length;
    const out = m._malloc(capacity + 4);
    try {
      const found = m._tervol_read_component_arguments(pointer, this.figures, out, out + 4, capacity);
      if (found !== 0) {
        const end = m.HEAPU8.indexOf(0, out + 4);
        return { error: decoder.decode(m.HEAPU8.subarray(out + 4, end)) };
      }
      return {
        figures: Array.from(new Float32Array(m.HEAPF32.buffer, this.figures, COMPONENT_COUNT)),
        count: m.HEAP32[out >> 2],
      };
    } finally {
      m._free(out);
      this.#releaseText(pointer);
    }
  }

  // Why `value` is out of the range of `argument` ("samples", "seed",
  // "jobs", "scan_step", "sensitivity_step", "target", "uncertainty"),
  // naming it `name`; "" when it is in range.
  argumentProblem(argument, value, name) {
    const m = this.module;
    const a = this.#putText(argument);
    const bytes = encoder.encode(String(name));
    const n = m._malloc(bytes.length + 1);
    try {
      m.HEAPU8.set(bytes, n);
      m.HEAPU8[n + bytes.length] = 0;
      return m._tervol_argument_problem(a, Number(value), n, this.text, TEXT_CAPACITY) > 0
        ? this.#getText() : "";
    } finally {
      m._free(n);
      this.#releaseText(a);
    }
  }

  // `text` between single quotes for a message as every front end quotes
  // it: invisible characters made visible ("\u00a0"), cut after 60
  // characters with an ellipsis.
  quoted(text) {
    const pointer = this.#putText(text);
    try {
      return this.module._tervol_quoted(pointer, this.text, TEXT_CAPACITY) < 0 ? "''" : this.#getText();
    } finally {
      this.#releaseText(pointer);
    }
  }

  // "volume % of the blend": the unit of admixture percents, blend limits
  // and a blend curve's axis, whatever the unit of the gases.
  blendShareUnit() {
    return this.module._tervol_blend_share_unit(this.text, TEXT_CAPACITY) < 0 ? "" : this.#getText();
  }

  // The note on a limit met after doubtful results on the way to it.
  doubtfulOnTheWayNote() {
    return this.module._tervol_limit_kind_note(-1, 0, this.text, TEXT_CAPACITY) < 0 ? "" : this.#getText();
  }

  // One sentence per remark of a result: its status code and the library's
  // variant of its remarks (0 the code's own, 1 no finite methane number,
  // 2 nothing combustible).
  statusRemarks(status, variant = 0) {
    const key = `remarks ${status} ${variant}`;
    if (!this.remarkCache.has(key)) {
      const remarks = [];
      for (let i = 0; this.module._tervol_status_remark(status, variant, i, this.text, TEXT_CAPACITY) >= 0; ++i) {
        remarks.push(this.#getText());
      }
      this.remarkCache.set(key, remarks);
    }
    return this.remarkCache.get(key);
  }

  // The methane number as the dialog shows it: "80", "78 ?" or "".
  dialogDisplay(methaneNumber, status) {
    this.module._tervol_dialog_display(methaneNumber, status, this.text, TEXT_CAPACITY);
    return this.#getText();
  }

  // The shortest text that reads back to the single-precision value, or
  // with a fixed number of decimals.
  numberText(value, decimals = -1) {
    this.module._tervol_number_text(value, decimals, this.text, TEXT_CAPACITY);
    return this.#getText();
  }

  // Runs `call(base, baseUnit, admixture, admixtureUnit, out)` with both
  // gases and `bytes` of output in the module's memory; turns its error
  // codes into messages.
  #withBlend(base, admixture, bytes, call) {
    const m = this.module;
    if (base.figures.length !== COMPONENT_COUNT || admixture.figures.length !== COMPONENT_COUNT) {
      throw new RangeError(`a gas has ${COMPONENT_COUNT} figures`);
    }
    const baseUnit = unitNumber(base.unit);
    const admixtureUnit = unitNumber(admixture.unit);
    const gases = m._malloc(2 * COMPONENT_COUNT * 4);
    const out = m._malloc(Math.max(bytes, 4));
    try {
      m.HEAPF32.set(base.figures, gases >> 2);
      m.HEAPF32.set(admixture.figures, (gases >> 2) + COMPONENT_COUNT);
      const result = call(gases, baseUnit, gases + COMPONENT_COUNT * 4, admixtureUnit, out);
      if (typeof result !== "number") return result;
      switch (this.codeName(result)) {
        case "base_total_unusable":
          return { error: `the gas's figures ${this.entryRefusal(base.figures, base.unit)}` };
        case "admixture_total_unusable":
          return { error: `the admixture's figures ${this.entryRefusal(admixture.figures, admixture.unit)}` };
        default:
          throw new Error(`the module refused the blend: ${this.codeName(result) || result}`);
      }
    } finally {
      m._free(gases);
      m._free(out);
    }
  }

  // The text of `length` bytes whose address an entry left in this.value,
  // in memory the entry allocated; freed here.
  #handedOut(length) {
    const m = this.module;
    const pointer = m.HEAP32[this.value >> 2] >>> 0;
    try {
      return decoder.decode(m.HEAPU8.subarray(pointer, pointer + length));
    } finally {
      m._free(pointer);
    }
  }

  #names(list) {
    const names = [];
    while (this.module._tervol_column_name(list, names.length, this.text, TEXT_CAPACITY) >= 0) {
      names.push(this.#getText());
    }
    return names;
  }

  #putFigures(figures) {
    if (figures.length !== COMPONENT_COUNT) {
      throw new RangeError(`a gas has ${COMPONENT_COUNT} figures, not ${figures.length}`);
    }
    this.module.HEAPF32.set(figures, this.figures >> 2);
  }

  // `text` with a terminating zero in the module's memory: in the input
  // buffer when it fits (most texts are short figures), else allocated.
  #putText(text) {
    const m = this.module;
    const string = String(text);
    if (string.length * 3 < TEXT_CAPACITY) {
      const { written } = encoder.encodeInto(string, m.HEAPU8.subarray(this.input, this.input + TEXT_CAPACITY));
      m.HEAPU8[this.input + written] = 0;
      return this.input;
    }
    const bytes = encoder.encode(string);
    const pointer = m._malloc(bytes.length + 1);
    m.HEAPU8.set(bytes, pointer);
    m.HEAPU8[pointer + bytes.length] = 0;
    return pointer;
  }

  #releaseText(pointer) {
    if (pointer !== this.input) this.module._free(pointer);
  }

  #getText() {
    const heap = this.module.HEAPU8;
    const end = heap.indexOf(0, this.text);
    return decoder.decode(heap.subarray(this.text, end));
  }
}

// A CSV batch in the module: push(bytes) hands it the next piece of the
// file's bytes (a Uint8Array, cut anywhere), finish() the end; each returns
// { output } with the output bytes of the rows it finished, byte for byte
// what mncalc writes, or { output, error } when the file is refused, with
// mncalc's message. close() releases the batch.
class CsvBatch {
  #module;
  #handle;
  #buffer = 0;
  #capacity = 0;

  constructor(module, unit, normalize, properties) {
    this.#module = module;
    this.#handle = module._tervol_batch_open(unit, normalize ? 1 : 0, properties ? 1 : 0);
  }

  push(bytes) {
    const m = this.#module;
    if (bytes.length > this.#capacity) {
      if (this.#buffer) m._free(this.#buffer);
      this.#capacity = bytes.length;
      this.#buffer = m._malloc(this.#capacity);
    }
    m.HEAPU8.set(bytes, this.#buffer);
    return this.#taken(m._tervol_batch_push(this.#handle, this.#buffer, bytes.length));
  }

  finish() {
    return this.#taken(this.#module._tervol_batch_finish(this.#handle));
  }

  // Rows not blank, calculated, rejected (their total) and unreadable.
  get counts() {
    const m = this.#module;
    const out = m._malloc(4 * 8);
    try {
      m._tervol_batch_counts(this.#handle, out);
      const [rows, calculated, rejected, errors] = new Float64Array(m.HEAPU8.buffer, out, 4);
      return { rows, calculated, rejected, errors };
    } finally {
      m._free(out);
    }
  }

  // { header, rows }: the output's column names and the cells of its first
  // 500 rows that are not blank (the input fields, then the results).
  table() {
    const m = this.#module;
    const lists = this.#lists(this.#bytes(m._tervol_batch_table(this.#handle),
                                          m._tervol_batch_table_size(this.#handle)), true);
    return { header: lists[0] ?? [], rows: lists.slice(1) };
  }

  // "line 4: ..." for each of the first 100 rows that failed.
  problems() {
    const m = this.#module;
    return this.#lists(this.#bytes(m._tervol_batch_problems(this.#handle),
                                   m._tervol_batch_problems_size(this.#handle)), false);
  }

  close() {
    const m = this.#module;
    if (this.#buffer) m._free(this.#buffer);
    this.#buffer = 0;
    m._tervol_batch_close(this.#handle);
    this.#handle = 0;
  }

  #taken(code) {
    const m = this.#module;
    const h = this.#handle;
    const output = this.#bytes(m._tervol_batch_output(h), m._tervol_batch_output_size(h));
    m._tervol_batch_take_output(h);
    if (code === 0) return { output };
    const error = this.#bytes(m._tervol_batch_error(h), m._tervol_batch_error_size(h));
    return { output, error: decoder.decode(error) };
  }

  #bytes(pointer, size) {
    return this.#module.HEAPU8.slice(pointer, pointer + size);
  }

  // Texts, each a 32-bit little-endian length and its bytes; with `counted`
  // lists of them, each after its 32-bit count.
  #lists(bytes, counted) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let at = 0;
    const word = () => {
      const value = view.getUint32(at, true);
      at += 4;
      return value;
    };
    const text = () => {
      const length = word();
      at += length;
      return decoder.decode(bytes.subarray(at - length, at));
    };
    const lists = [];
    while (at < bytes.length) {
      lists.push(counted ? Array.from({ length: word() }, text) : text());
    }
    return lists;
  }
}
