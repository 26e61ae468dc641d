// CSV as mncalc reads and writes it. A line ends at a line feed, a carriage
// return and line feed, or a carriage return alone (old spreadsheet
// exports); outside quotes it ends the row. Blanks (space, tab) around
// fields are trimmed; a doubled quote inside quotes is one quote; a quote
// inside a field that does not start with one is text; a line of blanks only
// is a blank row; a byte-order mark before the first row is skipped. Text
// after a closing quote (other than blanks and quotes, which are dropped)
// spoils the row: the fields before it are kept, the rest of that line is
// left out, and the next line starts afresh.

const BLANKS = " \t";

// Length of the line end at `i` of `text` (2 for "\r\n"), 0 if none.
function lineEndAt(text, i) {
  if (text[i] === "\n") return 1;
  if (text[i] === "\r") return text[i + 1] === "\n" ? 2 : 1;
  return 0;
}

function isLineEnd(c) {
  return c === "\n" || c === "\r";
}

// Rows of `text`: { line, shape: "row" | "blank" | "open_quote" |
// "text_after_quote", fields, raw, end } where `raw` is the row's text
// without its line end `end` ("\r\n", "\n", "\r", or "" at the end of the
// text). A byte-order mark stays in the first row's raw text. A row of the
// shape "text_after_quote" also has `faultColumn` (1 for the first field)
// and `faultLine`.
export function* csvRows(text) {
  const bom = text.startsWith("\uFEFF");
  let i = bom ? 1 : 0;
  let line = 1;
  const n = text.length;
  while (i < n) {
    const start = bom && i === 1 ? 0 : i; // the raw text keeps a byte-order mark
    const firstLine = line;
    let stop = i;
    while (stop < n && !isLineEnd(text[stop])) ++stop;
    if (/^[ \t]*$/.test(text.slice(i, stop))) {
      const endLength = lineEndAt(text, stop);
      yield { line: firstLine, shape: "blank", fields: [], raw: text.slice(i, stop),
              end: text.slice(stop, stop + endLength) };
      i = stop + endLength;
      line += 1;
      continue;
    }
    const fields = [];
    let shape = "row";
    let fault = null;
    for (;;) {
      while (i < n && BLANKS.includes(text[i])) ++i;
      let field = "";
      let quoted = false;
      if (text[i] === '"') {
        quoted = true;
        ++i;
        let closed = false;
        while (i < n) {
          const c = text[i];
          if (c === '"') {
            if (text[i + 1] === '"') {
              field += '"';
              i += 2;
              continue;
            }
            ++i;
            closed = true;
            break;
          }
          const endLength = lineEndAt(text, i);
          if (endLength > 0) {
            field += text.slice(i, i + endLength);
            i += endLength;
            ++line;
            continue;
          }
          field += c;
          ++i;
        }
        if (!closed) {
          shape = "open_quote";
        }
      }
      if (quoted && shape !== "open_quote") {
        // Blanks after the closing quote are trimmed, quotes among them
        // dropped; anything else spoils the row.
        while (i < n && (BLANKS.includes(text[i]) || text[i] === '"')) ++i;
        if (i < n && text[i] !== "," && !isLineEnd(text[i])) {
          shape = "text_after_quote";
          fault = { faultColumn: fields.length + 1, faultLine: line };
          while (i < n && !isLineEnd(text[i])) ++i;
          break;
        }
      } else if (!quoted) {
        // Unquoted text to the separator, its trailing blanks trimmed.
        let stopAt = i;
        while (stopAt < n && text[stopAt] !== "," && !isLineEnd(text[stopAt])) ++stopAt;
        let tailEnd = stopAt;
        while (tailEnd > i && BLANKS.includes(text[tailEnd - 1])) --tailEnd;
        field = text.slice(i, tailEnd);
        i = stopAt;
      }
      fields.push(field);
      if (shape === "open_quote" || i >= n || isLineEnd(text[i])) break;
      ++i; // the comma
    }
    let end = i;
    if (shape === "open_quote") {
      end -= text.endsWith("\r\n") ? 2 : isLineEnd(text[n - 1]) ? 1 : 0;
    }
    const endLength = lineEndAt(text, i);
    yield { line: firstLine, shape, fields, raw: text.slice(start, end),
            end: text.slice(i, i + endLength), ...fault };
    i += endLength;
    line += 1;
  }
}

// A field as mncalc writes it: quoted when it holds a comma, a quote or a
// line break, or begins or ends with a blank.
export function csvField(text) {
  const needsQuotes = /[,"\r\n]/.test(text) || /^[ \t]|[ \t]$/.test(text);
  return needsQuotes ? `"${text.replaceAll('"', '""')}"` : text;
}
