// The page in a real browser: Debian's Chromium driven by playwright-core.
//
//   node chromium.mjs SITE_DIR SCREENSHOT_DIR
//
// Types compositions as a person would, checks what the page shows, and
// saves screenshots. Exit status 0 when every check passes.
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { serve } from "./static_server.mjs";

const [siteDir, screenshotDir] = process.argv.slice(2);
if (!siteDir || !screenshotDir) {
  console.error("usage: node chromium.mjs SITE_DIR SCREENSHOT_DIR");
  process.exit(2);
}
mkdirSync(screenshotDir, { recursive: true });

const CHROMIUM_FLAGS = [
  "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync",
];

const { server, url } = await serve(siteDir);
const profile = mkdtempSync(join(tmpdir(), "tervol-chromium-"));
const browser = await chromium.launchPersistentContext(profile, {
  executablePath: "/usr/bin/chromium",
  args: CHROMIUM_FLAGS,
  viewport: { width: 1280, height: 1000 },
});

const problems = [];
let passed = 0;
let failed = 0;

async function openPage(address = url) {
  const page = await browser.newPage();
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("requestfailed", (request) => problems.push(`request failed: ${request.url()}`));
  await page.goto(address);
  await page.waitForSelector("body[data-ready=true]");
  return page;
}

async function check(name, action) {
  try {
    await action();
    ++passed;
    console.log(`ok ${name}`);
  } catch (error) {
    ++failed;
    console.log(`FAIL ${name}: ${error.message}`);
  }
}

const text = (page, selector) => page.locator(selector).innerText();

let page = await openPage();

await check("90 % CH4 and 10 % C2H6 give 80 (79.6164)", async () => {
  await page.click("#CH4");
  await page.keyboard.type("90");
  await page.click("#C2H6");
  await page.keyboard.type("10");
  assert.equal(await text(page, "#mn"), "80");
  assert.equal(await text(page, "#mn-precise"), "79.6164");
  assert.equal(await text(page, "#total"), "100.000");
  assert.match(await text(page, "#status"), /^0: valid methane number/);
  assert.equal(await page.locator("#groups tbody tr").count(), 2);
});

await check("a gas with nothing combustible shows no methane number", async () => {
  const inert = await openPage(`${url}?N2=50&CO2=50&unit=volume`);
  assert.equal(await text(inert, "#mn"), "-");
  assert.equal(await text(inert, "#mn-precise"), "");
  assert.match(await text(inert, "#result-summary"), /^Methane number none\. Status 0: no combustible/);
  assert.equal(await text(inert, "#mn-inert-free"), "-");
  assert.match(await text(inert, "#status"), /^0: no combustible component: no methane number/);
  assert.notEqual(await text(inert, "#properties"), "");
  assert.equal(await text(inert, "#blend-mn"), "-");
  await inert.screenshot({ path: join(screenshotDir, "nothing-combustible.png"), fullPage: true });
  await inert.close();
});

await check("mass percent converts before the calculation", async () => {
  await page.selectOption("#unit", "mass");
  // mncalc CH4=90 C2H6=10 --unit mass: 87 (86.9024)
  assert.equal(await text(page, "#mn"), "87");
  assert.equal(await text(page, "#mn-precise"), "86.9024");
  assert.match(await text(page, "#converted"), /Volume percent as calculated/);
});

await check("the address keeps the composition", async () => {
  const address = new URL(page.url());
  assert.equal(address.searchParams.get("CH4"), "90");
  assert.equal(address.searchParams.get("C2H6"), "10");
  assert.equal(address.searchParams.get("unit"), "mass");
  assert.equal(address.searchParams.has("N2"), false);
  const shared = await openPage(page.url());
  assert.equal(await shared.inputValue("#CH4"), "90");
  assert.equal(await shared.inputValue("#unit"), "mass");
  assert.equal(await text(shared, "#mn-precise"), "86.9024");
  await shared.close();
});

await check("a Total outside 99 to 101 clears the result and says why; apportion scales", async () => {
  await page.selectOption("#unit", "volume");
  await page.click("#N2");
  await page.keyboard.type("5");
  assert.equal(await text(page, "#total"), "105.000");
  assert.equal(await text(page, "#mn"), "");
  assert.match(await text(page, "#total-message"), /add up to 105, not 99 to 101/);
  await page.click("#apportion");
  assert.equal(await text(page, "#total"), "100.000");
  assert.equal(await page.inputValue("#CH4"), "85.71429");
  assert.notEqual(await text(page, "#mn"), "");
});

await check("an unreadable figure is marked next to its field", async () => {
  await page.fill("#N2", "");
  await page.click("#CO2");
  await page.keyboard.type("1,5");
  assert.equal(await page.getAttribute("#CO2", "aria-invalid"), "true");
  assert.match(await text(page, "#CO2-error"), /CO2: '1,5' is not a number/);
  assert.equal(await text(page, "#mn"), "");
  await page.fill("#CO2", "-1");
  await page.locator("#CO2").dispatchEvent("input");
  assert.match(await text(page, "#CO2-error"), /CO2: '-1' is negative: figures are percentages/);
  assert.equal(await text(page, "#mn"), "");
  // Invisible characters show in the message, long values are cut.
  await page.fill("#CO2", "1\u00a05");
  await page.locator("#CO2").dispatchEvent("input");
  assert.match(await text(page, "#CO2-error"), /^CO2: '1\\u00a05' is not a number/);
  await page.fill("#CO2", "9".repeat(80) + "x");
  await page.locator("#CO2").dispatchEvent("input");
  assert.match(await text(page, "#CO2-error"), new RegExp(`^CO2: '${"9".repeat(60)}\u2026' is not a number`));
  await page.fill("#CO2", "");
  await page.locator("#CO2").dispatchEvent("input");
  assert.equal(await page.getAttribute("#CO2", "aria-invalid"), null);
});

await check("the focus follows the layout; every field has a label", async () => {
  await page.focus("#unit");
  const order = [];
  for (let i = 0; i < 21; ++i) {
    await page.keyboard.press("Tab");
    order.push(await page.evaluate(() => document.activeElement.id));
  }
  assert.deepEqual(order.slice(0, 4), ["CO2", "N2", "O2", "H2"]);
  assert.deepEqual(order.slice(16, 20), ["H2O", "apportion", "calculate", "clear"]);
  const unlabelled = await page.evaluate(() =>
    [...document.querySelectorAll("input, select")]
      .filter((field) => field.labels.length === 0).map((field) => field.id));
  assert.deepEqual(unlabelled, []);
});

await check("a link names components as mncalc does and says what it cannot use", async () => {
  const linked = await openPage(`${url}?ch4=100&XY=3&CH4=5`);
  const message = await text(linked, "#link-message");
  assert.match(message, /'XY' is no component/);
  assert.match(message, /'CH4' is repeated/);
  assert.equal(await text(linked, "#mn-precise"), "99.1865"); // pure methane
  await linked.close();
  const higher = await openPage(`${url}?CH4=90&${encodeURIComponent("C6+")}=10&cxhy=1`);
  assert.equal(await higher.inputValue("#C6plus"), "10");
  assert.match(await text(higher, "#link-message"), /'cxhy' is repeated/);
  await higher.close();
});

await check("a 10,000-row CSV runs in the worker with a progress bar", async () => {
  const lines = ["name,CH4,C2H6,C3H8,N2,CO2"];
  for (let i = 0; i < 10000; ++i) {
    const c2h6 = (i % 100) / 10;
    lines.push(`gas ${i},${(95 - c2h6).toFixed(1)},${c2h6.toFixed(1)},2,1.5,1.5`);
  }
  await page.evaluate(() => {
    window.progressSeen = [];
    new MutationObserver(() => window.progressSeen.push(document.getElementById("batch-progress").value))
      .observe(document.getElementById("batch-progress"), { attributes: true });
  });
  const file = Buffer.from(lines.join("\n") + "\n");
  await page.setInputFiles("#batch-file", { name: "gases.csv", mimeType: "text/csv", buffer: file });
  // The file is read by the worker, not copied into the text box.
  assert.equal(await text(page, "#batch-file-note"), `gases.csv, ${(file.length / 1e3).toFixed(1)} kB`);
  assert.equal(await page.inputValue("#batch-text"), "");
  const started = Date.now();
  await page.click("#batch-run");
  await page.waitForFunction(() => /calculated/.test(document.getElementById("batch-message").textContent),
                             null, { timeout: 120000 });
  console.log(`   10,000 rows in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  assert.match(await text(page, "#batch-message"), /10000 rows: 10000 calculated, 0 rejected, 0 unreadable/);
  const seen = await page.evaluate(() => window.progressSeen);
  assert.ok(seen.some((value) => value > 0 && value < 1), `progress values ${seen}`);
  assert.equal(await page.locator("#batch-progress").evaluate((bar) => bar.value), 1);
  const csv = await page.evaluate(async () =>
    (await fetch(document.getElementById("batch-download").href)).text());
  const rows = csv.trim().split("\n");
  assert.equal(rows.length, 10001);
  assert.equal(rows[0], "name,CH4,C2H6,C3H8,N2,CO2,mn,mn_inert_free,status,warning");
  await page.waitForFunction(() => document.querySelectorAll("#batch-table tbody tr").length === 500);
  await page.locator("#batch").screenshot({ path: join(screenshotDir, "batch.png") });
});

await check("a pasted CSV replaces the opened file", async () => {
  await page.fill("#batch-text", "name,CH4,N2\na,90,10\nb,x,10\n");
  assert.equal(await text(page, "#batch-file-note"), "");
  assert.equal(await page.locator("#batch-file").evaluate((input) => input.files.length), 0);
  await page.click("#batch-run");
  await page.waitForFunction(() => /^2 rows/.test(document.getElementById("batch-message").textContent));
  assert.match(await text(page, "#batch-message"), /^2 rows: 1 calculated, 0 rejected, 1 unreadable/);
  assert.match(await text(page, "#batch-problems"), /^line 3: column CH4: 'x' is not a number/);
});

const chartData = (on) => on.evaluate(() => {
  const chart = window.Chart.getChart("blend-chart");
  return chart ? chart.data.datasets.map((set) => ({
    label: set.label, points: set.data.length, styles: [...new Set([set.pointStyle].flat())],
  })) : null;
});

await check("the blend panel finds a hydrogen limit and draws the chart", async () => {
  await page.goto(`${url}?CH4=88.7&C2H6=6.7&C3H8=1.5&N2=0.8&CO2=2.3&unit=volume`);
  await page.waitForSelector("body[data-ready=true]");
  // mncalc blend CH4=88.7 C2H6=6.7 C3H8=1.5 N2=0.8 CO2=2.3 --with H2=100 --target 70
  assert.equal(await text(page, "#blend-limit"), "19.510 volume %");
  assert.equal(await text(page, "#blend-mn"), "70.0000");
  const sets = await chartData(page);
  assert.equal(sets[0].points, 121);
  assert.deepEqual(sets.map((set) => set.label).slice(2), ["Target 70", "Limit 19.510 %"]);
  await page.fill("#blend-target", "90");
  assert.match(await text(page, "#blend-message"), /^The base gas itself is below 90\. /);
  await page.fill("#blend-target", "x");
  assert.match(await text(page, "#blend-target-error"), /The target 'x' is not a number/);
  assert.equal(await chartData(page), null);
  await page.fill("#blend-target", "70");
});

await check("doubtful points of the curve are drawn differently", async () => {
  // Pentane above 3 % of the blend brings status 10 or more.
  const rich = await openPage(`${url}?CH4=100`);
  await rich.selectOption("#blend-admixture", "own");
  await rich.fill("#blend-own", "C5H12=100");
  const sets = await chartData(rich);
  assert.ok(sets[0].styles.includes("triangle") && sets[0].styles.includes("circle"),
            `point styles ${sets[0].styles}`);
  await rich.close();
});

await check("an own admixture in the gas's unit", async () => {
  await page.selectOption("#blend-admixture", "own");
  await page.fill("#blend-own", "CH4=60 CO2=40");
  const own = await text(page, "#blend-limit");
  await page.selectOption("#blend-admixture", "biogas");
  assert.equal(await text(page, "#blend-limit"), own);
  await page.selectOption("#blend-admixture", "own");
  await page.fill("#blend-own", "CH4=60 XY=40");
  assert.match(await text(page, "#blend-own-error"), /unknown component 'XY'/);
  await page.fill("#blend-own", "CH4=60 CO2=40");
  await page.selectOption("#blend-admixture", "H2");
});

// The uncertainty panel starts from the gas of the blend checks above.
const estimate = async (on) => {
  await on.click("#u-run");
  await on.waitForFunction(() => document.getElementById("u-mean").textContent !== "", null,
                           { timeout: 120000 });
};

await check("the uncertainty panel gives mncalc's spread, with a histogram and progress", async () => {
  // mncalc uncertainty CH4=88.7 C2H6=6.7 C3H8=1.5 N2=0.8 CO2=2.3 --u-all 0.05
  await page.fill("#u-all", "0.05");
  await page.evaluate(() => {
    window.uncertaintyProgress = [];
    new MutationObserver(() => window.uncertaintyProgress.push(document.getElementById("u-progress").value))
      .observe(document.getElementById("u-progress"), { attributes: true });
  });
  const started = Date.now();
  await estimate(page);
  console.log(`   10,000 samples in ${((Date.now() - started) / 1000).toFixed(1)} s`);
  assert.equal(await text(page, "#u-mean"), "81.7835");
  assert.equal(await text(page, "#u-sd"), "0.1634");
  assert.equal(await text(page, "#u-interval"), "81.4634 to 82.1019");
  assert.equal(await text(page, "#u-count"), "10000 (seed 1), 10000 with a valid methane number");
  assert.equal(await text(page, "#u-changed"), "0 % of the samples");
  assert.equal(await text(page, "#u-invalid"), "0 % of the samples");
  const seen = await page.evaluate(() => window.uncertaintyProgress);
  assert.ok(seen.some((value) => value > 0 && value < 1), `progress values ${seen}`);
  const sets = await page.evaluate(() => window.Chart.getChart("u-chart").data.datasets.map(
    (set) => ({ label: set.label, counts: set.data.map((point) => point.y) })));
  assert.equal(sets[0].counts.length, 40);
  assert.equal(sets[0].counts.reduce((a, b) => a + b, 0), 10000);
  assert.deepEqual(sets.slice(1).map((set) => set.label),
                   ["Mean 81.7835", "95 % interval 81.4634 to 82.1019"]);
  // mncalc sensitivity of the same gas: C3H8 first, -2.8774 per point.
  const first = await page.locator("#u-sensitivity tbody tr").first().innerText();
  assert.match(first, /^C3H8\s+1\.500\s+-2\.8774$/);
  assert.equal(await page.locator("#u-sensitivity tbody tr").count(), 5);
});

// The panel with its histogram, to look at.
await page.locator("#uncertainty").screenshot({ path: join(screenshotDir, "uncertainty.png") });

await check("one uncertainty per component; a wrong one is marked next to its field", async () => {
  await page.check("#u-mode-each");
  assert.equal(await page.isVisible("#u-CH4"), true);
  assert.equal(await page.isDisabled("#u-all"), true);
  // mncalc uncertainty ... --u CH4=0.2 --u C2H6=0.1 --u CO2=0.05 --samples 2000 --seed 7
  await page.fill("#u-CH4", "0.2");
  await page.fill("#u-C2H6", "0.1");
  await page.fill("#u-CO2", "0.05");
  await page.fill("#u-samples", "2000");
  await page.fill("#u-seed", "7");
  await estimate(page);
  assert.equal(await text(page, "#u-mean"), "81.7892");
  assert.equal(await text(page, "#u-sd"), "0.1430");
  assert.equal(await text(page, "#u-interval"), "81.5035 to 82.0705");
  assert.equal(await text(page, "#u-count"), "2000 (seed 7), 2000 with a valid methane number");
  await page.fill("#u-N2", "-1");
  await page.click("#u-run");
  assert.equal(await page.getAttribute("#u-N2", "aria-invalid"), "true");
  assert.match(await text(page, "#u-N2-error"), /^N2 must be a finite number of at least 0 percentage points, not -1$/);
  assert.equal(await text(page, "#u-mean"), "");
  assert.match(await text(page, "#u-message"), /Correct the marked field/);
  await page.fill("#u-N2", "0");
  await page.fill("#u-samples", "0");
  await page.click("#u-run");
  assert.match(await text(page, "#u-samples-error"), /^The number of samples must be a whole number from 1 to 10000000, not 0$/);
  await page.fill("#u-samples", "10000");
  // A changed gas clears the estimate.
  await page.fill("#u-seed", "1");
  await estimate(page);
  await page.fill("#C2H6", "6.8");
  await page.locator("#C2H6").dispatchEvent("input");
  assert.equal(await text(page, "#u-mean"), "");
  assert.match(await text(page, "#u-message"), /Estimate the spread of this gas/);
  await page.fill("#C2H6", "6.7");
  await page.locator("#C2H6").dispatchEvent("input");
  await page.check("#u-mode-all");
});

// The page with a result and the blend chart, for the README.
await page.screenshot({ path: join(screenshotDir, "page.png"), fullPage: true });

await check("no console errors", async () => assert.deepEqual(problems, []));

await browser.close();
server.close();
rmSync(profile, { recursive: true, force: true });
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
