// The WebAssembly module gives the same bits as the native library.
//
//   node bit_identity.mjs SITE_DIR NATIVE_REFERENCE [COUNT] [SEED]
//
// The native reference program generates the gases and writes its results
// (the JSON text of each result, every other value as its bit pattern, and
// the texts the page shows); this test
// runs the same gases through the page's engine and compares. Exit status 0
// when every gas agrees.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { pathToFileURL } from "node:url";
import assert from "node:assert/strict";

const [siteDir, reference, count = "4000", seed = "1"] = process.argv.slice(2);
if (!siteDir || !reference) {
  console.error("usage: node bit_identity.mjs SITE_DIR NATIVE_REFERENCE [COUNT] [SEED]");
  process.exit(2);
}

const { loadEngine, COMPONENT_COUNT, UNITS } = await import(
  pathToFileURL(join(siteDir, "js", "engine.js")).href);
const engine = await loadEngine({ wasmBinary: readFileSync(join(siteDir, "tervol.wasm")) });

// 17 figures in slot order from figures by component name.
function slotOrder(figuresByName) {
  const figures = new Array(COMPONENT_COUNT).fill(0);
  for (const [name, value] of Object.entries(figuresByName)) {
    figures[engine.componentIndex(name)] = value;
  }
  return figures;
}

const lines = execFileSync(reference, [count, seed], { maxBuffer: 1 << 30, encoding: "utf8" })
  .trim().split("\n").map((line) => JSON.parse(line));
const edges = lines.pop(); // number texts at the ends of the range

const floatOf = (bits) => new Float32Array(new Uint32Array([bits]).buffer)[0];
const bitsOf = (value) => new Uint32Array(new Float32Array([value]).buffer)[0];
const figuresOf = (gas) => new Float32Array(new Uint32Array(gas.figures).buffer);

let failures = 0;
function check(what, action) {
  try {
    action();
  } catch (error) {
    if (++failures <= 10) console.error(`FAIL ${what}: ${error.message}`);
  }
}

// One gas at a time: the whole result, and the texts. Every number of the
// result's JSON text is the shortest text of a single-precision value, which
// no other value has: the same text is the same bits in every field.
for (const [i, gas] of lines.entries()) {
  const unit = UNITS[gas.unit];
  check(`gas ${i} (${unit}) result`, () => {
    assert.equal(engine.resultText(figuresOf(gas), unit), gas.result);
  });
  check(`gas ${i} texts`, () => {
    const result = engine.calculate(figuresOf(gas), unit);
    assert.equal(result.mn_display ?? "", gas.display);
    const printed = gas.printed.map(floatOf);
    assert.deepEqual(printed.map((v) => engine.numberText(v)), gas.shortest);
    assert.deepEqual(printed.map((v) => engine.numberText(v, 4)), gas.fixed4);
    assert.deepEqual(gas.typed.map((text) => bitsOf(engine.readFigure(text).value)), gas.read);
    // The shortest text reads back to the same bits.
    assert.deepEqual(gas.shortest.map((text) => bitsOf(engine.readFigure(text).value)),
                     gas.printed);
  });
}

// A gas with nothing to rate: the first remark says that no finite methane
// number came out, in place of status 4's general meaning.
check("remarks of a result without a finite methane number", () => {
  const trace = engine.calculate(slotOrder({ CH4: 1e-6, N2: 78, O2: 22 }), "volume");
  assert.equal(trace.status, 4);
  assert.ok(trace.no_finite_result);
  assert.match(trace.remarks[0], /no finite methane number/);
  assert.doesNotMatch(engine.statusRemarks(4)[0], /no finite/);
  assert.equal(trace.mn, null);
});

// Nothing combustible: the library's status 0, but no methane number
// anywhere on the page, and the library's remark.
check("a gas with nothing combustible has no methane number", () => {
  const remark = "no combustible component: no methane number";
  const inert = slotOrder({ N2: 50, CO2: 50 });
  const one = engine.calculate(inert, "volume");
  assert.equal(one.status, 0);
  assert.deepEqual([one.mn, one.mn_display, one.mn_inert_free], [null, null, null]);
  assert.equal(one.remarks[0], remark);
  const many = engine.calculateMany([...inert, ...slotOrder({ CH4: 100 })], "volume");
  assert.deepEqual(Array.from(many.status), [0, 0]);
  assert.ok(Number.isNaN(many.methaneNumber[0]) && Number.isNaN(many.methaneNumberInertFree[0]));
  assert.ok(!Number.isNaN(many.methaneNumber[1]));
  const methane = { figures: slotOrder({ CH4: 100 }), unit: "volume" };
  const nitrogen = { figures: slotOrder({ N2: 100 }), unit: "volume" };
  const curve = engine.sweep(methane, nitrogen, [0, 100]);
  assert.ok(!Number.isNaN(curve.methaneNumber[0]) && Number.isNaN(curve.methaneNumber[1]));
  const limit = engine.blendLimit(nitrogen, methane, 70);
  assert.equal(limit.kind, "base_below_target");
  assert.ok(Number.isNaN(limit.methaneNumber));
  assert.equal(limit.remarks[0], remark);
  const slopes = engine.sensitivity(inert, "volume");
  assert.ok(Number.isNaN(slopes.methaneNumber));
  assert.equal(slopes.components.length, 0);
});

// The module's refusals: codes apart from every status code, each with its
// own name, and blends of unusable gases refused in the library's words.
check("codes and refusals of the module", () => {
  const named = new Map();
  for (let code = -200; code <= 20; ++code) {
    const name = engine.codeName(code);
    if (name) named.set(name, code);
  }
  assert.ok(named.size >= 9 && [...named.values()].every((code) => code < -100));
  const gas = (figures, unit = "volume") => ({ figures: slotOrder(figures), unit });
  assert.deepEqual(engine.blendLimit(gas({ CH4: 50 }), gas({ H2: 100 }), 70),
                   { error: "the gas's figures add up to 50, not 99 to 101" });
  assert.deepEqual(engine.sweep(gas({ CH4: 100 }), gas({ H2: 10 }, "mass"), [10]),
                   { error: "the admixture's figures add up to 10, not 99 to 101" });
  assert.equal(engine.entryRefusal(slotOrder({ CH4: 100 }), "mol"), "");
});

// Blend limits and a blend curve of every 25th gas, when usable.
const kinds = ["inside", "base_below_target", "never_below_target", "base_meets_target",
  "never_meets_target"];
const limitBits = (found) => ({
  numbers: [bitsOf(found.limitPercent), bitsOf(found.methaneNumber)],
  codes: [kinds.indexOf(found.kind), found.status, found.doubtfulOnTheWay ? 1 : 0, found.calculations],
});
const hydrogen = { figures: slotOrder({ H2: 100 }), unit: "volume" };
const biogas = { figures: engine.biogas(), unit: "volume" };
const blended = lines.filter((gas) => gas.hydrogen_limit);
const kindsMet = new Set();
for (const [i, gas] of blended.entries()) {
  const base = { figures: figuresOf(gas), unit: UNITS[gas.unit] };
  check(`blend of gas ${i}`, () => {
    assert.deepEqual(limitBits(engine.blendLimit(base, hydrogen, 70)), gas.hydrogen_limit);
    assert.deepEqual(limitBits(engine.blendLimit(base, biogas, 90, { raise: true })), gas.biogas_raise);
    const curve = engine.sweep(base, hydrogen, Array.from({ length: 11 }, (_, k) => k * 5));
    assert.deepEqual(Array.from(curve.status, (status, k) => [status, bitsOf(curve.methaneNumber[k])]),
                     gas.hydrogen_sweep);
  });
  kindsMet.add(kinds[gas.hydrogen_limit.codes[0]]).add(kinds[gas.biogas_raise.codes[0]]);
}
console.log(`${blended.length} blends, limit kinds met: ${[...kindsMet].join(" ")}`);

// Sensitivity of every 25th gas and a seeded uncertainty of every 100th,
// when usable: every number as its bits, every sample's methane number.
let analysed = 0;
for (const [i, gas] of lines.entries()) {
  const unit = UNITS[gas.unit];
  if (gas.sensitivity) {
    check(`sensitivity of gas ${i}`, () => {
      const found = engine.sensitivity(figuresOf(gas), unit);
      const flat = [found.status, bitsOf(found.methaneNumber)];
      for (const c of found.components) {
        flat.push(c.slot, bitsOf(c.percent), bitsOf(c.methaneNumberPerPoint), bitsOf(c.stepPercent),
                  c.statusChanges ? 1 : 0, c.defined ? 1 : 0);
      }
      assert.deepEqual(flat, gas.sensitivity);
    });
  }
  if (gas.uncertainty) {
    ++analysed;
    check(`uncertainty of gas ${i}`, () => {
      const u = gas.uncertainty;
      const found = engine.uncertainty(figuresOf(gas), Array.from(u.u, floatOf), unit,
                                       { samples: 200, seed: u.seed });
      assert.deepEqual([found.methaneNumber, found.mean, found.standardDeviation, found.p2_5,
        found.p97_5, found.statusChangedPercent, found.invalidPercent].map(bitsOf), u.numbers);
      assert.deepEqual([found.status, found.validSamples], u.codes);
      assert.deepEqual(Array.from(found.methaneNumbers, bitsOf), u.samples);
    });
  }
}
console.log(`${analysed} seeded uncertainties of 200 samples`);

// Many gases at once, per unit: status, methane numbers and the six property
// columns as the native library gives them.
for (const [u, unit] of UNITS.entries()) {
  const gases = lines.filter((gas) => gas.unit === u);
  const rows = new Float32Array(gases.length * COMPONENT_COUNT);
  gases.forEach((gas, i) => rows.set(figuresOf(gas), i * COMPONENT_COUNT));
  const many = engine.calculateMany(rows, unit, { properties: true });
  const columns = engine.propertyColumns.length;
  check(`calculateMany (${unit}, ${gases.length} gases)`, () => {
    gases.forEach((gas, i) => {
      assert.equal(many.status[i], gas.many[0], `gas ${i} status`);
      assert.equal(bitsOf(many.methaneNumber[i]), gas.many[1], `gas ${i} mn`);
      assert.equal(bitsOf(many.methaneNumberInertFree[i]), gas.many[2], `gas ${i} mn_if`);
      for (let c = 0; c < columns; ++c) {
        assert.equal(bitsOf(many.properties[i * columns + c]), gas.many[3 + c],
                     `gas ${i} property ${c}`);
      }
    });
  });
}

check("number texts at the ends of the range", () => {
  const values = edges.edges.map(floatOf);
  assert.deepEqual(values.map((v) => engine.numberText(v)), edges.shortest);
  assert.deepEqual(values.map((v) => engine.numberText(v, 4)), edges.fixed4);
});

const statuses = new Set(lines.map((gas) => gas.many[0]));
console.log(`${lines.length} gases, status codes met: ${[...statuses].sort((a, b) => a - b).join(" ")}`);
if (failures > 0) {
  console.log(`0 passed, ${failures} failed`);
  process.exit(1);
}
console.log("bit identity: every gas agrees");
