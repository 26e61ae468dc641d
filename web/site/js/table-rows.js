// Fills a table body with rows of cell texts; with { rowHeaders: true } the
// first cell of each row is the row's header.
export function setRows(tbody, rows, { rowHeaders = false } = {}) {
  tbody.replaceChildren(...rows.map((cells) => {
    const tr = document.createElement("tr");
    cells.forEach((cell, i) => {
      const header = rowHeaders && i === 0;
      const td = document.createElement(header ? "th" : "td");
      if (header) td.scope = "row";
      td.textContent = cell;
      tr.append(td);
    });
    return tr;
  }));
}
