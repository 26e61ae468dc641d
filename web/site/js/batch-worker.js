// Web Worker: calculates a CSV of many gases off the page's thread, with
// progress reports, so that typing never waits for it.
//
// In:  { text, unit, properties }
// Out: { type: "progress", phase, done, total } while it runs, then
//      { type: "done", csv, header, rows (the first TABLE_ROWS), rowCount,
//        problems, counts } or { type: "done", error }.
import { loadEngine } from "./engine.js";
import { runBatch } from "./batch.js";

const TABLE_ROWS = 500;
const engine = loadEngine();

self.onmessage = async ({ data }) => {
  try {
    const result = runBatch(await engine, data.text, {
      unit: data.unit,
      properties: data.properties,
      onProgress: (phase, done, total) => self.postMessage({ type: "progress", phase, done, total }),
    });
    if (result.error) {
      self.postMessage({ type: "done", error: result.error });
      return;
    }
    self.postMessage({ type: "done", ...result, rows: result.rows.slice(0, TABLE_ROWS),
                       rowCount: result.rows.length });
  } catch (error) {
    self.postMessage({ type: "done", error: String(error) });
  }
};
