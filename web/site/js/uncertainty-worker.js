// Web Worker: the Monte Carlo uncertainty estimate off the page's thread,
// with progress reports.
//
// In:  { id, figures, unit, uncertainties, samples, seed }
// Out: { id, type: "progress", done, total } while it runs, then
//      { id, type: "done", result } (see Engine.uncertainty).
import { loadEngine } from "./engine.js";

const PROGRESS_INTERVAL_MS = 50;
const engine = loadEngine();

self.onmessage = async ({ data }) => {
  try {
    let last = 0;
    const result = (await engine).uncertainty(data.figures, data.uncertainties, data.unit, {
      samples: data.samples,
      seed: data.seed,
      onProgress: (done, total) => {
        const now = performance.now();
        if (now - last >= PROGRESS_INTERVAL_MS || done === total) {
          last = now;
          self.postMessage({ id: data.id, type: "progress", done, total });
        }
      },
    });
    self.postMessage({ id: data.id, type: "done", result },
                     result.methaneNumbers ? [result.methaneNumbers.buffer] : []);
  } catch (error) {
    self.postMessage({ id: data.id, type: "done", result: { error: String(error) } });
  }
};
