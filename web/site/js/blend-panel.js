// The "Blending" panel: the blend limit of the gas above with an admixture,
// and a chart of the methane number along the blend. It follows the gas
// (the "gas-change" events of page.js) and its own inputs.
import { sharedEngine } from "./shared-engine.js";
import { setRows } from "./table-rows.js";

const $ = (id) => document.getElementById(id);
const POINTS = 121; // points of the curve, 0 to the end of the range

let engine = null;
let gas = null; // { figures, unit } of the composition above, or null
let chart = null;

function setError(id, text) {
  $(id).textContent = text;
  const field = $(id.replace(/-error$/, ""));
  if (text) {
    field.setAttribute("aria-invalid", "true");
  } else {
    field.removeAttribute("aria-invalid");
  }
}

// NAME=VALUE pairs as mncalc reads them, separated by blanks or commas.
function readOwn(text) {
  const read = engine.readComponentArguments(text);
  if (read.error) return { error: read.error };
  if (read.count === 0) return { error: "name the admixture's components, e.g. CH4=60 CO2=40" };
  return { figures: read.figures };
}

// The admixture as { figures, unit, name } or { error }.
function admixture() {
  const choice = $("blend-admixture").value;
  $("blend-own").disabled = choice !== "own";
  if (choice === "biogas") {
    return { figures: engine.biogas(), unit: "volume", name: "biogas" };
  }
  if (choice === "own") {
    const own = readOwn($("blend-own").value);
    // The own admixture is in the unit of the gas, as in mncalc blend --with.
    return own.error ? own : { figures: own.figures, unit: gas?.unit ?? "volume", name: "admixture" };
  }
  const figures = new Array(17).fill(0);
  figures[engine.componentIndex(choice)] = 100;
  return { figures, unit: "volume", name: $("blend-admixture").selectedOptions[0].text.toLowerCase() };
}

function clearOutputs(message) {
  for (const id of ["blend-limit", "blend-mn"]) $(id).textContent = "";
  $("blend-status").textContent = "";
  $("blend-message").textContent = message;
  $("blend-points").querySelector("tbody").replaceChildren();
  chart?.destroy();
  chart = null;
}

// The end of the chart's range: past the limit, or the usual 0 to 30 %.
function rangeEnd(limit) {
  if (limit.kind === "inside") {
    return Math.min(100, Math.max(10, Math.ceil((limit.limitPercent * 1.5) / 5) * 5));
  }
  return limit.kind.startsWith("never") ? 100 : 30;
}

function draw(limit, curve, percents, target, name) {
  const doubtful = (status) => status >= 2;
  // Plotted: blends with a methane number, status 4 (no valid one) left out.
  const hasNumber = (i) => !Number.isNaN(curve.methaneNumber[i]) && curve.status[i] % 10 !== 4;
  const points = [];
  percents.forEach((x, i) => {
    if (hasNumber(i)) {
      points.push({ x, y: curve.methaneNumber[i], status: curve.status[i] });
    }
  });
  const ys = points.map((p) => p.y).concat([target, limit.methaneNumber])
    .filter((y) => !Number.isNaN(y));
  const low = Math.floor(Math.min(...ys) - 2);
  const high = Math.ceil(Math.max(...ys) + 2);
  const end = percents[percents.length - 1];
  const blue = "#0b5cad";
  const orange = "#d9730d";
  const limitText = `Limit ${engine.numberText(limit.limitPercent, 3)} %`;
  chart?.destroy();
  chart = new window.Chart($("blend-chart"), {
    type: "scatter",
    data: {
      datasets: [
        {
          label: "Methane number",
          data: points,
          showLine: true,
          borderColor: blue,
          borderWidth: 2,
          pointStyle: points.map((p) => (doubtful(p.status) ? "triangle" : "circle")),
          pointRadius: points.map((p) => (doubtful(p.status) ? 5 : 2)),
          pointBackgroundColor: points.map((p) => (doubtful(p.status) ? orange : blue)),
          pointBorderColor: points.map((p) => (doubtful(p.status) ? orange : blue)),
        },
        {
          label: "Doubtful (status 2 or more)",
          data: [],
          pointStyle: "triangle",
          pointRadius: 5,
          backgroundColor: orange,
          borderColor: orange,
        },
        {
          label: `Target ${engine.numberText(target)}`,
          data: [{ x: 0, y: target }, { x: end, y: target }],
          showLine: true,
          borderColor: "#b3261e",
          borderDash: [6, 4],
          pointRadius: 0,
        },
        {
          label: limitText,
          data: [{ x: limit.limitPercent, y: low }, { x: limit.limitPercent, y: high }],
          showLine: true,
          borderColor: "#2e7d32",
          borderWidth: 2,
          borderDash: [3, 3],
          pointRadius: 0,
        },
      ],
    },
    options: {
      animation: false,
      maintainAspectRatio: false,
      scales: {
        x: { min: 0, max: end, title: { display: true, text: `Admixture of ${name} [${engine.blendShareUnit()}]` } },
        y: { min: low, max: high, title: { display: true, text: "Methane number" } },
      },
      plugins: {
        legend: { labels: { usePointStyle: true } },
        tooltip: {
          callbacks: {
            label: (item) => item.datasetIndex === 0
              ? `${engine.numberText(item.raw.x)} %: ${engine.numberText(item.raw.y, 4)} (status ${item.raw.status})`
              : item.dataset.label,
          },
        },
      },
    },
  });
  setRows($("blend-points").querySelector("tbody"), percents.map((x, i) => [
    engine.numberText(x, 3),
    hasNumber(i) ? engine.numberText(curve.methaneNumber[i], 4) : "-",
    String(curve.status[i])]));
}

function run() {
  if (!engine) return;
  const mixed = admixture();
  setError("blend-own-error", mixed.error ?? "");
  const targetText = $("blend-target").value;
  const target = targetText.trim() === ""
    ? { error: "is empty: type the methane number to meet" }
    : engine.readFigure(targetText);
  setError("blend-target-error", target.error ? `The target ${engine.quoted(targetText.trim())} ${target.error}` : "");
  if (!gas) {
    clearOutputs("The blend starts from the gas above: type a composition whose Total lies within 99 to 101.");
    return;
  }
  if (mixed.error || target.error) {
    clearOutputs("Correct the marked field.");
    return;
  }
  const raise = $("blend-question").value === "raise";
  const limit = engine.blendLimit(gas, mixed, target.value, { raise });
  if (limit.error) {
    clearOutputs(`No blend: ${limit.error}.`);
    return;
  }
  $("blend-limit").textContent = `${engine.numberText(limit.limitPercent, 3)} volume %`;
  $("blend-mn").textContent =
    Number.isNaN(limit.methaneNumber) ? "-" : engine.numberText(limit.methaneNumber, 4);
  $("blend-status").textContent = `${limit.status}: ${limit.remarks.join("; ")}`;
  // The library's notes, each shown as a sentence.
  const sentence = (note) => (note ? `${note[0].toUpperCase()}${note.slice(1)}.` : "");
  const notes = [sentence(limit.note)];
  if (limit.doubtfulOnTheWay) {
    notes.push(sentence(engine.doubtfulOnTheWayNote()));
  }
  notes.push(`${limit.calculations} calculations.`);
  $("blend-message").textContent = notes.filter((note) => note).join(" ");

  const end = rangeEnd(limit);
  const percents = Array.from({ length: POINTS }, (_, i) => Math.fround((end * i) / (POINTS - 1)));
  const curve = engine.sweep(gas, mixed, percents);
  draw(limit, curve, percents, target.value, mixed.name);
}

document.addEventListener("gas-change", (event) => {
  gas = event.detail;
  run();
});
for (const id of ["blend-admixture", "blend-question"]) $(id).addEventListener("change", run);
for (const id of ["blend-own", "blend-target"]) $(id).addEventListener("input", run);
$("blend-run").addEventListener("click", run);

sharedEngine.then((loaded) => {
  engine = loaded;
  run();
});
