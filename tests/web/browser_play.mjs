// Plays the browser version in headless Chromium as a player would: the
// splash, the lobby, a machine, one spin (the balance on the page drops by the
// bet), a reload (the balance is kept). Serves build/web itself on a free
// loopback port. Prints the download size, the time to the first frame and
// the frames per second while the reels turn.
//   node browser_play.mjs WEB_DIR SHOT_DIR
// Exits 0 when every check passed, 1 on a failed check.
import { createRequire } from "node:module";
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const require = createRequire(process.env.SLOTS_WEB_NODE_MODULES + "/");
const puppeteer = require("puppeteer-core");

const [webDir, shotDir] = process.argv.slice(2);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
let failures = 0;
const check = (ok, what) => {
  console.log((ok ? "ok: " : "FAILED: ") + what);
  if (!ok) failures++;
};

const server = http.createServer((req, res) => {
  const name = new URL(req.url, "http://x").pathname.replace(/^\/$/, "/index.html");
  const file = path.join(webDir, path.normalize(name).replace(/^(\.\.[/\\])+/, ""));
  if (!file.startsWith(webDir) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "slots-chromium-"));
const args = ["--headless=new", "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--autoplay-policy=no-user-gesture-required", "--window-size=1200,800", "--no-first-run", "--no-default-browser-check"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({
  executablePath: process.env.SLOTS_CHROMIUM || "/usr/bin/chromium",
  userDataDir: profile, args, defaultViewport: { width: 1200, height: 800 }, timeout: 60000,
});
const timer = setTimeout(() => { console.log("FAILED: the run took longer than 240 s"); process.exit(1); }, 240000);

try {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });

  const waitFor = async (what, fn, arg, timeout = 30000) => {
    try {
      return await page.waitForFunction(fn, { timeout, polling: 100 }, arg);
    } catch (e) {
      throw new Error(`timed out waiting for ${what}`);
    }
  };
  const locate = (name) => page.evaluate((n) => window.slots && window.slots.locate(n), name);
  const press = async (name, timeout = 30000) => {
    await waitFor(`'${name}' on screen`, (n) => window.slots && window.slots.locate(n), name, timeout);
    const at = await locate(name);
    await page.mouse.click(at.x, at.y);
  };
  const shot = (name) => page.screenshot({ path: path.join(shotDir, name) });
  // Presses away the reminder question where it shows (it comes at the first start).
  const answerQuestion = async () => {
    for (let i = 0; i < 20; i++) {
      if (await locate("Deny")) { await press("Deny"); return; }
      await new Promise((r) => setTimeout(r, 100));
    }
  };

  const start = Date.now();
  await page.goto(origin + "/?seed=7", { waitUntil: "load", timeout: 60000 });
  await waitFor("the first frame", () => window.slotsFirstFrameAt !== undefined, undefined, 60000);
  const firstFrameMs = await page.evaluate(() => window.slotsFirstFrameAt);
  console.log(`time to first frame: ${Math.round(firstFrameMs)} ms (page load to first frame drawn, ${Date.now() - start} ms wall)`);
  await shot("web-splash.png");

  await waitFor("the lobby", () => window.slots.locate("Casino Button"), undefined, 30000);
  await answerQuestion();
  await shot("web-lobby.png");
  const startCoins = await page.evaluate(() => window.slots.coins());
  check(startCoins > 0, `the lobby shows a balance (${startCoins})`);

  await press("Casino Button");
  await waitFor("the machine", () => window.slots.bet() > 0 && window.slots.locate("Spin Button"), undefined, 30000);
  await answerQuestion();
  await new Promise((r) => setTimeout(r, 500));
  const bet = await page.evaluate(() => window.slots.bet());
  const before = await page.evaluate(() => window.slots.coins());
  const frames0 = await page.evaluate(() => window.slots.frames());
  const t0 = Date.now();
  await press("Spin Button");
  await new Promise((r) => setTimeout(r, 2000));
  const fps = ((await page.evaluate(() => window.slots.frames())) - frames0) / ((Date.now() - t0) / 1000);
  console.log(`frames per second while the reels turn: ${fps.toFixed(1)}`);
  await shot("web-spin.png");
  const after = await page.evaluate(() => window.slots.coins());
  check(bet > 0 && after === before - bet, `a spin takes the bet: ${before} - ${bet} = ${after}`);

  // Whatever the spin paid, the balance is saved by now; a reload must show the same.
  await new Promise((r) => setTimeout(r, 4000));
  const kept = await page.evaluate(() => window.slots.coins());
  await page.reload({ waitUntil: "load", timeout: 60000 });
  await waitFor("the first frame after the reload", () => window.slotsFirstFrameAt !== undefined, undefined, 60000);
  await waitFor("the lobby after the reload", () => window.slots.locate("Casino Button"), undefined, 30000);
  const reloaded = await page.evaluate(() => window.slots.coins());
  check(reloaded === kept, `the balance survives a reload (${kept} before, ${reloaded} after)`);
  await shot("web-reloaded.png");
  check(errors.length === 0, "no script errors" + (errors.length ? ": " + errors.slice(0, 5).join(" | ") : ""));

  let raw = 0, gz = 0;
  for (const f of ["index.html", "index.js", "index.wasm", "index.data"]) {
    const bytes = fs.readFileSync(path.join(webDir, f));
    raw += bytes.length;
    gz += zlib.gzipSync(bytes, { level: 9 }).length;
  }
  console.log(`download: ${(raw / 1048576).toFixed(2)} MiB, ${(gz / 1048576).toFixed(2)} MiB gzipped`);
} catch (e) {
  console.log("FAILED: " + e.message);
  failures++;
} finally {
  clearTimeout(timer);
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
