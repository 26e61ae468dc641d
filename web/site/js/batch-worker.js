// Web Worker: calculates a CSV of many gases off the page's thread, with
// progress reports, so that typing never waits for it.
//
// In:  { input (the file or the pasted text), unit, properties }
// Out: { type: "progress", done, total } (bytes) while it runs, then
//      { type: "done", csv, header, rows (the first rows), problems,
//        counts } or { type: "done", error }.
import { loadEngine } from "./engine.js";
import { runBatch } from "./batch.js";

const engine = loadEngine();

self.onmessage = async ({ data }) => {
  try {
    const result = await runBatch(await engine, data.input, {
      unit: data.unit,
      properties: data.properties,
      onProgress: (done, total) => self.postMessage({ type: "progress", done, total }),
    });
    self.postMessage({ type: "done", ...result });
  } catch (error) {
    self.postMessage({ type: "done", error: String(error) });
  }
};
