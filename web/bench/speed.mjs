// Speed of the page's calculation against the native library: time per
// calculation of the benchmark gases in Chromium (the WebAssembly module)
// and natively, in alternating rounds; medians and their ratio. A
// benchmark, not a test: run it by hand on a quiet machine.
//
//   node web/bench/speed.mjs build/wasm/site build/wasm/web/native/web/web_native_speed \
//        bench/data/gases.csv [ROUNDS]
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../tests/static_server.mjs";

const [siteDir, nativeSpeed, gasesCsv, rounds = "7"] = process.argv.slice(2);
if (!siteDir || !nativeSpeed || !gasesCsv) {
  console.error("usage: node speed.mjs SITE_DIR NATIVE_SPEED GASES_CSV [ROUNDS]");
  process.exit(2);
}
const REPEATS = 300;
const rows = readFileSync(gasesCsv, "utf8").trim().split("\n").slice(1)
  .map((line) => line.split(",").slice(1, 18).map(Number));

const { server, url } = await serve(siteDir);
const profile = mkdtempSync(join(tmpdir(), "tervol-speed-"));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
const page = await browser.newPage();
await page.goto(url);
await page.waitForSelector("body[data-ready=true]");

// One round first that is not counted: the browser compiles the module's
// hot functions again with its optimising compiler while it runs.
const timeInPage = () => page.evaluate(async ({ rows, repeats }) => {
  const { sharedEngine } = await import("./js/shared-engine.js");
  const engine = await sharedEngine;
  const input = new Float32Array(rows.length * 17 * repeats);
  for (let r = 0; r < repeats; ++r) rows.forEach((row, i) => input.set(row, (r * rows.length + i) * 17));
  const start = performance.now();
  engine.calculateMany(input, "volume");
  return ((performance.now() - start) * 1e6) / (rows.length * repeats);
}, { rows, repeats: REPEATS });
await timeInPage();

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const web = [];
const native = [];
for (let round = 0; round < Number(rounds); ++round) {
  web.push(await timeInPage());
  native.push(Number(execFileSync(nativeSpeed, [gasesCsv, String(REPEATS)], { encoding: "utf8" })
    .split(" ")[0]));
}
await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(`${rows.length} gases x ${REPEATS}, ${rounds} alternating rounds`);
console.log(`Chromium (WebAssembly): median ${median(web).toFixed(0)} ns per calculation` +
            ` (rounds: ${web.map((v) => v.toFixed(0)).join(" ")})`);
console.log(`native:                 median ${median(native).toFixed(0)} ns per calculation` +
            ` (rounds: ${native.map((v) => v.toFixed(0)).join(" ")})`);
console.log(`ratio: ${(median(web) / median(native)).toFixed(2)}`);
