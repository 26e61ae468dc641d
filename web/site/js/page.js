// The calculator page: the composition form, its Total, the result, and the
// composition kept in the page's address so that a result can be shared.
import { UNITS } from "./engine.js";
import { sharedEngine } from "./shared-engine.js";
import { COMPONENTS, formulaOf, slotOrder } from "./components.js";
import { setRows as setTableRows } from "./table-rows.js";

const form = document.getElementById("composition");
const unitSelect = document.getElementById("unit");
const totalOutput = document.getElementById("total");
const totalMessage = document.getElementById("total-message");
const linkMessage = document.getElementById("link-message");

let engine = null;

function buildRows() {
  const rows = document.getElementById("component-rows");
  for (const component of COMPONENTS) {
    const row = document.createElement("div");
    row.className = "component-row";
    const label = document.createElement("label");
    label.htmlFor = component.id;
    // The dialog's label as it shows; a plain name for screen readers.
    const shown = document.createElement("span");
    shown.setAttribute("aria-hidden", "true");
    shown.textContent = component.label;
    const spoken = document.createElement("span");
    spoken.className = "visually-hidden";
    spoken.textContent = `${formulaOf(component)}, ${component.name}, percent`;
    label.append(shown, spoken);
    const input = document.createElement("input");
    input.id = component.id;
    input.name = component.id;
    input.type = "text";
    input.inputMode = "decimal";
    input.autocomplete = "off";
    input.spellcheck = false;
    input.setAttribute("aria-describedby", `${component.id}-error`);
    const error = document.createElement("p");
    error.id = `${component.id}-error`;
    error.className = "field-error";
    row.append(label, input, error);
    rows.append(row);
  }
}

function fieldOf(component) {
  return document.getElementById(component.id);
}

// Figures of every field in slot order, with the problems found.
function readForm() {
  const byId = {};
  let problems = 0;
  for (const component of COMPONENTS) {
    const field = fieldOf(component);
    const read = engine.readComponentFigure(field.value);
    const error = document.getElementById(`${component.id}-error`);
    if (read.error) {
      ++problems;
      field.setAttribute("aria-invalid", "true");
      error.textContent = `${formulaOf(component)}: ${engine.quoted(field.value.trim())} ${read.error}`;
      byId[component.id] = 0;
    } else {
      field.removeAttribute("aria-invalid");
      error.textContent = "";
      byId[component.id] = read.value;
    }
  }
  return { figures: slotOrder(byId), problems };
}

function setRows(tbody, rows) {
  setTableRows(tbody, rows, { rowHeaders: true });
}

function clearResult() {
  for (const id of ["mn", "mn-precise", "mn-inert-free"]) {
    document.getElementById(id).textContent = "";
  }
  document.getElementById("status").replaceChildren();
  document.getElementById("result-summary").textContent = "";
  setRows(document.querySelector("#groups tbody"), []);
  setRows(document.querySelector("#properties tbody"), []);
  document.getElementById("converted").hidden = true;
}

function showResult(result) {
  // null: the gas has no methane number (nothing combustible, or none finite).
  const text = (value, decimals) => (value === null ? "-" : engine.numberText(value, decimals));
  document.getElementById("mn").textContent = result.mn_display || "-";
  // Without a methane number the "-" stands alone, without "(-)" beside it.
  document.getElementById("mn-precise").textContent = result.mn === null ? "" : text(result.mn, 4);
  document.getElementById("mn-inert-free").textContent = text(result.mn_inert_free, 4);

  const status = document.getElementById("status");
  status.replaceChildren(...result.remarks.map((remark, i) => {
    const p = document.createElement("p");
    if (i === 0) {
      const code = document.createElement("span");
      code.className = "code";
      code.textContent = `${result.status}`;
      p.append(code, `: ${remark}`);
    } else {
      p.textContent = remark;
    }
    return p;
  }));

  setRows(document.querySelector("#groups tbody"), result.groups.map((g) => [
    `${g.group}${g.extrapolated ? " (extrapolated)" : ""}`, text(g.share, 3), text(g.mn, 4),
  ]));
  // The six properties of the CSV columns, labelled as mncalc's text report
  // labels them (m3 shown as m³).
  const properties = engine.propertyFields.filter((f) => engine.propertyColumns.includes(f.key));
  setRows(document.querySelector("#properties tbody"), properties.map((field) => {
    const unit = [field.unit, field.conditions].filter(Boolean).join(" ").replace(/m3\b/g, "m³");
    return [field.label, `${text(result.properties[field.key])}${unit ? ` ${unit}` : ""}`];
  }));

  const converted = document.getElementById("converted");
  converted.hidden = result.unit === "volume";
  if (!converted.hidden) {
    // Volume percent by formula, in slot order.
    const composition = Object.values(result.composition);
    setRows(converted.querySelector("tbody"), COMPONENTS
      .filter((c) => composition[c.slot - 1] !== 0)
      .map((c) => [formulaOf(c), text(composition[c.slot - 1])]));
  }
  document.getElementById("result-summary").textContent =
    `Methane number ${result.mn === null ? "none" : `${result.mn_display || "none"} (${text(result.mn, 4)})`}. ` +
    `Status ${result.status}: ${result.remarks.join("; ")}`;
}

// Recalculates from the form; the result shows while the Total lies
// within 99 to 101. Tells the panels that start from this gas.
function update() {
  const { figures, problems } = readForm();
  const total = engine.total(figures);
  totalOutput.textContent = engine.numberText(total, 3);
  totalMessage.classList.remove("problem");
  keepInAddress();
  const result = problems === 0 && total !== 0 ? engine.calculate(figures, unitSelect.value) : null;
  if (problems > 0) {
    totalMessage.textContent = "No result while a field holds no number: see the marked field.";
  } else if (total === 0) {
    totalMessage.textContent = "Type the composition: its figures must add up to 99 to 101.";
  } else if (!result.accepted) {
    totalMessage.textContent =
      `No result: the figures ${engine.entryRefusal(figures, unitSelect.value)}. ` +
      "Apportion to 100 scales them.";
  } else {
    totalMessage.textContent = "";
  }
  const shown = result?.accepted ? result : null;
  totalMessage.classList.toggle("problem", !shown && (total !== 0 || problems > 0));
  if (shown) {
    showResult(shown);
  } else {
    clearResult();
  }
  document.dispatchEvent(new CustomEvent("gas-change", {
    detail: shown ? { figures, unit: unitSelect.value } : null,
  }));
}

// The composition in the address: component ids with their figures,
// nonzero ones only, and the unit.
function keepInAddress() {
  const params = new URLSearchParams();
  for (const component of COMPONENTS) {
    const text = fieldOf(component).value.trim();
    const read = engine.readComponentFigure(text);
    if (text !== "" && (read.error || read.value !== 0)) {
      params.set(component.id, text);
    }
  }
  params.set("unit", unitSelect.value);
  history.replaceState(null, "", `${location.pathname}?${params}`);
}

// The address's keys are component names as mncalc reads them (any letter
// case, C6+ or CxHy; the page writes C6plus, which it reads too) and "unit".
function fillFromAddress() {
  const params = new URLSearchParams(location.search);
  const problems = [];
  const seen = new Set();
  for (const [key, value] of params) {
    const byId = COMPONENTS.find((c) => c.id === key);
    const slot = byId ? byId.slot - 1 : engine.componentIndex(key);
    const component = COMPONENTS.find((c) => c.slot === slot + 1);
    const what = component ? component.formula : key.toLowerCase();
    if (seen.has(what)) {
      problems.push(`${engine.quoted(key)} is repeated; its first value is kept`);
      continue;
    }
    seen.add(what);
    if (component) {
      fieldOf(component).value = value;
    } else if (key === "unit") {
      if (UNITS.includes(value)) {
        unitSelect.value = value;
      } else {
        problems.push(`the unit ${engine.quoted(value)} is unknown (volume, mol or mass)`);
      }
    } else {
      problems.push(`${engine.quoted(key)} is no component (${engine.validComponentNames()})`);
    }
  }
  if (problems.length > 0) {
    linkMessage.hidden = false;
    linkMessage.textContent = `The link was read without the parts it cannot use: ${problems.join("; ")}.`;
  }
}

function apportion() {
  const { figures, problems } = readForm();
  if (problems > 0) {
    return update();
  }
  const apportioned = engine.apportionTo100(figures);
  if (apportioned === null) {
    totalMessage.textContent = "Nothing to apportion: the Total must be above 0.";
    totalMessage.classList.add("problem");
    return;
  }
  for (const component of COMPONENTS) {
    const field = fieldOf(component);
    const value = apportioned[component.slot - 1];
    if (field.value.trim() !== "" || value !== 0) {
      field.value = engine.numberText(value);
    }
  }
  update();
}

async function start() {
  try {
    engine = await sharedEngine;
  } catch (error) {
    totalMessage.textContent = `The calculation could not be loaded: ${error}`;
    totalMessage.classList.add("problem");
    return;
  }
  buildRows();
  fillFromAddress();
  form.addEventListener("input", update);
  unitSelect.addEventListener("change", update);
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    update();
  });
  document.getElementById("apportion").addEventListener("click", apportion);
  document.getElementById("clear").addEventListener("click", () => {
    for (const component of COMPONENTS) fieldOf(component).value = "";
    update();
    fieldOf(COMPONENTS[0]).focus();
  });
  update();
  document.body.dataset.ready = "true";
}

start();
