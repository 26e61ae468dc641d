// Many gases from a CSV file, as mncalc --csv calculates them: the module
// reads the file's bytes chunk by chunk and writes the output rows exactly
// as mncalc writes them; this side reads the chunks, hands them over, keeps
// the output and reports how far it has come. Neither the whole input nor
// the whole output is ever held as one string: a chunk of the input at a
// time, and the output as a Blob built from parts.

export const CHUNK = 1 << 20; // bytes read from the file at a time
// Bytes handed to the module at a time, between progress reports (about
// 2,000 rows).
const PIECE = 1 << 16;
// Output kept as arrays until this many bytes, then moved into a Blob: the
// browser keeps a Blob's bytes outside the page's memory.
const OUTPUT_PART = 16 << 20;
const encoder = new TextEncoder();

// `input` is the file (a Blob), its bytes (a Uint8Array) or a text.
// Returns { csv (a Blob of the output), header, rows, problems, counts } or
// { error } when the file cannot be used. `rows` holds the cells of the
// first rows for a table, `problems` the first rows that failed (counts.rejected
// + counts.errors is how many did); `onProgress(done, total)` reports the
// bytes read, first before any is.
export async function runBatch(engine, input,
                               { unit = "volume", normalize = false, properties = false,
                                 onProgress, chunk = CHUNK } = {}) {
  const source = typeof input === "string" ? encoder.encode(input) : input;
  const total = source instanceof Blob ? source.size : source.length;
  const read = (from) => {
    const to = Math.min(from + chunk, total);
    return source instanceof Blob ? source.slice(from, to).arrayBuffer().then((b) => new Uint8Array(b))
                                  : Promise.resolve(source.subarray(from, to));
  };
  const batch = engine.openBatch(unit, { normalize, properties });
  try {
    const blobs = [];
    let parts = [];
    let partBytes = 0;
    const keep = (output) => {
      parts.push(output);
      partBytes += output.length;
      if (partBytes >= OUTPUT_PART) {
        blobs.push(new Blob(parts));
        parts = [];
        partBytes = 0;
      }
    };
    onProgress?.(0, total);
    // The next chunk is read while the module calculates this one.
    let next = total > 0 ? read(0) : null;
    for (let done = 0; done < total; ) {
      const bytes = await next;
      next = done + bytes.length < total ? read(done + bytes.length) : null;
      for (let at = 0; at < bytes.length; at += PIECE) {
        const piece = bytes.subarray(at, at + PIECE);
        const step = batch.push(piece);
        if (step.error) return { error: step.error };
        keep(step.output);
        done += piece.length;
        onProgress?.(done, total);
      }
    }
    const last = batch.finish();
    if (last.error) return { error: last.error };
    keep(last.output);
    const { header, rows } = batch.table();
    return { csv: new Blob([...blobs, ...parts], { type: "text/csv" }), header, rows,
             problems: batch.problems(), counts: batch.counts };
  } finally {
    batch.close();
  }
}
