// Drives the web build in headless Chromium: the site server, the browser, and taps on what the game shows.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const readline = require('readline');
const { chromium } = require('playwright-core');

const LoadSeconds = 90;
const SettleMs = 300;

function chromiumOnPath() {
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(folder, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  throw new Error('No chromium on PATH: tools/setup.sh web installs it.');
}

/// The site and the test server's API on one origin, and the requests that the API has received.
class SiteServer {
  static async start(program, site) {
    const server = new SiteServer();
    server.process = childProcess.spawn(program, [site], { stdio: ['pipe', 'pipe', 'inherit'] });
    const lines = readline.createInterface({ input: server.process.stdout });
    const first = new Promise((resolve, reject) => {
      lines.once('line', (line) => resolve(JSON.parse(line)));
      server.process.once('exit', (code) => reject(new Error(`The site server ended with ${code}.`)));
      // Most often the desktop build, which makes it, has not run.
      server.process.once('error', (error) => reject(new Error(`${program} cannot start: ${error.message}`)));
    });
    lines.on('line', (line) => server.received.push(JSON.parse(line)));
    Object.assign(server, await first);
    server.received.shift();
    return server;
  }

  constructor() {
    this.received = [];
  }

  /// The address with another host name, which the browser also sends here.
  at(host) {
    const url = new URL(this.address);
    url.hostname = host;
    return url.origin;
  }

  /// The next request to the path is read, and then its connection reset without an answer.
  cutNext(path) {
    this.process.stdin.write(`cut ${path}\n`);
  }

  stop() {
    this.process.kill();
  }
}

class Game {
  constructor(page) {
    this.page = page;
    this.console = [];
    page.on('console', (message) => this.console.push(message.text()));
    page.on('pageerror', (error) => this.console.push('page error: ' + error.message));
  }

  async open(url) {
    await this.page.goto(url);
    await this.loaded();
  }

  async reload() {
    await this.page.reload();
    await this.loaded();
  }

  async loaded() {
    // The cover over the canvas goes once the program runs.
    for (const end = Date.now() + LoadSeconds * 1000; ;) {
      if (await this.look(() => !!(window.Module && Module._ShownElements && byId('loading').hidden))) return;
      if (Date.now() > end) throw new Error(`The game did not load in ${LoadSeconds} s.`);
      await this.page.waitForTimeout(200);
    }
  }

  /// The value of a function run in the page. Unlike page.evaluate this is no gesture of the player's, which would
  /// let the page start sound without a tap.
  async look(read) {
    this.cdp = this.cdp || (await this.page.context().newCDPSession(this.page));
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate',
      { expression: `(${read})()`, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) throw new Error(exceptionDetails.exception?.description || exceptionDetails.text);
    return result.value;
  }

  /// What the game shows, with centres in the page's own units.
  async shown() {
    return this.look(() => {
      const ratio = Module.canvas.width / Module.canvas.clientWidth;
      return JSON.parse(Module.UTF8ToString(Module._ShownElements())).map((element) =>
        Object.assign(element, { x: element.x / ratio, y: element.y / ratio }));
    });
  }

  /// "#name", ".class" or a whole text, as the native test client reads them, or a pattern for the text.
  static matches(element, query) {
    if (query instanceof RegExp) return query.test(element.text);
    if (query.startsWith('#')) return element.name === query.slice(1);
    if (query.startsWith('.')) return element.classes.includes(query.slice(1));
    return element.text === query;
  }

  async find(query) {
    return (await this.shown()).find((element) => Game.matches(element, query));
  }

  async waitFor(query, seconds = 20) {
    for (const end = Date.now() + seconds * 1000; ;) {
      const found = await this.find(query);
      if (found) return found;
      if (Date.now() > end) throw new Error(`Nothing matches ${query}. The screen shows:\n${await this.text()}`);
      await this.page.waitForTimeout(200);
    }
  }

  /// Waits for the element to stop moving, since pages enter with a motion.
  async settled(query) {
    let element = await this.waitFor(query);
    for (;;) {
      await this.page.waitForTimeout(SettleMs);
      const now = await this.waitFor(query);
      if (now.x === element.x && now.y === element.y) return now;
      element = now;
    }
  }

  async tap(query) {
    const element = await this.settled(query);
    await this.page.mouse.click(element.x, element.y);
  }

  async touch(query) {
    const element = await this.settled(query);
    await this.page.touchscreen.tap(element.x, element.y);
  }

  /// A finger's drag in steps, which the page sees as touch and pointer events.
  async swipe(from, to, steps = 12) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const send = (type, point) => cdp.send('Input.dispatchTouchEvent',
      { type, touchPoints: point ? [{ x: point.x, y: point.y, id: 1 }] : [] });
    await send('touchStart', from);
    for (let step = 1; step <= steps; step++) {
      const share = step / steps;
      await send('touchMove', { x: from.x + (to.x - from.x) * share, y: from.y + (to.y - from.y) * share });
      await this.page.waitForTimeout(30);
    }
    await send('touchEnd');
    await cdp.detach();
  }

  /// How many of the files after the first download have not come yet.
  async filesToCome() {
    return this.look(() => Object.keys(Module.files.waiting).length);
  }

  async allFilesCame(seconds = 90) {
    for (const end = Date.now() + seconds * 1000; ;) {
      const left = await this.filesToCome();
      if (left === 0) return;
      if (Date.now() > end) throw new Error(`${left} files had not come after ${seconds} s.`);
      await this.page.waitForTimeout(250);
    }
  }

  async text() {
    return (await this.shown()).map((element) => element.text).filter(Boolean).join('\n');
  }

  async shows(text) {
    return (await this.text()).includes(text);
  }

  async screenshot(folder, name) {
    fs.mkdirSync(folder, { recursive: true });
    await this.page.screenshot({ path: path.join(folder, name + '.png') });
  }
}

/// The bytes that a page receives on the wire, by address, from the DevTools protocol. A response from the browser's
/// cache counts nothing.
class WireCount {
  static async start(page, conditions) {
    const count = new WireCount();
    count.cdp = await page.context().newCDPSession(page);
    const urls = new Map();
    count.cdp.on('Network.responseReceived', ({ requestId, response }) => urls.set(requestId, response.url));
    count.cdp.on('Network.loadingFinished', ({ requestId, encodedDataLength }) =>
      count.bytes.push({ url: urls.get(requestId) || '', size: encodedDataLength }));
    await count.cdp.send('Network.enable');
    if (conditions) await count.cdp.send('Network.emulateNetworkConditions', conditions);
    return count;
  }

  constructor() {
    this.bytes = [];
  }

  /// The total of what has finished so far, of the addresses that `which` takes.
  total(which = () => true) {
    return this.bytes.filter((entry) => which(entry.url)).reduce((sum, entry) => sum + entry.size, 0);
  }
}

/// A line like a phone's: bytes a second one way, and the time that each request waits.
function throttled(bytesPerSecond, latencyMs = 40) {
  return { offline: false, latency: latencyMs, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond };
}

async function launch(options = {}) {
  // A container's /dev/shm is often too small for a page of this size.
  const args = ['--disable-dev-shm-usage', ...(options.args || [])];
  // Chromium's sandbox refuses to start as root, which a CI container often is.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: chromiumOnPath(), args });
}

/// Starts the site server and a browser, gives both to `work`, and closes them however it ends; a failure ends the
/// process with its error.
function withSite(serverProgram, siteFolder, launchOptions, work) {
  (async () => {
    const server = await SiteServer.start(serverProgram, siteFolder);
    const browser = await launch(launchOptions);
    try {
      await work({ server, browser });
    } finally {
      await browser.close();
      server.stop();
    }
  })().catch((error) => {
    console.error(error);
    process.exit(1);
  });
}

module.exports = { SiteServer, Game, WireCount, throttled, launch, withSite };
