// A big CSV through the page's "Many gases" panel against mncalc --jobs 1
// on the same file, in the same run: generated rows of the benchmark gases,
// opened through the file input, calculated and downloaded in Debian's
// Chromium. Reports the rows per second of both and their ratio, the
// longest task on the page's main thread, and the renderer's peak resident
// memory; checks that the download is mncalc's output byte for byte. A
// benchmark, not a test: run it by hand on a quiet machine.
//
//   node web/bench/big_csv.mjs SITE_DIR MNCALC [ROWS]
//
// ROWS defaults to 1000000. The generated file and both outputs live in a
// temporary directory that is removed at the end.
//
// Peak memory is VmHWM of /proc/PID/status, the largest resident set the
// process had, read after the run for every renderer process of this
// browser (the processes with --type=renderer and this run's profile; the
// largest is the page's). The page's Web Worker runs in its
// renderer, so that figure covers the worker's module and buffers too; the
// Blobs that the browser process keeps are not in it.
//
// Besides the wall-clock rates it reports the rates by CPU time (mncalc's
// user and system time; the page's renderer's, from /proc/PID/stat), which
// a machine busy with other work disturbs far less.
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync, openSync, closeSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "../tests/static_server.mjs";

const [siteDir, mncalc, rowsArgument = "1000000"] = process.argv.slice(2);
if (!siteDir || !mncalc) {
  console.error("usage: node big_csv.mjs SITE_DIR MNCALC [ROWS]");
  process.exit(2);
}
const rows = Number(rowsArgument);
const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const work = mkdtempSync(join(tmpdir(), "tervol-big-csv-"));
const input = join(work, "gases.csv");
const seconds = (from) => Number(process.hrtime.bigint() - from) / 1e9;

// The input, written by the generator straight into the file.
{
  const out = openSync(input, "w");
  execFileSync("/usr/bin/python3", [join(root, "mncalc/bench/make_gases.py"),
                                    join(root, "bench/data/gases.csv"), String(rows)],
               { stdio: ["ignore", out, "inherit"] });
  closeSync(out);
}
const inputBytes = statSync(input).size;
console.log(`input: ${rows} rows, ${(inputBytes / 1e6).toFixed(1)} MB`);

// mncalc with one job.
const mncalcOutput = join(work, "mncalc.csv");
let started = process.hrtime.bigint();
const mncalcTimes = join(work, "mncalc.time");
execFileSync("/usr/bin/time", ["-f", "%U %S", "-o", mncalcTimes,
                               mncalc, "--csv", input, "--jobs", "1", "--quiet", "-o", mncalcOutput]);
const mncalcSeconds = seconds(started);
const mncalcCpu = readFileSync(mncalcTimes, "utf8").trim().split(/\s+/).map(Number)
  .reduce((a, b) => a + b, 0);

// CPU seconds (user and system) of each renderer of this run's browser, by pid.
function rendererCpu() {
  const ticks = 100; // clock ticks per second of /proc/PID/stat on Linux
  const found = new Map();
  for (const pid of readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
    try {
      const cmdline = readFileSync(`/proc/${pid}/cmdline`, "utf8").replaceAll("\0", " ") + " ";
      if (!cmdline.includes(" --type=renderer ") || !cmdline.includes(` --user-data-dir=${profile} `)) {
        continue;
      }
      const stat = readFileSync(`/proc/${pid}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      found.set(pid, (Number(fields[11]) + Number(fields[12])) / ticks); // utime, stime
    } catch {
      // gone meanwhile
    }
  }
  return found;
}

// The page.
const { server, url } = await serve(siteDir);
const profile = mkdtempSync(join(tmpdir(), "tervol-big-csv-profile-"));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: "/usr/bin/chromium",
  args: ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  acceptDownloads: true,
  viewport: { width: 1280, height: 1000 },
});
const page = browser.pages()[0] ?? await browser.newPage();
await page.addInitScript(() => {
  window.longTasks = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.longTasks.push([entry.startTime, entry.duration]);
  }).observe({ type: "longtask", buffered: true });
});
await page.goto(url);
await page.waitForSelector("body[data-ready=true]");
const before = await page.evaluate(() => window.longTasks.length);

const cpuBefore = rendererCpu();
started = process.hrtime.bigint();
await page.setInputFiles("#batch-file", input);
// The page is ready to calculate once it names the file (or, as pages that
// copy the file into the text box do, once the box holds it).
await page.waitForFunction(() => document.getElementById("batch-file-note")?.textContent ||
                                  document.getElementById("batch-text").value.length > 0,
                           null, { timeout: 0, polling: 100 });
const openSeconds = seconds(started);
let step = process.hrtime.bigint();
const runAt = await page.evaluate(() => performance.now());
await page.click("#batch-run");
await page.waitForFunction(() => /calculated|cannot be used|stopped/.test(
  document.getElementById("batch-message").textContent), null, { timeout: 0, polling: 100 });
const calculateSeconds = seconds(step);
step = process.hrtime.bigint();
const pageOutput = join(work, "page.csv");
const [download] = await Promise.all([page.waitForEvent("download", { timeout: 0 }),
                                      page.click("#batch-download")]);
await download.saveAs(pageOutput);
const downloadSeconds = seconds(step);
const pageSeconds = seconds(started);
const message = await page.locator("#batch-message").innerText();
const longTasks = (await page.evaluate(() => window.longTasks)).slice(before);
const longest = longTasks.reduce((a, b) => (b[1] > a[1] ? b : a), [runAt, 0]);

const cpuAfter = rendererCpu();
// The CPU seconds that the page's renderer (the one that used the most)
// spent from the opening of the file to the download: its main thread and
// the worker's.
const pageCpu = Math.max(0, ...[...cpuAfter].map(([pid, after]) => after - (cpuBefore.get(pid) ?? 0)));

// Every renderer of this run's browser (their command lines name its
// profile), and its VmHWM.
const renderers = readdirSync("/proc").filter((name) => /^\d+$/.test(name)).flatMap((pid) => {
  try {
    // Chromium rewrites its arguments into one string: the words are looked for in it.
    const cmdline = readFileSync(`/proc/${pid}/cmdline`, "utf8").replaceAll("\0", " ") + " ";
    if (!cmdline.includes(" --type=renderer ") || !cmdline.includes(` --user-data-dir=${profile} `)) {
      return [];
    }
    const status = readFileSync(`/proc/${pid}/status`, "utf8");
    return [{ pid, peakMB: Number(/VmHWM:\s+(\d+) kB/.exec(status)[1]) / 1024 }];
  } catch {
    return []; // gone meanwhile
  }
}).sort((a, b) => b.peakMB - a.peakMB);

await browser.close();
server.close();

let same = false;
try {
  execFileSync("cmp", ["-s", mncalcOutput, pageOutput]);
  same = true;
} catch {
  same = false;
}
const outputBytes = statSync(mncalcOutput).size;
rmSync(work, { recursive: true, force: true });
rmSync(profile, { recursive: true, force: true });

const mncalcRate = rows / mncalcSeconds;
const pageRate = rows / pageSeconds;
console.log(`output: ${(outputBytes / 1e6).toFixed(1)} MB; the page's download is mncalc's byte ` +
            `for byte: ${same ? "yes" : "NO"}`);
console.log(`page says: ${message.split(".")[0]}`);
console.log(`mncalc --jobs 1: ${mncalcSeconds.toFixed(2)} s, ${Math.round(mncalcRate)} rows/s`);
console.log(`page, end to end: ${pageSeconds.toFixed(2)} s, ${Math.round(pageRate)} rows/s ` +
            `(open ${openSeconds.toFixed(2)} s, calculate ${calculateSeconds.toFixed(2)} s, ` +
            `download ${downloadSeconds.toFixed(2)} s)`);
console.log(`page / mncalc: ${(pageRate / mncalcRate).toFixed(2)} (target at least 0.5)`);
// CPU time is what a busy machine disturbs least: it leaves out the time
// that either waited for a core.
console.log(`CPU time: mncalc ${mncalcCpu.toFixed(2)} s, ${Math.round(rows / mncalcCpu)} rows/s; ` +
            `page's renderer ${pageCpu.toFixed(2)} s, ${Math.round(rows / pageCpu)} rows/s; ` +
            `page / mncalc ${(mncalcCpu / pageCpu).toFixed(2)}`);
console.log(`longest main-thread task: ${Math.round(longest[1])} ms, ` +
            `${((longest[0] - runAt) / 1000).toFixed(2)} s after "Calculate all" was clicked ` +
            `(${longTasks.length} tasks over 50 ms; target under 200 ms)`);
console.log(`renderer peak resident memory (VmHWM): ${renderers.map((r) =>
  `${r.peakMB.toFixed(0)} MB (pid ${r.pid})`).join(", ") || "no renderer found"} ` +
            `(target under 400 MB)`);
process.exit(same ? 0 : 1);
