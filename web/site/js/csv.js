// CSV as mncalc reads and writes it. A row ends at a line feed outside
// quotes ("\r\n" too: the carriage return is a blank); blanks (space, tab,
// carriage return) around unquoted fields are trimmed; a doubled quote
// inside quotes is one quote; a line of blanks only is a blank row; a
// byte-order mark before the first row is skipped.

const BLANKS = " \t\r";

// Rows of `text`: { line, shape: "row" | "blank" | "open_quote", fields,
// raw, end } where `raw` is the row's text without its line end `end`
// ("\r\n", "\n", or "" at the end of the text). A byte-order mark stays
// in the first row's raw text.
export function* csvRows(text) {
  const bom = text.startsWith("\uFEFF");
  let i = bom ? 1 : 0;
  let line = 1;
  const n = text.length;
  while (i < n) {
    const start = bom && i === 1 ? 0 : i; // the raw text keeps a byte-order mark
    const firstLine = line;
    const lineEnd = text.indexOf("\n", i);
    const stop = lineEnd < 0 ? n : lineEnd;
    if (/^[ \t\r]*$/.test(text.slice(i, stop))) {
      const cr = text[stop - 1] === "\r" && stop < n;
      yield { line: firstLine, shape: "blank", fields: [], raw: text.slice(i, cr ? stop - 1 : stop),
              end: stop >= n ? "" : cr ? "\r\n" : "\n" };
      i = stop + 1;
      line += 1;
      continue;
    }
    const fields = [];
    let shape = "row";
    for (;;) {
      while (i < n && text[i] !== "\n" && BLANKS.includes(text[i])) ++i;
      let field = "";
      if (text[i] === '"') {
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
          if (c === "\n") ++line;
          field += c;
          ++i;
        }
        if (!closed) {
          shape = "open_quote";
        }
      }
      // Unquoted text, or whatever follows a closing quote, to the separator.
      let stopAt = i;
      while (stopAt < n && text[stopAt] !== "," && text[stopAt] !== "\n") ++stopAt;
      let tailEnd = stopAt;
      while (tailEnd > i && BLANKS.includes(text[tailEnd - 1])) --tailEnd;
      field += text.slice(i, tailEnd);
      i = stopAt;
      fields.push(field);
      if (shape === "open_quote" || i >= n || text[i] === "\n") break;
      ++i; // the comma
    }
    let end = i;
    if (shape === "open_quote") {
      end -= text.endsWith("\r\n") ? 2 : text.endsWith("\n") ? 1 : 0;
    } else if (text[end - 1] === "\r" && text[end] === "\n") {
      end -= 1;
    }
    yield { line: firstLine, shape, fields, raw: text.slice(start, end),
            end: i >= n ? "" : text[i - 1] === "\r" ? "\r\n" : "\n" };
    i += 1; // the line feed
    line += 1;
  }
}

// A field as mncalc writes it: quoted when it holds a comma, a quote or a
// line break, or begins or ends with a blank.
export function csvField(text) {
  const needsQuotes = /[,"\r\n]/.test(text) || /^[ \t]|[ \t]$/.test(text);
  return needsQuotes ? `"${text.replaceAll('"', '""')}"` : text;
}
