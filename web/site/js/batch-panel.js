// The "Many gases" panel: hands the CSV to the Web Worker, shows its
// progress, a table of the first rows and the download of all results.
// An opened file goes to the worker as it is, which reads it chunk by
// chunk; the text box holds only a pasted CSV.
import { setRows } from "./table-rows.js";

const worker = new Worker(new URL("./batch-worker.js", import.meta.url), { type: "module" });

const $ = (id) => document.getElementById(id);
let downloadUrl = null;
// The file opened, until a text is typed or pasted into the box.
let opened = null;

// 95.3 MB, 12.0 kB, 310 bytes.
function size(bytes) {
  if (bytes >= 1e6) return `${(bytes / 1e6).toFixed(1)} MB`;
  if (bytes >= 1e3) return `${(bytes / 1e3).toFixed(1)} kB`;
  return `${bytes} bytes`;
}

// Rows of the table added at a time: a task of the page's thread builds
// and lays out no more than these.
const TABLE_SLICE = 25;
let tableRun = 0;

function showTable(header, rows, rowCount) {
  const head = document.createElement("tr");
  head.append(...header.map((name) => {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = name;
    return th;
  }));
  $("batch-table").tHead.replaceChildren(head);
  const body = $("batch-table").tBodies[0];
  setRows(body, rows.slice(0, TABLE_SLICE));
  const run = ++tableRun;
  const addFrom = (from) => {
    if (run !== tableRun || from >= rows.length) return;
    const part = document.createElement("tbody");
    setRows(part, rows.slice(from, from + TABLE_SLICE));
    body.append(...part.children);
    setTimeout(() => addFrom(from + TABLE_SLICE));
  };
  setTimeout(() => addFrom(TABLE_SLICE));
  return rowCount > rows.length ? ` The table shows the first ${rows.length} rows; the download has all.` : "";
}

function finish(data) {
  $("batch-run").disabled = false;
  const problems = $("batch-problems");
  problems.replaceChildren();
  if (data.error) {
    $("batch-message").textContent = `The CSV cannot be used: ${data.error}.`;
    $("batch-progress").value = 0;
    return;
  }
  $("batch-progress").value = 1;
  const { rows, calculated, rejected, errors } = data.counts;
  const note = showTable(data.header, data.rows, rows);
  $("batch-message").textContent =
    `${rows} rows: ${calculated} calculated, ${rejected} rejected, ${errors} unreadable.${note}`;
  const shown = data.problems.slice(0, 20);
  const lines = shown.map((text) => {
    const li = document.createElement("li");
    li.textContent = text;
    return li;
  });
  const more = rejected + errors - shown.length;
  if (more > 0) {
    const li = document.createElement("li");
    li.textContent = `and ${more} more rows (the download has the reason in each)`;
    lines.push(li);
  }
  problems.append(...lines);
  if (downloadUrl) URL.revokeObjectURL(downloadUrl);
  downloadUrl = URL.createObjectURL(data.csv);
  $("batch-download").href = downloadUrl;
  $("batch-download").hidden = false;
}

worker.onmessage = ({ data }) => {
  if (data.type === "progress") {
    const part = data.total > 0 ? data.done / data.total : 1;
    $("batch-progress").value = part;
    $("batch-message").textContent =
      `Calculating: ${Math.floor(part * 100)} % (${size(data.done)} of ${size(data.total)} read)`;
  } else {
    finish(data);
  }
};
worker.onerror = (event) => {
  $("batch-run").disabled = false;
  $("batch-message").textContent = `The calculation stopped: ${event.message}`;
};

$("batch-file").addEventListener("change", () => {
  opened = $("batch-file").files[0] ?? null;
  $("batch-file-note").textContent = opened ? `${opened.name}, ${size(opened.size)}` : "";
  if (opened) $("batch-text").value = "";
});

$("batch-text").addEventListener("input", () => {
  if (!opened) return;
  opened = null;
  $("batch-file").value = "";
  $("batch-file-note").textContent = "";
});

$("batch-run").addEventListener("click", () => {
  const text = $("batch-text").value;
  if (!opened && text.trim() === "") {
    $("batch-message").textContent = "Open or paste a CSV first.";
    return;
  }
  $("batch-run").disabled = true;
  ++tableRun;
  $("batch-download").hidden = true;
  $("batch-progress").value = 0;
  $("batch-message").textContent = "Calculating";
  worker.postMessage({ input: opened ?? text, unit: $("batch-unit").value,
                       properties: $("batch-properties").checked });
});
