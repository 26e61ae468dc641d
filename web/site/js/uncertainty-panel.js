// The "Uncertainty" panel: the Monte Carlo spread of the methane number of
// the gas above (in a Web Worker, with a progress bar) shown as figures and
// a histogram, and the sensitivity of the methane number to each component.
// It follows the gas through the "gas-change" events of page.js.
import { sharedEngine } from "./shared-engine.js";
import { COMPONENTS, formulaOf, slotOrder } from "./components.js";
import { setRows } from "./table-rows.js";

const worker = new Worker(new URL("./uncertainty-worker.js", import.meta.url), { type: "module" });

const $ = (id) => document.getElementById(id);
const BINS = 40; // bars of the histogram at most
const OUTPUTS = ["u-mean", "u-sd", "u-interval", "u-count", "u-changed", "u-invalid"];

let engine = null;
let gas = null; // { figures, unit } of the composition above, or null
let chart = null;
let running = 0; // number of the run whose result is awaited, 0 for none
let runs = 0;
let seedOfRun = 0;

function setError(field, text) {
  $(`${field}-error`).textContent = text;
  if (text) {
    $(field).setAttribute("aria-invalid", "true");
  } else {
    $(field).removeAttribute("aria-invalid");
  }
}

function buildComponentFields() {
  $("u-each").append(...COMPONENTS.map((component) => {
    const cell = document.createElement("div");
    const label = document.createElement("label");
    label.htmlFor = `u-${component.id}`;
    label.textContent = formulaOf(component);
    const spoken = document.createElement("span");
    spoken.className = "visually-hidden";
    spoken.textContent = ` standard uncertainty, percentage points`;
    label.append(spoken);
    const input = document.createElement("input");
    input.type = "text";
    input.id = `u-${component.id}`;
    input.inputMode = "decimal";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.value = "0";
    input.setAttribute("aria-describedby", `u-${component.id}-error`);
    const error = document.createElement("p");
    error.id = `u-${component.id}-error`;
    error.className = "field-error";
    cell.append(label, input, error);
    return cell;
  }));
}

// A standard uncertainty as typed: the value, or null with the field marked.
function readUncertainty(field, name) {
  const text = $(field).value;
  const read = engine.readFigure(text);
  const problem = read.error
    ? `${name}: ${engine.quoted(text.trim())} ${read.error}` : engine.argumentProblem("uncertainty", read.value, name);
  setError(field, problem);
  return problem ? null : read.value;
}

// A whole number in the range of `argument` as typed, or null with the
// field marked.
function readWhole(field, name, argument) {
  const text = $(field).value.trim();
  const problem = /^\d+$/.test(text)
    ? engine.argumentProblem(argument, Number(text), name) : `${name}: ${engine.quoted(text)} is not a whole number`;
  setError(field, problem);
  return problem ? null : Number(text);
}

// The uncertainties (one number or 17 in slot order), samples and seed, or
// null when a field is wrong.
function readInputs() {
  const each = $("u-mode-each").checked;
  $("u-all").disabled = each;
  $("u-each").hidden = !each;
  let uncertainties = null;
  let fine = true;
  if (each) {
    setError("u-all", "");
    const byId = {};
    for (const component of COMPONENTS) {
      byId[component.id] = readUncertainty(`u-${component.id}`, formulaOf(component));
      fine &&= byId[component.id] !== null;
    }
    uncertainties = slotOrder(byId);
  } else {
    for (const component of COMPONENTS) setError(`u-${component.id}`, "");
    uncertainties = readUncertainty("u-all", "The standard uncertainty");
    fine &&= uncertainties !== null;
  }
  const samples = readWhole("u-samples", "The number of samples", "samples");
  const seed = readWhole("u-seed", "The seed", "seed");
  return fine && samples !== null && seed !== null ? { uncertainties, samples, seed } : null;
}

function clearOutputs(message) {
  for (const id of OUTPUTS) $(id).textContent = "";
  $("u-message").textContent = message;
  $("u-progress").value = 0;
  chart?.destroy();
  chart = null;
}

const fixed = (value, decimals) => (Number.isNaN(value) ? "-" : engine.numberText(value, decimals));

// Bars of equal width from the smallest to the largest methane number
// (ascending), at most BINS of them, as { x: middle, y: count }.
function histogram(values) {
  const low = values[0];
  const high = values[values.length - 1];
  const bins = high > low ? Math.min(BINS, Math.max(1, Math.ceil(Math.sqrt(values.length)))) : 1;
  const width = high > low ? (high - low) / bins : 1;
  const counts = new Array(bins).fill(0);
  for (const value of values) {
    counts[Math.min(bins - 1, Math.floor((value - low) / width))] += 1;
  }
  return { width, bars: counts.map((count, i) => ({ x: low + (i + 0.5) * width, y: count })) };
}

function draw(result) {
  chart?.destroy();
  chart = null;
  if (result.methaneNumbers.length === 0) return;
  const { width, bars } = histogram(result.methaneNumbers);
  const top = Math.max(...bars.map((bar) => bar.y));
  const vertical = (x) => [{ x, y: 0 }, { x, y: top }];
  const low = bars[0].x - width;
  const high = bars[bars.length - 1].x + width;
  chart = new window.Chart($("u-chart"), {
    data: {
      datasets: [
        {
          type: "bar",
          label: "Samples",
          data: bars,
          backgroundColor: "#8fb5dd",
          borderColor: "#0b5cad",
          borderWidth: 1,
          barPercentage: 1,
          categoryPercentage: 1,
          grouped: false,
          order: 1, // beneath the lines
        },
        {
          type: "line",
          label: `Mean ${fixed(result.mean, 4)}`,
          data: vertical(result.mean),
          borderColor: "#b3261e",
          borderWidth: 2,
          pointRadius: 0,
        },
        {
          type: "line",
          label: `95 % interval ${fixed(result.p2_5, 4)} to ${fixed(result.p97_5, 4)}`,
          // A bracket: up at both ends, joined along the axis.
          data: [...vertical(result.p2_5).reverse(), ...vertical(result.p97_5)],
          borderColor: "#2e7d32",
          borderWidth: 2,
          borderDash: [4, 3],
          pointRadius: 0,
        },
      ],
    },
    options: {
      animation: false,
      maintainAspectRatio: false,
      parsing: false,
      scales: {
        x: { type: "linear", min: low, max: high, title: { display: true, text: "Methane number" } },
        y: { beginAtZero: true, title: { display: true, text: "Samples" } },
      },
      plugins: {
        tooltip: {
          callbacks: {
            label: (item) => item.datasetIndex === 0
              ? `${fixed(item.raw.x - width / 2, 3)} to ${fixed(item.raw.x + width / 2, 3)}: ${item.raw.y} samples`
              : item.dataset.label,
          },
        },
      },
    },
  });
}

function show(result, seed) {
  $("u-progress").value = 1;
  if (result.error) {
    clearOutputs(`No estimate: ${result.error}.`);
    return;
  }
  $("u-mean").textContent = fixed(result.mean, 4);
  $("u-sd").textContent = fixed(result.standardDeviation, 4);
  $("u-interval").textContent = `${fixed(result.p2_5, 4)} to ${fixed(result.p97_5, 4)}`;
  $("u-count").textContent =
    `${result.samples} (seed ${seed}), ${result.validSamples} with a valid methane number`;
  $("u-changed").textContent = `${engine.numberText(result.statusChangedPercent)} % of the samples`;
  $("u-invalid").textContent = `${engine.numberText(result.invalidPercent)} % of the samples`;
  $("u-message").textContent =
    `The gas itself: ${fixed(result.methaneNumber, 4)}, status ${result.status}. ` +
    "The interval holds the middle 95 % of the valid samples (2.5 % and 97.5 % quantiles).";
  draw(result);
}

function showSensitivity() {
  const rows = [];
  if (gas) {
    const found = engine.sensitivity(gas.figures, gas.unit);
    for (const component of found.components) {
      const known = COMPONENTS.find((c) => c.slot === component.slot);
      const slope = component.defined ? fixed(component.methaneNumberPerPoint, 4) : "-";
      rows.push([formulaOf(known), fixed(component.percent, 3),
        component.statusChanges ? `${slope} (the status changes within the step)` : slope]);
    }
  }
  setRows($("u-sensitivity").tBodies[0], rows);
}

function run() {
  if (!engine) return;
  const inputs = readInputs();
  if (!gas) {
    clearOutputs("The estimate starts from the gas above: type a composition whose Total lies within 99 to 101.");
    return;
  }
  if (!inputs) {
    clearOutputs("Correct the marked field.");
    return;
  }
  running = ++runs;
  seedOfRun = inputs.seed;
  $("u-run").disabled = true;
  clearOutputs(`Drawing ${inputs.samples} samples`);
  worker.postMessage({ figures: gas.figures, unit: gas.unit, ...inputs, id: running });
}

worker.onmessage = ({ data }) => {
  if (data.id !== running) return; // an earlier run, for a gas since changed
  if (data.type === "progress") {
    $("u-progress").value = data.total > 0 ? data.done / data.total : 1;
    $("u-message").textContent = `Drawing: ${data.done} of ${data.total} samples`;
    return;
  }
  running = 0;
  $("u-run").disabled = false;
  show(data.result, seedOfRun);
};
worker.onerror = (event) => {
  running = 0;
  $("u-run").disabled = false;
  clearOutputs(`The estimate stopped: ${event.message}`);
};

document.addEventListener("gas-change", (event) => {
  gas = event.detail;
  if (!engine) return;
  showSensitivity();
  // A result belongs to the gas it was drawn for.
  running = 0;
  $("u-run").disabled = false;
  clearOutputs(gas ? "Estimate the spread of this gas with the button above." :
    "The estimate starts from the gas above: type a composition whose Total lies within 99 to 101.");
});
for (const id of ["u-mode-all", "u-mode-each"]) $(id).addEventListener("change", readInputs);
$("uncertainty").addEventListener("input", readInputs);
$("u-run").addEventListener("click", run);

buildComponentFields();
sharedEngine.then((loaded) => {
  engine = loaded;
  readInputs();
  showSensitivity();
});
