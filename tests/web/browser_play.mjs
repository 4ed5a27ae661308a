// Plays the browser version in headless Chromium as a player would, through
// the deployed front: nginx from server/deploy/nginx.conf serving the web
// build over HTTPS and passing /v1/ to a real slots-server, each on a free
// loopback port of its own. Checks what the front serves (the page, the
// program as application/wasm and compressed, /v1/ answered), then the page:
// a machine's scenario shown still, compared with the desktop program's
// screenshot of the same scenario and seed; the splash, the lobby, a machine,
// one spin (the balance on the page drops by the bet), a reload (the balance
// is kept), a save the browser refuses, an account registered through the
// page and the push channel polling. Prints the download size, the time to
// the first frame and the frames per second while the reels turn.
//   node browser_play.mjs WEB_DIR SHOT_DIR SLOTS_SERVER SLOTS
// Exits 0 when every check passed, 1 on a failed check.
import { spawnSync } from "node:child_process";
import { createRequire } from "node:module";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import zlib from "node:zlib";

import { get, startFront, startService } from "./front.mjs";
import { comparePictures } from "./picture_compare.mjs";

const require = createRequire(process.env.SLOTS_WEB_NODE_MODULES + "/");
const puppeteer = require("puppeteer-core");

const [webDir, shotDir, serverProgram, gameProgram] = process.argv.slice(2);
if (!gameProgram) {
  console.log("usage: node browser_play.mjs WEB_DIR SHOT_DIR SLOTS_SERVER SLOTS");
  process.exit(2);
}
const repository = fileURLToPath(new URL("../..", import.meta.url));
const webFiles = ["index.html", "index.js", "index.wasm", "index.data"];
let failures = 0;
const check = (ok, what) => {
  console.log((ok ? "ok: " : "FAILED: ") + what);
  if (!ok) failures++;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The scenarios both programs play and show (a machine, and the lobby with its fitted labels), and
// how far their pictures may differ. The desktop's picture comes from SDL's software renderer, the
// page's from SDL's OpenGL ES renderer through WebGL (SwiftShader here): the same pictures and the
// same FreeType glyphs, but where a text or a picture falls between two pixels the two round its
// place differently (the page's text sits a pixel lower), and blended edges round their colours
// differently. So a pixel is matched within one pixel of its place, and differs when none there is
// within kChannel of 255 in each of red, green and blue. Measured on the Casino scenario: 0.06% of the pixels differ, scattered
// over the edges of outlined text, at most 32 in a 16x16 tile; on the lobby 0.07%, at most 32. One
// changed digit puts 91 in a tile, a frame 0.2 s apart 6.5% of the pixels, a lobby label fitted
// one size smaller (text laid out without shaping) 190.
const kScenarios = ["machines/casino.txt", "lobby.txt"];
const kSeed = "1";
const kChannel = 48;
const kShare = 0.005;
const kTile = 16;
const kTileMost = 64;

const temporary = fs.mkdtempSync(path.join(os.tmpdir(), "slots-web-"));
fs.chmodSync(temporary, 0o755);  // nginx's workers run as nobody when the test runs as root
const serviceData = path.join(temporary, "server");
const prefix = path.join(temporary, "nginx");
const webRoot = path.join(temporary, "web");
for (const dir of [serviceData, prefix, webRoot]) fs.mkdirSync(dir, { mode: 0o755 });
// Deployed as the documentation says: the build's files and their compressed copies copied to the front's folder.
for (const f of webFiles.flatMap((f) => [f, f + ".gz"])) {
  fs.copyFileSync(path.join(webDir, f), path.join(webRoot, f));
  fs.chmodSync(path.join(webRoot, f), 0o644);
}

const service = await startService(serverProgram, serviceData);
let front;
try {
  front = await startFront({ templatePath: path.join(repository, "server/deploy/nginx.conf"), prefix, webRoot,
                             servicePort: service.port });
} catch (e) {
  console.log("FAILED: " + e.message);
  service.child.kill("SIGTERM");
  process.exit(1);
}
const origin = front.origin;

// What the front serves, as a browser asks for it.
const gzip = { "Accept-Encoding": "gzip" };
const pageAnswer = await get(origin + "/", gzip);
check(pageAnswer.status === 200 && /^text\/html/.test(pageAnswer.headers["content-type"]),
      `the page is served (${pageAnswer.status}, ${pageAnswer.headers["content-type"]})`);
const wasm = await get(origin + "/index.wasm", gzip);
check(wasm.status === 200 && wasm.headers["content-type"] === "application/wasm" &&
      wasm.headers["content-encoding"] === "gzip" &&
      zlib.gunzipSync(wasm.body).equals(fs.readFileSync(path.join(webDir, "index.wasm"))) &&
      wasm.body.length === fs.statSync(path.join(webDir, "index.wasm.gz")).size,
      `the program is served as application/wasm, from its gzipped copy (${wasm.headers["content-type"]}, ` +
      `${wasm.headers["content-encoding"]}, ${wasm.body.length} bytes)`);
const health = await get(origin + "/v1/health");
check(health.status === 200, `/v1/ is answered by the service through the front (${health.status})`);
check((await get(origin + "/metrics")).status === 404, "the service's /metrics is not passed through");
let downloaded = 0;
for (const f of webFiles) downloaded += (await get(`${origin}/${f}`, gzip)).body.length;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), "slots-chromium-"));
const args = ["--headless=new", "--disable-gpu-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
  "--autoplay-policy=no-user-gesture-required", "--window-size=1200,800", "--no-first-run", "--no-default-browser-check"];
if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({
  executablePath: process.env.SLOTS_CHROMIUM || "/usr/bin/chromium",
  userDataDir: profile, args, defaultViewport: { width: 1200, height: 800 }, timeout: 60000, acceptInsecureCerts: true,
});
// A bound for a page that hangs: well above a run on a busy 2-core machine (up to about 2.5
// minutes), below the test command's 10 minutes a test.
const timer = setTimeout(() => { console.log("FAILED: the run took longer than 480 s"); process.exit(1); }, 480000);

// A scene after a scenario, in the page and on the desktop, each from a new player's progress
// (the page's in a tab beside the player's game, whose saved progress it must leave alone).
async function compareWithDesktop(scenario) {
  const name = path.basename(scenario, ".txt");
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  await page.goto(`${origin}/?seed=${kSeed}&script=/game/examples/${scenario}`, { waitUntil: "load", timeout: 60000 });
  await page.waitForFunction(() => window.slotsFirstFrameAt !== undefined, { timeout: 60000 }).catch(() => {
    throw new Error(`${scenario}'s page showed no frame within 60 s (${errors.join(" | ") || "no error on its console"})`);
  });
  // Two animation frames: the still frame is on the screen, not only in the canvas.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const webShot = path.join(shotDir, `compare-${name}-web.png`);
  await page.screenshot({ path: webShot });
  const desktopShot = path.join(shotDir, `compare-${name}-desktop.png`);
  const desktop = spawnSync(gameProgram, ["--data-dir", path.join(temporary, "desktop-" + name), "--seed", kSeed, "--script",
                                          path.join(repository, "docs/examples", scenario), "--screenshot",
                                          desktopShot, "--after", "0"], { encoding: "utf8", timeout: 120000 });
  check(desktop.status === 0, `the desktop program renders ${scenario} (exit ${desktop.status}${desktop.stderr ? ": " + desktop.stderr : ""})`);
  if (desktop.status === 0) {
    const r = await comparePictures(page, desktopShot, webShot, path.join(shotDir, `compare-${name}-difference.png`), kChannel,
                                    kTile);
    check(r.share !== undefined && r.share <= kShare && r.densestTile <= kTileMost,
          `the page shows ${scenario}'s frame as the desktop does (${r.sizes.join(" and ")}` +
          (r.share === undefined ? ")" :
           `: ${(100 * r.share).toFixed(3)}% of the pixels differ, at most ${100 * kShare}% allowed; ${r.densestTile} ` +
           `in the worst ${kTile}x${kTile} tile, at most ${kTileMost} allowed; largest difference ${r.largest}; ` +
           `${(100 * r.shareInPlace).toFixed(2)}% differ at the very same place)`));
  }
  check(errors.length === 0, `no script errors in ${scenario}'s page` + (errors.length ? ": " + errors.join(" | ") : ""));
  await page.close();
}

// An address the game cannot start from: the page says why, where the loading text was.
async function startFailuresShown() {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  for (const [query, reason] of [["?seed=x", "--seed: needs a whole number"],
                                 ["?script=/game/data/machine.json", "/game/data/machine.json:1: unknown command"]]) {
    await page.goto(`${origin}/${query}`, { waitUntil: "load", timeout: 60000 });
    const shown = await page.waitForFunction(() => {
      const text = document.getElementById("status").textContent;
      return getComputedStyle(document.getElementById("status")).display !== "none" &&
             text.startsWith("The game could not start") && text;
    }, { timeout: 30000 }).then((h) => h.jsonValue(), () => "");
    check(shown.includes(reason), `${query} shows why the game could not start ("${shown}")`);
  }
  await context.close();
}

try {
  await startFailuresShown();
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  // Failed loads are judged from the answers below.
  // The saves refused on purpose below are reported on the console too (each try, however many a
  // slow machine makes before storage works again).
  const expected = /^Failed to load resource|storage: saving failed: The quota has been exceeded/;
  page.on("console", (m) => { if (m.type() === "error" && !expected.test(m.text())) errors.push(m.text()); });
  // The account calls as the page sent them ("GET /v1/push/messages", a poll the service holds)
  // and as they were answered ("POST /v1/register 200").
  const calls = [];
  page.on("request", (r) => {
    const where = new URL(r.url());
    if (where.pathname.startsWith("/v1/")) calls.push(`${r.method()} ${where.pathname}`);
  });
  page.on("response", (r) => {
    const where = new URL(r.url());
    if (where.pathname.startsWith("/v1/")) calls.push(`${r.request().method()} ${where.pathname} ${r.status()}`);
    if (r.status() >= 400) errors.push(`${r.status()} ${r.url()}`);
  });

  // Polls from here rather than in the page, so that a navigation in between changes nothing.
  const waitFor = async (what, fn, arg, timeout = 30000) => {
    const end = Date.now() + timeout;
    let last = "";
    while (Date.now() < end) {
      try {
        const value = await page.evaluate(fn, arg);
        if (value) return value;
      } catch (e) {
        last = e.message;  // the page is between two documents, or not started yet
      }
      await new Promise((r) => setTimeout(r, 100));
    }
    throw new Error(`timed out waiting for ${what}` + (last ? ` (${last})` : ""));
  };

  const locate = (name) => page.evaluate((n) => window.slots && window.slots.locate(n), name);
  const press = async (name, timeout = 30000) => {
    await waitFor(`'${name}' on screen`, (n) => window.slots && window.slots.locate(n), name, timeout);
    const at = await locate(name);
    await page.mouse.click(at.x, at.y);
  };
  // Presses `name` until `opens` is on screen (a press during a scene's first frames or a closing dialog may be taken by it).
  const pressUntil = async (name, opens) => {
    for (let i = 0; i < 3; i++) {
      await press(name);
      const ok = await waitFor(opens, (n) => window.slots.locate(n), opens, 5000).then(() => true, () => false);
      if (ok) return;
    }
    throw new Error(`pressing '${name}' did not bring '${opens}'`);
  };
  const shot = (name) => page.screenshot({ path: path.join(shotDir, name) });
  // Presses away the reminder question where it shows (it comes at the first start).
  const answerQuestion = async () => {
    for (let i = 0; i < 20; i++) {
      if (await locate("Deny")) { await press("Deny"); return; }
      await new Promise((r) => setTimeout(r, 100));
    }
  };

  // The lobby, with the reminder question (asked at every start while unanswered) pressed away.
  const lobby = async (what) => {
    await waitFor(what, () => window.slots.locate("Casino Button") || window.slots.locate("Deny"), undefined, 60000);
    await answerQuestion();
    await waitFor(what, () => window.slots.locate("Casino Button"), undefined, 30000);
  };

  const start = Date.now();
  await page.goto(origin + "/?seed=7", { waitUntil: "load", timeout: 60000 });
  await waitFor("the first frame", () => window.slotsFirstFrameAt !== undefined, undefined, 60000);
  const firstFrameMs = await page.evaluate(() => window.slotsFirstFrameAt);
  console.log(`time to first frame: ${Math.round(firstFrameMs)} ms (page load to first frame drawn, ${Date.now() - start} ms wall)`);
  await shot("web-splash.png");

  await lobby("the lobby");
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
  for (const scenario of kScenarios) await compareWithDesktop(scenario);
  await page.bringToFront();
  await page.reload({ waitUntil: "load", timeout: 60000 });
  await waitFor("the first frame after the reload", () => window.slotsFirstFrameAt !== undefined, undefined, 60000);
  await lobby("the lobby after the reload");
  const reloaded = await page.evaluate(() => window.slots.coins());
  check(reloaded === kept, `the balance survives a reload, with a scenario played in another tab in between ` +
                           `(${kept} before, ${reloaded} after)`);
  await shot("web-reloaded.png");

  // A browser that refuses to store (a full quota): the page says so, the game
  // plays on, and the next save once storage works again keeps everything.
  await press("Casino Button");
  await waitFor("the machine again", () => window.slots.bet() > 0 && window.slots.locate("Spin Button"), undefined, 30000);
  await answerQuestion();
  await page.evaluate(() => {
    window.realTransaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function () {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
  });
  await new Promise((r) => setTimeout(r, 500));
  const beforeRefused = await page.evaluate(() => window.slots.coins());
  await press("Spin Button");
  // The press lands in one of the next frames, which a busy machine may run late.
  const charged = await waitFor("the spin to take the bet", (c) => window.slots.coins() === c, beforeRefused - bet, 10000)
    .then(() => true, () => false);
  check(charged, "the game plays on while storage refuses");
  await waitFor("the storage error on the page", () => getComputedStyle(document.getElementById("storage-error")).display !== "none",
                undefined, 10000).catch(() => {});
  const banner = await page.evaluate(() => {
    const e = document.getElementById("storage-error");
    return getComputedStyle(e).display !== "none" ? e.textContent : "";
  });
  await shot("web-storage-error.png");
  check(/could not be saved/.test(banner) && /quota/i.test(banner), `a refused save is shown on the page ("${banner}")`);
  await page.evaluate(() => { IDBDatabase.prototype.transaction = window.realTransaction; });
  const cleared = await waitFor("the storage error to go",
                                () => getComputedStyle(document.getElementById("storage-error")).display === "none",
                                undefined, 15000).then(() => true, () => false);
  check(cleared, "saving is tried again by itself and the storage error goes once it succeeds");
  const keptAgain = await page.evaluate(() => window.slots.coins());
  await page.reload({ waitUntil: "load", timeout: 60000 });
  await lobby("the lobby after the second reload");
  const reloadedAgain = await page.evaluate(() => window.slots.coins());
  check(reloadedAgain === keptAgain, `nothing was lost to the refused save (${keptAgain} before the reload, ${reloadedAgain} after)`);
  {
    // An account, typed in as a player would: the calls go out through the browser's fetch.
    await pressUntil("Account Button", "Email Input");
    for (const [field, text] of [["Email Input", "web.player@example.org"], ["Password Input", "a secret phrase"],
                                 ["Username Input", "WebPlayer"]]) {
      await press(field);
      await new Promise((r) => setTimeout(r, 300));  // the press reaches the field in the next frame
      await page.keyboard.type(text, { delay: 30 });
      // Text and a press that reach the game in the same frame are taken press first: let the text land.
      await new Promise((r) => setTimeout(r, 300));
    }
    await press("Register Button");
    await new Promise((r) => setTimeout(r, 3000));
    await shot("web-account.png");
  }
  const seen = (what) => calls.some((c) => c.startsWith(what));
  check(seen("POST /v1/register 200"), "an account registered through the page");
  check(seen("POST /v1/push/register 200") && seen("GET /v1/push/messages"),
        "the push channel registered and polls through the page's origin (" + [...new Set(calls)].join(", ") + ")");
  check(errors.length === 0, "no script errors" + (errors.length ? ": " + errors.slice(0, 5).join(" | ") : ""));

  const raw = webFiles.reduce((sum, f) => sum + fs.statSync(path.join(webDir, f)).size, 0);
  console.log(`download: ${(raw / 1048576).toFixed(2)} MiB, ${(downloaded / 1048576).toFixed(2)} MiB as the front sends it (gzip)`);
} catch (e) {
  console.log("FAILED: " + e.message);
  failures++;
  const pages = await browser.pages();
  if (pages.length) await pages[pages.length - 1].screenshot({ path: path.join(shotDir, "web-failed.png") }).catch(() => {});
} finally {
  clearTimeout(timer);
  await browser.close();
  front.child.kill("SIGTERM");
  service.child.kill("SIGTERM");
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(temporary, { recursive: true, force: true });
}
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
