// Many gases from a CSV file, as mncalc --csv calculates them: the module
// reads the file's bytes piece by piece and writes the output rows exactly
// as mncalc writes them; this side hands it the pieces and reports how far
// it has come.

const PIECE = 1 << 16; // bytes per call of the module, between progress reports
const encoder = new TextEncoder();

// `input` is the file (a Blob), its bytes (a Uint8Array) or a text.
// Returns { csv (a Blob of the output), header, rows, problems, counts } or
// { error } when the file cannot be used. `rows` holds the cells of the
// first rows for a table; `onProgress(done, total)` reports the bytes read.
export async function runBatch(engine, input,
                               { unit = "volume", normalize = false, properties = false,
                                 onProgress } = {}) {
  const bytes = typeof input === "string" ? encoder.encode(input) : input;
  const total = bytes instanceof Blob ? bytes.size : bytes.length;
  const batch = engine.openBatch(unit, { normalize, properties });
  try {
    const parts = [];
    for (let done = 0; ; ) {
      const end = Math.min(done + PIECE, total);
      const piece = bytes instanceof Blob ? new Uint8Array(await bytes.slice(done, end).arrayBuffer())
                                          : bytes.subarray(done, end);
      const step = done < total ? batch.push(piece) : batch.finish();
      if (step.error) return { error: step.error };
      parts.push(step.output);
      if (done === total) break;
      done = end;
      onProgress?.(done, total);
    }
    const { header, rows } = batch.table();
    return { csv: new Blob(parts, { type: "text/csv" }), header, rows,
             problems: batch.problems(), counts: batch.counts };
  } finally {
    batch.close();
  }
}
