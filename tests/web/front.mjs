// The browser version's front as deployed: a real slots-server on a free
// loopback port, and nginx from the deployment's own configuration
// (server/deploy/nginx.conf, its values filled in) on another, serving the
// web build's files over HTTPS and passing /v1/ to the server.
import { spawn, spawnSync } from "node:child_process";
import fs from "node:fs";
import https from "node:https";
import net from "node:net";
import path from "node:path";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export const freePort = () => new Promise((resolve, reject) => {
  const probe = net.createServer();
  probe.on("error", reject);
  probe.listen(0, "127.0.0.1", () => {
    const { port } = probe.address();
    probe.close(() => resolve(port));
  });
});

// One GET, the body counted as it came (compressed or not) and kept as bytes.
export const get = (url, headers = {}) => new Promise((resolve, reject) => {
  const req = https.get(url, { headers, rejectUnauthorized: false, timeout: 30000 }, (res) => {
    const parts = [];
    res.on("data", (d) => parts.push(d));
    res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
  });
  req.on("timeout", () => req.destroy(new Error(`no answer from ${url} within 30 s`)));
  req.on("error", reject);
});

// slots-server on a free port with a throw-away data folder; it says its port on standard output.
export async function startService(program, dataDir) {
  const child = spawn(program, ["--port", "0", "--listen", "127.0.0.1", "--data-dir", dataDir, "--rate", "0",
                                "--trusted-proxy", "127.0.0.1"], { stdio: ["ignore", "pipe", "ignore"] });
  const port = await new Promise((resolve, reject) => {
    let text = "";
    const t = setTimeout(() => reject(new Error("slots-server did not start within 20 s")), 20000);
    child.stdout.on("data", (d) => {
      text += d;
      const m = /listening on http:\/\/127\.0\.0\.1:(\d+)/.exec(text);
      if (m) { clearTimeout(t); resolve(Number(m[1])); }
    });
    child.on("exit", (code) => { clearTimeout(t); reject(new Error(`slots-server ended (${code})`)); });
  });
  return { child, port };
}

// Fills each {{NAME}} of the template; a name the template lacks, or one left unfilled, is an error,
// so that the configuration tested is the one documented.
export function fillTemplate(template, values) {
  let text = template;
  for (const [name, value] of Object.entries(values)) {
    const key = `{{${name}}}`;
    if (!text.includes(key)) throw new Error(`the nginx configuration has no ${key}`);
    text = text.split(key).join(value);
  }
  const left = /\{\{[A-Z_]+\}\}/.exec(text);
  if (left) throw new Error(`the nginx configuration has a value the test does not fill: ${left[0]}`);
  return text;
}

// nginx in the foreground from `templatePath`, in the folder `prefix`; resolves once /v1/health answers through it.
export async function startFront({ templatePath, prefix, webRoot, servicePort }) {
  const cert = path.join(prefix, "cert.pem"), key = path.join(prefix, "key.pem");
  const made = spawnSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", cert,
                                     "-days", "1", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"],
                         { encoding: "utf8" });
  if (made.status !== 0) throw new Error("openssl could not make a certificate: " + made.stderr);
  const port = await freePort();
  const config = fillTemplate(fs.readFileSync(templatePath, "utf8"), {
    PREFIX: prefix, WEB_ROOT: webRoot, LISTEN: `127.0.0.1:${port}`, CERT: cert, KEY: key,
    SERVERS: `server 127.0.0.1:${servicePort} max_fails=1 fail_timeout=5s;`, RATE: "2000", BURST: "2000",
  });
  // Started as root, nginx's workers run as nobody (who may read the web build, not the rest).
  const root = process.getuid && process.getuid() === 0;
  fs.writeFileSync(path.join(prefix, "nginx.conf"), (root ? "user nobody nogroup;\n" : "") + config);
  const child = spawn("/usr/sbin/nginx", ["-p", prefix, "-c", path.join(prefix, "nginx.conf"), "-g", "daemon off;"],
                      { stdio: "ignore" });
  const errorLog = () => { try { return fs.readFileSync(path.join(prefix, "error.log"), "utf8"); } catch { return ""; } };
  const origin = `https://127.0.0.1:${port}`;
  let ended = null;
  child.on("exit", (code) => { ended = code; });
  for (let i = 0; i < 100; i++) {
    if (ended !== null) throw new Error(`nginx ended (${ended}): ${errorLog()}`);
    const answer = await get(origin + "/v1/health").catch(() => null);
    if (answer && answer.status === 200) return { child, origin, errorLog };
    await sleep(100);
  }
  child.kill("SIGTERM");
  throw new Error("nginx did not answer /v1/health within 10 s: " + errorLog());
}
