// The "Many gases" panel: hands the CSV to the Web Worker, shows its
// progress, a table of the first rows and the download of all results.
import { setRows } from "./table-rows.js";

const worker = new Worker(new URL("./batch-worker.js", import.meta.url), { type: "module" });

const $ = (id) => document.getElementById(id);
let downloadUrl = null;
// The file opened and its text as the box shows it: while the box holds
// that text, the file's own bytes are calculated (a byte-order mark and
// all).
let opened = null;

function showTable(header, rows, rowCount) {
  const head = document.createElement("tr");
  head.append(...header.map((name) => {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = name;
    return th;
  }));
  $("batch-table").tHead.replaceChildren(head);
  setRows($("batch-table").tBodies[0], rows);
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
  problems.append(...data.problems.slice(0, 20).map((text) => {
    const li = document.createElement("li");
    li.textContent = text;
    return li;
  }));
  if (downloadUrl) URL.revokeObjectURL(downloadUrl);
  downloadUrl = URL.createObjectURL(data.csv);
  $("batch-download").href = downloadUrl;
  $("batch-download").hidden = false;
}

worker.onmessage = ({ data }) => {
  if (data.type === "progress") {
    const part = data.total > 0 ? data.done / data.total : 1;
    $("batch-progress").value = part;
    $("batch-message").textContent = `Calculating: ${Math.floor(part * 100)} % of the file`;
  } else {
    finish(data);
  }
};
worker.onerror = (event) => {
  $("batch-run").disabled = false;
  $("batch-message").textContent = `The calculation stopped: ${event.message}`;
};

$("batch-file").addEventListener("change", async () => {
  const file = $("batch-file").files[0];
  if (file) {
    const text = await file.text();
    $("batch-text").value = text;
    opened = { file, text: $("batch-text").value };
  }
});

$("batch-run").addEventListener("click", () => {
  const text = $("batch-text").value;
  if (text.trim() === "") {
    $("batch-message").textContent = "Open or paste a CSV first.";
    return;
  }
  $("batch-run").disabled = true;
  $("batch-download").hidden = true;
  $("batch-progress").value = 0;
  $("batch-message").textContent = "Calculating";
  const input = opened && opened.text === text ? opened.file : text;
  worker.postMessage({ input, unit: $("batch-unit").value, properties: $("batch-properties").checked });
});
