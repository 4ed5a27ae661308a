// Plays the browser version in headless Chromium as a player would: the
// splash, the lobby, a machine, one spin (the balance on the page drops by the
// bet), a reload (the balance is kept). Serves build/web itself on a free
// loopback port and, given a slots-server program, starts one on another free
// port and passes the page's /v1/ calls to it from the same origin (the push
// channel must register and poll through the browser's fetch). Prints the
// download size, the time to the first frame and the frames per second while
// the reels turn.
//   node browser_play.mjs WEB_DIR SHOT_DIR [SLOTS_SERVER]
// Exits 0 when every check passed, 1 on a failed check.
import { spawn } from "node:child_process";
import { createRequire } from "node:module";
import http from "node:http";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";

const require = createRequire(process.env.SLOTS_WEB_NODE_MODULES + "/");
const puppeteer = require("puppeteer-core");

const [webDir, shotDir, serverProgram] = process.argv.slice(2);
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".data": "application/octet-stream" };
let failures = 0;
const check = (ok, what) => {
  console.log((ok ? "ok: " : "FAILED: ") + what);
  if (!ok) failures++;
};

// The account server, on a free port of its own with a throw-away data folder.
let service = null, servicePort = 0;
const serviceData = fs.mkdtempSync(path.join(os.tmpdir(), "slots-web-server-"));
const proxied = [];
if (serverProgram) {
  service = spawn(serverProgram, ["--port", "0", "--listen", "127.0.0.1", "--data-dir", serviceData, "--rate", "0"],
                  { stdio: ["ignore", "pipe", "ignore"] });
  servicePort = await new Promise((resolve, reject) => {
    let text = "";
    const t = setTimeout(() => reject(new Error("slots-server did not start within 20 s")), 20000);
    service.stdout.on("data", (d) => {
      text += d;
      const m = /listening on http:\/\/127\.0\.0\.1:(\d+)/.exec(text);
      if (m) { clearTimeout(t); resolve(Number(m[1])); }
    });
    service.on("exit", (code) => reject(new Error(`slots-server ended (${code})`)));
  });
}

const server = http.createServer((req, res) => {
  if (servicePort && req.url.startsWith("/v1/")) {
    proxied.push(`${req.method} ${req.url.split("?")[0]}`);
    const upstream = http.request({ host: "127.0.0.1", port: servicePort, method: req.method, path: req.url,
                                    headers: req.headers }, (answer) => {
      proxied.push(`${req.method} ${req.url.split("?")[0]} ${answer.statusCode}`);
      res.writeHead(answer.statusCode, answer.headers);
      answer.pipe(res);
    });
    upstream.on("error", () => res.writeHead(502).end());
    req.pipe(upstream);
    return;
  }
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
  // Failed loads are judged by their address below: without a server the account calls fail, as offline.
  page.on("console", (m) => { if (m.type() === "error" && !/^Failed to load resource/.test(m.text())) errors.push(m.text()); });
  page.on("response", (r) => {
    if (r.status() >= 400 && (serverProgram || !r.url().startsWith(origin + "/v1/"))) errors.push(`${r.status()} ${r.url()}`);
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
  await page.reload({ waitUntil: "load", timeout: 60000 });
  await waitFor("the first frame after the reload", () => window.slotsFirstFrameAt !== undefined, undefined, 60000);
  await lobby("the lobby after the reload");
  const reloaded = await page.evaluate(() => window.slots.coins());
  check(reloaded === kept, `the balance survives a reload (${kept} before, ${reloaded} after)`);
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
  await new Promise((r) => setTimeout(r, 500));
  check(await page.evaluate(() => window.slots.coins()) === beforeRefused - bet, "the game plays on while storage refuses");
  await waitFor("the storage error on the page", () => getComputedStyle(document.getElementById("storage-error")).display !== "none",
                undefined, 10000).catch(() => {});
  const banner = await page.evaluate(() => {
    const e = document.getElementById("storage-error");
    return getComputedStyle(e).display !== "none" ? e.textContent : "";
  });
  await shot("web-storage-error.png");
  check(/could not be saved/.test(banner) && /quota/i.test(banner), `a refused save is shown on the page ("${banner}")`);
  errors.length = 0;  // the refused save is reported on the console too, on purpose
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
  if (serverProgram) {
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
  if (serverProgram) {
    const seen = (what) => proxied.some((p) => p.startsWith(what));
    check(seen("POST /v1/register 200"), "an account registered through the page");
    check(seen("POST /v1/push/register 200") && seen("GET /v1/push/messages"),
          "the push channel registered and polls through the page's origin (" + [...new Set(proxied)].join(", ") + ")");
  }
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
  const pages = await browser.pages();
  if (pages.length) await pages[pages.length - 1].screenshot({ path: path.join(shotDir, "web-failed.png") }).catch(() => {});
} finally {
  clearTimeout(timer);
  await browser.close();
  server.close();
  if (service) service.kill("SIGTERM");
  fs.rmSync(profile, { recursive: true, force: true });
  fs.rmSync(serviceData, { recursive: true, force: true });
}
console.log(failures ? `${failures} check(s) failed` : "all checks passed");
process.exit(failures ? 1 : 0);
