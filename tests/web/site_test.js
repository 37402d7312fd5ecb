// Plays the web build in headless Chromium, one scenario a run:
//   node site_test.js <scenario> <site server> <site folder> <screenshot folder>
'use strict';

const assert = require('assert/strict');
const zlib = require('zlib');
const { Game, WireCount, throttled, withSite } = require('./browser_game');

const [scenarioName, serverProgram, siteFolder, shotFolder] = process.argv.slice(2);
const fs = require('fs');
const path = require('path');
const Desk = { viewport: { width: 1280, height: 720 } };
// A phone held sideways.
const Phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const Quiet = 'noTutorial&noUpdateNotes';
const LongestBattleSeconds = 240;
// What a phone's line brings in a few seconds, counted on the wire.
const FirstDownloadBytes = 8e6;
const ReloadBytes = 1e6;
const PhoneLine = throttled(1.5e6);
const comesLater = (url) => new URL(url).pathname.startsWith('/files/');
// The program, its loader and the package, by the kind of each.
const FirstFiles = /\/quenvarrith\.[0-9a-f]+\.(wasm|js|data)$/;
// How soon the page says that it waits for a line that has gone dead, and notices a server that is back.
const ReasonSeconds = 5;
const NoticeSeconds = 3.5;

/// The settings store as the game keeps it, written before the page starts.
function storeSettings(context, settings) {
  return context.addInitScript((text) => {
    if (!localStorage.getItem('quenvarrith-settings')) localStorage.setItem('quenvarrith-settings', text);
  }, JSON.stringify(settings));
}

/// Holds each fetch of a later file until the test answers it, and counts the fetches of each file by its address,
/// such as "files/0123456789abcdef.glb".
class HeldLine {
  static async start(context) {
    const line = new HeldLine();
    await context.route(/\/files\//, (route) => {
      const url = new URL(route.request().url()).pathname.slice(1);
      line.asked.set(url, (line.asked.get(url) || 0) + 1);
      if (line.open) return route.continue();
      line.held.set(url, route);
    });
    return line;
  }

  constructor() {
    this.held = new Map();
    this.asked = new Map();
    this.open = false;
  }

  /// Lets the file through, fails its fetch, or answers with these bytes.
  async answer(url, how) {
    const route = this.held.get(url);
    this.held.delete(url);
    if (how === 'continue') await route.continue();
    else if (how === 'abort') await route.abort('connectionreset');
    else await route.fulfill({ status: 200, body: how });
  }

  /// Lets every held fetch through; one that the page has given up meanwhile has nothing to let through.
  async release() {
    this.open = true;
    for (const url of [...this.held.keys()]) await this.answer(url, 'continue').catch(() => {});
  }
}

async function until(check, what, seconds = 20) {
  for (const end = Date.now() + seconds * 1000; !(await check());) {
    assert.ok(Date.now() < end, `No ${what} after ${seconds} s`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

/// The share of pixels that differ clearly between two screenshots of one size, as a page of the browser decodes them.
async function changedShare(browser, first, second) {
  const page = await browser.newPage();
  try {
    return await page.evaluate(async (shots) => {
      const Clearly = 96;
      const pixels = async (base64) => {
        const bitmap = await createImageBitmap(await (await fetch('data:image/png;base64,' + base64)).blob());
        const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
        context.drawImage(bitmap, 0, 0);
        return context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      };
      const [a, b] = await Promise.all(shots.map(pixels));
      let changed = 0;
      for (let at = 0; at < a.length; at += 4) {
        const difference = Math.abs(a[at] - b[at]) + Math.abs(a[at + 1] - b[at + 1]) + Math.abs(a[at + 2] - b[at + 2]);
        if (difference > Clearly) changed++;
      }
      return changed / (a.length / 4);
    }, [first.toString('base64'), second.toString('base64')]);
  } finally {
    await page.close();
  }
}

/// Opens the page with the program, its loader and the package answered as `how` says, the first or second time,
/// always, or for its first milliseconds, and gives what the loading page said and when, each request for those
/// files, and when the program ran, in seconds from the opening.
async function openFirstDownload(context, server, how, shot) {
  const asked = [];
  let opened = Date.now();
  await context.route(FirstFiles, (route) => {
    const kind = FirstFiles.exec(route.request().url())[1];
    asked.push({ kind, range: route.request().headers().range, at: (Date.now() - opened) / 1000 });
    const times = asked.filter((request) => request.kind === kind).length;
    const refused = Date.now() - opened < (how.downFor || 0) && ((route) => route.abort('connectionrefused'));
    const answer = (how.always || {})[kind] || (times === 1 && (how.first || {})[kind]) ||
      (times === 2 && (how.second || {})[kind]) || refused;
    return answer ? answer(route) : route.continue();
  });
  const page = await context.newPage();
  opened = Date.now();
  await page.goto(`${server.address}/?${Quiet}`);
  const said = new Map();
  for (const end = Date.now() + 40000; Date.now() < end;) {
    const now = await page.evaluate(() => ({ message: byId('message').innerText,
      loaded: !!(window.Module && Module._ShownElements && byId('loading').hidden) }));
    const seconds = (Date.now() - opened) / 1000;
    if (now.loaded) return { said, asked, loaded: seconds };
    if (now.message && !said.has(now.message)) {
      said.set(now.message, seconds);
      if (shot) await page.screenshot({ path: path.join(shotFolder, shot + '.png') });
    }
    if (now.message.includes('could not go on')) break;
    await page.waitForTimeout(200);
  }
  return { said, asked, loaded: null };
}

const scenarios = {
  // The download shows its progress on a slow line, and the game then opens on its hub.
  async Hub({ server, browser }) {
    const context = await browser.newContext(Desk);
    await context.addInitScript(() => {
      window.barWidths = [];
      new MutationObserver(() => barWidths.push(parseFloat(document.getElementById('fill').style.width) || 0))
        .observe(document, { subtree: true, attributes: true, attributeFilter: ['style'] });
    });
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 20, downloadThroughput: 16e6, uploadThroughput: -1 });
    const game = new Game(page);
    await game.open(server.address + '/');
    await game.waitFor('#tut-campaign');
    await game.screenshot(shotFolder, 'hub');
    const widths = await page.evaluate(() => barWidths);
    assert.ok(widths.some((width) => width > 0 && width < 90), `The bar went ${widths.join(', ')}`);
    assert.ok(await game.shows('CAMPAIGN'));
  },

  // A first campaign battle won on AUTO stays won after the page is loaded again.
  async CampaignAndReload({ server, browser }) {
    const game = new Game(await (await browser.newContext(Desk)).newPage());
    await game.open(`${server.address}/?${Quiet}`);
    for (const step of ['#tut-campaign', '#tut-campaign-go']) await game.tap(step);
    await game.waitFor(/^0 of \d+ battles cleared$/);
    for (const step of ['#tut-launch', '#tut-story', '#tut-fight']) await game.tap(step);
    await game.waitFor('.battle-hud');
    await game.tap('#tut-auto');
    await game.tap('.battle-speed');
    await game.screenshot(shotFolder, 'battle');
    await game.waitFor('.result-win', LongestBattleSeconds);
    await game.waitFor('CONTINUE');
    await game.screenshot(shotFolder, 'result');
    // The site's models are cut down from the desktop's, and one that the game cannot read stands as a flat figure.
    assert.ok(!game.console.some((line) => /not a usable model/.test(line)), game.console.join('\n'));

    await game.reload();
    for (const step of ['#tut-campaign', '#tut-campaign-go']) await game.tap(step);
    await game.waitFor(/^1 of \d+ battles cleared$/);
    await game.screenshot(shotFolder, 'campaign-after-reload');
  },

  // On a phone's line the hub shows and answers a tap while the other files are still coming, after a first download
  // that is small.
  async SlowLine({ server, browser }) {
    const page = await (await browser.newContext(Desk)).newPage();
    const wire = await WireCount.start(page, PhoneLine);
    const game = new Game(page);
    await game.open(`${server.address}/?${Quiet}`);
    await game.tap('#tut-campaign');
    await game.waitFor('#tut-campaign-go');
    const toCome = await game.filesToCome();
    await game.screenshot(shotFolder, 'slow-line-campaign');
    assert.ok(toCome > 0, 'Every file had come before the hub answered');
    const first = wire.total((url) => !comesLater(url));
    console.log(`First download: ${first} bytes; ${toCome} files still to come`);
    assert.ok(first <= FirstDownloadBytes, `The first download took ${first} bytes`);
  },

  // A battle opened before its models have come says that it waits, and why while their fetches fail; once they
  // come, it plays to its card.
  async BattleWaitsForItsFiles({ server, browser }) {
    const context = await browser.newContext(Desk);
    let failing = true;
    await context.route(/\/files\/[0-9a-f]+\.glb$/, (route) => (failing ? route.abort('connectionreset') : route.continue()));
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    for (const step of ['#tut-campaign', '#tut-campaign-go']) await game.tap(step);
    await game.waitFor(/^0 of \d+ battles cleared$/);
    for (const step of ['#tut-launch', '#tut-story', '#tut-fight']) await game.tap(step);
    await game.waitFor('LOADING\u2026');
    await game.waitFor(/^Waiting for the connection/);
    await game.screenshot(shotFolder, 'battle-waiting');
    assert.ok(!(await game.find('.battle-hud')), 'The battle began without its models');
    failing = false;
    await game.waitFor('.battle-hud', 60);
    await game.tap('#tut-auto');
    await game.tap('.battle-speed');
    await game.waitFor('CONTINUE', LongestBattleSeconds);
    await game.screenshot(shotFolder, 'battle-after-waiting');
  },

  // A file that the server answers for without having it, as after a new version went up, is asked for a few times and
  // then no more; a battle that needs it says that it cannot start, and its way back leads to the page it was opened
  // from.
  // The first model asked for is on a busy server, which answers 503 a few times before it sends the file; the second
  // is answered with the host's index page, which is no more the file than a 404.
  async GoneFilesAreNotAskedForEverAfter({ server, browser }) {
    const IndexPage = '<!doctype html><title>Quenvarrith</title>' + ' '.repeat(2000);
    const context = await browser.newContext(Desk);
    const asked = new Map();
    const BusyAnswers = 3;
    const answers = [
      (times) => (times <= BusyAnswers ? { status: 503, body: '' } : null),
      () => ({ status: 200, contentType: 'text/html', body: IndexPage }),
      // As a host sends its index page, gzipped: the length that counts is the one unpacked.
      () => ({ status: 200, contentType: 'text/html', headers: { 'Content-Encoding': 'gzip' },
        body: zlib.gzipSync(IndexPage) }),
    ];
    const missing = () => ({ status: 404, body: '' });
    await context.route(/\/files\/[0-9a-f]+\.glb$/, (route) => {
      const url = route.request().url();
      asked.set(url, (asked.get(url) || 0) + 1);
      const answer = (answers[[...asked.keys()].indexOf(url)] || missing)(asked.get(url));
      return answer ? route.fulfill(answer) : route.continue();
    });
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    await game.look(() => { Module.files.FirstPause = 200; });
    for (const step of ['#tut-campaign', '#tut-campaign-go']) await game.tap(step);
    await game.waitFor(/^0 of \d+ battles cleared$/);
    for (const step of ['#tut-launch', '#tut-story', '#tut-fight']) await game.tap(step);
    await game.waitFor('.files-waiting');
    for (const end = Date.now() + 30000; !game.console.some((line) => /no longer there/.test(line));) {
      assert.ok(Date.now() < end, 'A missing file was asked for without end');
      await game.page.waitForTimeout(200);
    }
    await game.waitFor('This battle cannot start, as its files are not available.');
    assert.ok(!(await game.shows('Waiting for the connection')));
    await game.screenshot(shotFolder, 'battle-files-gone');
    await game.page.waitForTimeout(5000);
    const [busy, another, packed] = [...asked.keys()];
    const gone = [...asked].filter(([url, times]) => url !== busy && times >= 3).map(([, times]) => times);
    assert.ok(gone.length > 0);
    assert.ok(gone.every((times) => times === 3), `Asked ${[...asked.values()].join(', ')} times`);
    assert.equal(asked.get(another), 3, 'An index page for a missing file was taken for a fault of the line');
    assert.equal(asked.get(packed), 3, 'A gzipped index page for a missing file was taken for a fault of the line');
    assert.equal(asked.get(busy), BusyAnswers + 1, 'A busy server was taken for one without the file');
    const busyUrl = new URL(busy).pathname.slice(1);
    assert.ok(await game.look(`() => !Object.values(Module.files.waiting).some((entry) => entry.url === '${busyUrl}')`),
      'The file from the busy server did not come');
    assert.ok(!(await game.find('.battle-hud')), 'The battle began without its models');
    await game.tap('RETREAT');
    await game.waitFor(/^0 of \d+ battles cleared$/);
    assert.ok(!game.console.some((line) => line.startsWith('page error')), game.console.join('\n'));
  },

  // A battle whose model the server does not have costs nothing: the mission's start is never sent, and the energy
  // shown after RETREAT is what it was before FIGHT.
  async RetreatBeforeABattleCostsNothing({ server, browser }) {
    const context = await browser.newContext(Desk);
    await context.route(/\/files\/[0-9a-f]+\.glb$/, (route) => route.fulfill({ status: 404, body: '' }));
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    for (const step of ['#tut-campaign', '#tut-campaign-go']) await game.tap(step);
    await game.waitFor(/^0 of \d+ battles cleared$/);
    const levels = async () => (await game.text()).split('\n').filter((line) => /^\d+\/\d+$/.test(line));
    const before = await levels();
    assert.ok(before.length > 0, 'No energy shown');
    for (const step of ['#tut-launch', '#tut-story', '#tut-fight']) await game.tap(step);
    await game.waitFor('This battle cannot start, as its files are not available.', 60);
    assert.ok(await game.shows('Nothing has been spent yet, so leaving now costs nothing.'));
    await game.screenshot(shotFolder, 'battle-unavailable-costs-nothing');
    await game.tap('RETREAT');
    await game.waitFor(/^0 of \d+ battles cleared$/);
    await game.page.waitForTimeout(2000);
    assert.deepEqual(await levels(), before);
    const started = server.received.filter((request) => request.body.includes('startMission'));
    assert.equal(started.length, 0, 'A battle that never began was started on the server');
    assert.ok(!(await game.find('.battle-hud')), 'The battle began without its models');
    assert.ok(!game.console.some((line) => line.startsWith('page error')), game.console.join('\n'));
  },

  // A fighter's page opened before the fighter's model has come keeps the figure's place empty, and the figure steps
  // into it when the model comes, without the page being opened again.
  async FigureStepsIn({ server, browser }) {
    const context = await browser.newContext(Desk);
    let release;
    const released = new Promise((resolve) => { release = resolve; });
    await context.route(/\/files\/[0-9a-f]+\.glb$/, async (route) => {
      await released;
      await route.continue();
    });
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?startScreen=character&character=kaze&${Quiet}`);
    const before = await game.settled('.hero-figure');
    assert.ok(!before.classes.includes('figure-flat'), 'The figure waits laid out as a flat picture');
    // The figure's middle, where its body stands.
    const clip = { x: before.x - 60, y: before.y - 100, width: 120, height: 200 };
    const empty = await game.page.screenshot({ clip });
    await game.page.waitForTimeout(1000);
    const stageMoves = await changedShare(browser, empty, await game.page.screenshot({ clip }));
    await game.screenshot(shotFolder, 'figure-waiting');

    release();
    await game.allFilesCame();
    await game.page.waitForTimeout(500);
    const after = await game.settled('.hero-figure');
    assert.deepEqual([after.x, after.y], [before.x, before.y], 'The figure moved when its model came');
    await game.screenshot(shotFolder, 'figure-came');
    const filled = await changedShare(browser, empty, await game.page.screenshot({ clip }));
    console.log(`The figure changed ${filled} of its middle, the stage alone ${stageMoves}`);
    assert.ok(filled > 0.2 && filled > 4 * stageMoves, `The figure changed ${filled} of its middle`);
  },

  // The queue of later files, with every fetch held until the test answers it and pauses and tries too rare to end by
  // themselves: a body shorter than the file is not taken for it; a hurry leaves a file in its pause until another
  // fetch has come since the pause began, and then it goes at once; an online event ends every pause; and the queue
  // holds the hurried files first, the latest first, then the files back from a pause, then the others in the listed
  // order.
  async FetchQueue({ server, browser }) {
    const context = await browser.newContext(Desk);
    const line = await HeldLine.start(context);
    const game = new Game(await context.newPage());
    // A page with no figure, which would ask for its model again at each file's arrival.
    await game.open(`${server.address}/?startScreen=settings&${Quiet}`);
    // No fetch of its own for what is waited for, which would take a hurried file out of the queue.
    await game.look(() => {
      Module.files.FirstPause = Module.files.LongestPause = Module.files.ProbeEvery = Module.files.QuietLimit = 600000;
      Module.files.ForWaited = 0;
    });
    const files = () => game.look(() => Object.values(Module.files.waiting).map((entry) =>
      ({ path: entry.path, url: entry.url, size: entry.size, state: entry.state, hurried: !!entry.hurried })));
    const stateOf = async (url) => ((await files()).find((entry) => entry.url === url) || { state: 'came' }).state;
    const hurry = (place) => game.look(`() => Module.files.hurry(${JSON.stringify(place)})`);
    // Four, and maybe a fifth for a picture that the page waits for.
    await until(() => line.held.size >= 4, 'four fetches under way');
    await game.page.waitForTimeout(500);

    const [failed, other, cut, fine] = [...line.held.keys()];
    const byUrl = new Map((await files()).map((entry) => [entry.url, entry]));
    const cutSize = byUrl.get(cut).size;
    await line.answer(failed, 'abort');
    await line.answer(other, 'abort');
    // Shorter than it says it is, as when a connection drops during the body.
    const cutRoute = line.held.get(cut);
    line.held.delete(cut);
    await cutRoute.fulfill({ status: 200, headers: { 'Content-Length': String(cutSize) }, body: Buffer.alloc(cutSize - 1) });
    for (const url of [failed, other, cut])
      await until(async () => (await stateOf(url)) === 'pausing', `pause of ${url}`);
    assert.ok(game.console.some((text) => /came cut short/.test(text)), game.console.join('\n'));
    // The page asks for some of the first files itself, as it draws them: only the test's hurries are to count here.
    await game.look(`() => [${JSON.stringify(byUrl.get(other).path)}, ${JSON.stringify(byUrl.get(cut).path)}]
      .forEach((path) => { Module.files.waiting[path].hurried = false; })`);

    for (let time = 0; time < 3; time++) await hurry(byUrl.get(failed).path);
    await game.page.waitForTimeout(1000);
    assert.equal(line.asked.get(failed), 1, 'A hurry on a line that has brought nothing since tried the file again');
    assert.equal(await stateOf(failed), 'pausing');
    await line.answer(fine, 'continue');
    await until(() => line.asked.get(failed) === 2, 'second try of the hurried file once a fetch had come');
    assert.equal(await stateOf(other), 'pausing', 'A file that nobody hurried left its pause');
    await line.answer(failed, 'abort');
    await until(async () => (await stateOf(failed)) === 'pausing', 'second pause');
    await hurry(byUrl.get(failed).path);
    await game.page.waitForTimeout(1000);
    assert.equal(line.asked.get(failed), 2, 'A hurry ended a pause in which nothing had come');

    const plain = (await files()).filter((entry) => entry.state === 'queued' && !entry.hurried);
    const [first, second] = plain.slice(-2).map((entry) => entry.path);
    for (const place of [first, second]) await hurry(place);
    await context.setOffline(true);
    await game.look(() => {
      window.backOnline = new Promise((resolve) => addEventListener('online', () => resolve({
        pausing: Object.values(Module.files.waiting).filter((entry) => entry.state === 'pausing').length,
        queue: Module.files.queue.map((entry) => ({ path: entry.path, hurried: !!entry.hurried, tries: entry.tries })),
        listed: Object.keys(Module.files.waiting),
      }), { once: true }));
    });
    await context.setOffline(false);
    const { pausing, queue, listed } = await game.look(() => backOnline);
    assert.equal(pausing, 0, 'The line came back and files still paused');
    assert.deepEqual(queue.slice(0, 2).map((entry) => entry.path), [second, first]);
    const hurried = queue.findIndex((entry) => !entry.hurried);
    assert.ok(queue.slice(hurried).every((entry) => !entry.hurried), 'A hurried file waits behind others');
    const fresh = queue.findIndex((entry) => entry.tries === 0 && !entry.hurried);
    const retried = queue.slice(hurried, fresh);
    assert.ok(retried.length >= 2 && retried.every((entry) => entry.tries > 0), JSON.stringify(queue.slice(0, 12)));
    assert.ok(queue.slice(fresh).every((entry) => entry.tries === 0),
      'A file back from its pause waits behind new ones');
    const rest = queue.slice(fresh).map((entry) => entry.path);
    assert.deepEqual(rest, listed.filter((place) => rest.includes(place)), 'The others left the listed order');

    await line.release();
    await game.allFilesCame();
    assert.equal(line.asked.get(cut), 2, 'The file that came cut short was not fetched again, or not taken whole');
    assert.ok(!game.console.some((text) => text.startsWith('page error')), game.console.join('\n'));
  },

  // A fetch that brings nothing for a while counts as a failed try and is tried again after its pause, so that fetches
  // on a line gone dead hold neither the queue nor a waiting page without saying why.
  async StalledFetchesAreTriedAgain({ server, browser }) {
    const context = await browser.newContext(Desk);
    const line = await HeldLine.start(context);
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    await game.look(() => { Module.files.IdleLimit = 1000; Module.files.FirstPause = 500; });
    const entryOf = (url) => game.look(`() => Object.values(Module.files.waiting)
      .filter((entry) => entry.url === '${url}').map((entry) => ({ path: entry.path, tries: entry.tries }))[0]`);
    // Four, and a fifth for the hub's figure, which is waited for.
    await until(() => line.held.size >= 4, 'four fetches under way');
    await game.page.waitForTimeout(500);
    // These began under the longer limit: let through, they make room for fetches under the shorter one.
    const early = new Set(line.held.keys());
    for (const url of early) await line.answer(url, 'continue');
    const later = () => [...line.asked.keys()].filter((url) => !early.has(url));
    await until(() => later().length > 0, 'a fetch after the first four');
    const [stalled] = later();
    await until(() => line.asked.get(stalled) === 2, 'second try of the stalled fetch');
    const { path, tries } = await entryOf(stalled);
    assert.equal(tries, 1);
    assert.ok(game.console.some((text) => text.includes(
      `${path} could not be fetched, as it brought nothing for 1000 ms; trying again in 500 ms`)), game.console.join('\n'));
    assert.ok(later().length > 1, 'The queue stopped behind a stalled fetch');
    await line.answer(stalled, 'continue');
    await until(async () => !(await entryOf(stalled)), 'the file once the line answered');
  },

  // A line that goes dead without an error says so within a few seconds, and what the battle waits for goes past the
  // fetches stalled ahead of it, so that it starts soon after the line is back.
  async DeadLineSaysItWaits({ server, browser }) {
    const context = await browser.newContext(Desk);
    const line = await HeldLine.start(context);
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    for (const step of ['#tut-campaign', '#tut-campaign-go']) await game.tap(step);
    await game.waitFor(/^0 of \d+ battles cleared$/);
    const hurried = () => game.look(() => Object.values(Module.files.waiting).filter((entry) => entry.hurried)
      .map((entry) => entry.url));
    const before = new Set(await hurried());
    for (const step of ['#tut-launch', '#tut-story', '#tut-fight']) await game.tap(step);
    await game.waitFor('LOADING\u2026');
    const waited = Date.now();
    await game.waitFor(/^Waiting for the connection/, 40);
    const seconds = (Date.now() - waited) / 1000;
    console.log(`The reason showed ${seconds.toFixed(1)} s after the battle began to wait`);
    await game.screenshot(shotFolder, 'battle-dead-line');
    assert.ok(seconds <= ReasonSeconds, `The reason showed ${seconds} s after the battle began to wait`);
    const battles = (await hurried()).filter((url) => !before.has(url));
    assert.ok(battles.some((url) => line.held.has(url)), 'No file of the battle went past the stalled fetches');
    await line.release();
    const back = Date.now();
    await game.waitFor('.battle-hud', 60);
    console.log(`The battle began ${((Date.now() - back) / 1000).toFixed(1)} s after the line was back`);
  },

  // A waiting battle notices a server that is back within a few seconds, though every file is in a long pause.
  async ReturningServerIsNoticed({ server, browser }) {
    const context = await browser.newContext(Desk);
    let down = true;
    const asked = [];
    await context.route(/\/files\//, (route) => {
      asked.push(Date.now());
      return down ? route.abort('connectionrefused') : route.continue();
    });
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    // As long as the pauses grow in a long outage, so that none ends by itself while the test waits.
    await game.look(() => { Module.files.FirstPause = Module.files.LongestPause = 30000; });
    for (const step of ['#tut-campaign', '#tut-campaign-go']) await game.tap(step);
    await game.waitFor(/^0 of \d+ battles cleared$/);
    for (const step of ['#tut-launch', '#tut-story', '#tut-fight']) await game.tap(step);
    await game.waitFor(/^Waiting for the connection/);
    await until(() => game.look(() => Module.files.queue.length === 0), 'every file in its pause');
    await game.page.waitForTimeout(2000);
    down = false;
    const back = Date.now();
    await until(() => asked.some((time) => time > back), 'a fetch once the server was back', 40);
    const noticed = (asked.find((time) => time > back) - back) / 1000;
    await game.waitFor('.battle-hud', 60);
    const started = (Date.now() - back) / 1000;
    console.log(`A fetch reached the server ${noticed.toFixed(1)} s after it was back, and the battle began after ` +
      `${started.toFixed(1)} s`);
    assert.ok(noticed <= NoticeSeconds, `The server was noticed ${noticed} s after it was back`);
  },

  // The first download goes on after a failure of the line or the server: a busy answer, a body cut short (taken up
  // where it stopped, or fetched again whole when the host's part is not the rest), a server down as it begins, for a
  // moment or for long (and noticed soon once it is back), and a line gone dead, which the page says it waits for;
  // only a file that the server lacks ends it.
  async FirstDownloadIsTriedAgain({ server, browser }) {
    const packageName = fs.readdirSync(siteFolder).find((name) => name.endsWith('.data'));
    const packageBytes = fs.readFileSync(path.join(siteFolder, packageName));
    const size = packageBytes.length;
    const cut = Math.floor(size / 2);
    const cutShort = { data: (route) => route.fulfill({ status: 200,
      headers: { 'Content-Length': String(size) }, body: packageBytes.subarray(0, cut) }) };
    // A part of the package, said to be the bytes in this range.
    const part = (body, range) => ({ data: (route) => route.fulfill({ status: 206,
      headers: { 'Content-Range': `bytes ${range}` }, body }) });
    const cases = {
      busy: { first: { data: (route) => route.fulfill({ status: 503, body: '' }) } },
      cut: { first: cutShort, quietly: true },
      // Parts that are not the rest: the start again with no total, a part that starts elsewhere, the rest of a file
      // of another size, and more bytes than the range holds.
      startAgain: { first: cutShort, second: part(packageBytes.subarray(0, 100), '0-99/*'), quietly: true,
        whole: true },
      elsewhere: { first: cutShort,
        second: part(packageBytes.subarray(cut - 1000), `${cut - 1000}-${size - 1}/${size}`), quietly: true,
        whole: true },
      resized: { first: cutShort, second: part(Buffer.concat([packageBytes.subarray(cut), Buffer.alloc(1)]),
        `${cut}-${size}/${size + 1}`), quietly: true, whole: true },
      overlong: { first: cutShort, second: part(packageBytes.subarray(cut - 50), `${cut}-${size - 1}/${size}`),
        quietly: true, whole: true },
      down: { first: Object.fromEntries(['wasm', 'js', 'data'].map((kind) =>
        [kind, (route) => route.abort('connectionrefused')])) },
      dead: { first: { data: () => {} } },
      // Down for long enough that the pauses have grown past the time it takes to notice that it is back.
      long: { downFor: 10000 },
      gone: { always: { data: (route) => route.fulfill({ status: 404, body: '' }) }, gone: true },
    };
    const failures = [];
    for (const [name, how] of Object.entries(cases)) {
      const context = await browser.newContext(Desk);
      try {
        const shot = name === 'dead' && 'first-download-dead-line';
        const { said, asked, loaded } = await openFirstDownload(context, server, how, shot);
        console.log(`${name}: ${[...said].map(([message, seconds]) => `"${message}" at ${seconds.toFixed(1)} s`)
          .concat(loaded ? [`loaded at ${loaded.toFixed(1)} s`] : []).join(', ')}`);
        const waiting = said.get('Waiting for the connection\u2026');
        const data = asked.filter((request) => request.kind === 'data');
        if (how.gone) {
          assert.ok([...said.keys()].some((message) => message.includes('could not go on')), `${name}: it went on`);
          assert.equal(data.length, 1, 'A missing package was asked for again');
          assert.equal(waiting, undefined, 'The page waited for a package that the server lacks');
          continue;
        }
        assert.ok(loaded, `${name}: the page did not load, and said ${[...said.keys()].join(' / ')}`);
        if (how.quietly)
          assert.equal(data[1] && data[1].range, `bytes=${cut}-`, 'The package was not taken up where it stopped');
        else
          assert.ok(waiting !== undefined && waiting <= ReasonSeconds + 2, `${name}: no word of waiting soon enough`);
        if (how.whole)
          assert.ok(data.length === 3 && data[2].range === undefined, `${name}: the package was not asked for whole ` +
            `after a part that was not the rest, but as ${data.slice(2).map((request) => request.range).join(', ')}`);
        if (how.downFor) {
          const noticed = asked.find((request) => request.at * 1000 >= how.downFor).at - how.downFor / 1000;
          console.log(`${name}: the server was asked again ${noticed.toFixed(1)} s after it was back`);
          assert.ok(noticed <= NoticeSeconds, `${name}: the server was noticed ${noticed} s after it was back`);
        }
        await new Game(context.pages()[0]).waitFor('#tut-campaign');
      } catch (error) {
        failures.push(error.message);
      } finally {
        await context.close();
      }
    }
    assert.deepEqual(failures, []);
  },

  // The program waits for the page's splash and logo, but not for ever: when their fetches never answer, it starts
  // without them.
  async StalledPagePictures({ server, browser }) {
    const context = await browser.newContext(Desk);
    await context.route(/\/(splash\.jpg|logo\.png)$/, () => {});
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    await game.waitFor('#tut-campaign');
    assert.ok(!(await game.look(() => document.querySelector('img.logo').hasAttribute('src'))));
  },

  // While the line fails, fetches are tried again after longer and longer pauses; once it is back, the pictures fill
  // in without a reload.
  async FailedFetchesAreTriedAgain({ server, browser }) {
    const context = await browser.newContext(Desk);
    const failed = new Set();
    let failing = true;
    await context.route(/\/files\//, (route) => {
      if (!failing) return route.continue();
      failed.add(route.request().url());
      return route.abort('connectionreset');
    });
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?${Quiet}`);
    // The event's tile, whose fighter changes with the week and so is never in the first download.
    const tile = await game.settled('#tut-events');
    // Right of the tile's middle, where the fighter stands over its scenery, and scenery alone on the left.
    const clip = { x: tile.x - 40, y: tile.y - 90, width: 100, height: 140 };
    const sceneryClip = { ...clip, x: tile.x - 160 };
    const without = await game.page.screenshot({ clip });
    const sceneryWithout = await game.page.screenshot({ clip: sceneryClip });
    await game.screenshot(shotFolder, 'hub-without-files');
    assert.ok(game.console.some((line) => /could not be fetched.*trying again in 1000 ms/.test(line)));
    for (const end = Date.now() + 20000; !game.console.some((line) => /trying again in 2000 ms/.test(line));) {
      assert.ok(Date.now() < end, 'The pause before the next try did not grow');
      await game.page.waitForTimeout(200);
    }

    failing = false;
    // Each of them, as every file comes.
    await game.allFilesCame();
    assert.ok(failed.size > 0);
    await game.page.waitForTimeout(500);
    await game.screenshot(shotFolder, 'hub-with-files');
    // The scenery's stand-in gives way to the whole picture too, which changes far less.
    const filled = await changedShare(browser, without, await game.page.screenshot({ clip }));
    const scenery = await changedShare(browser, sceneryWithout, await game.page.screenshot({ clip: sceneryClip }));
    console.log(`The event's fighter changed ${filled} of its place, the scenery alone ${scenery}`);
    assert.ok(filled > 0.05 && filled > 4 * scenery, `The tile did not fill in: ${filled} of the fighter's place changed`);
    await game.tap('#tut-campaign');
    await game.waitFor('#tut-campaign-go');
  },

  // A player who goes offline on a slow line plays on with what has come, and the rest comes once the line is back.
  async Offline({ server, browser }) {
    const context = await browser.newContext(Desk);
    const page = await context.newPage();
    await WireCount.start(page, PhoneLine);
    const game = new Game(page);
    await game.open(`${server.address}/?${Quiet}`);
    await game.settled('#tut-campaign');
    await context.setOffline(true);
    await game.tap('#tut-campaign');
    await game.waitFor('#tut-campaign-go');
    await game.screenshot(shotFolder, 'offline-campaign');
    const toCome = await game.filesToCome();
    assert.ok(toCome > 0, 'Every file had come before the line went');
    await page.waitForTimeout(2000);
    assert.equal(await game.filesToCome(), toCome);
    await context.setOffline(false);
    await game.allFilesCame();
    assert.ok(!game.console.some((line) => line.startsWith('page error')), game.console.join('\n'));
  },

  // A second visit takes the files from the browser's cache, and fetches only the page again.
  async ReloadFetchesLittle({ server, browser }) {
    const page = await (await browser.newContext(Desk)).newPage();
    const game = new Game(page);
    await game.open(`${server.address}/?${Quiet}`);
    await game.allFilesCame();
    const wire = await WireCount.start(page);
    await game.reload();
    await game.settled('#tut-campaign');
    await game.allFilesCame();
    const fetched = wire.total();
    console.log(`Reload: ${fetched} bytes in ${wire.bytes.filter((entry) => entry.size > 0).length} responses`);
    assert.ok(fetched < ReloadBytes, `A reload fetched ${fetched} bytes`);
  },

  // A signed-in player follows a link and types into the page's own input, at a desk and on a phone, and the message
  // reaches the server on the same origin.
  async Chat({ server, browser }) {
    const devices = [['desk', Desk, 'tap', 'Hello from a desk'], ['phone', Phone, 'touch', 'Hello from a phone']];
    for (const [name, device, press, message] of devices) {
      const context = await browser.newContext(device);
      await storeSettings(context, { 'account-token': server.token });
      const game = new Game(await context.newPage());
      await game.open(`${server.address}/?server=same-origin&${Quiet}`);
      await game.waitFor('Welcome to the web.');
      await game[press]('#tut-chat');
      // A link opens its page in a tab of its own.
      const terms = server.address + '/terms';
      const [opened] = await Promise.all([context.waitForEvent('page'),
        context.waitForEvent('request', (request) => request.url() === terms), game[press]('TERMS OF SERVICE')]);
      await opened.close();
      for (const step of ['GOT IT', '.chat-field']) await game[press](step);
      assert.ok(await game.page.evaluate(() => document.activeElement instanceof HTMLInputElement), name);
      await game.page.keyboard.type(message);
      await game[press]('SEND');
      await game.waitFor('.chat-mine');
      await game.screenshot(shotFolder, 'chat-' + name);
      await context.close();
    }
    const sent = server.received.filter((request) => request.path === '/api/chat/send');
    assert.deepEqual(sent.map((request) => JSON.parse(request.body).text), devices.map((device) => device[3]));
  },

  // The page posts a message once, though the server resets the kept connection after reading it. A browser may send
  // it again by itself, which the page cannot see; each of those is cut too, so that the page sees the failure.
  async ACutMessageIsPostedOnceByThePage({ server, browser }) {
    const MoreThanABrowserTries = 4;
    const context = await browser.newContext(Desk);
    await storeSettings(context, { 'account-token': server.token });
    await context.addInitScript(() => {
      const post = window.fetch;
      window.chatPosts = 0;
      window.fetch = (url, options) => {
        if (String(url).endsWith('/api/chat/send')) window.chatPosts++;
        return post(url, options);
      };
    });
    const game = new Game(await context.newPage());
    await game.open(`${server.address}/?server=same-origin&${Quiet}`);
    await game.waitFor('Welcome to the web.');
    for (const step of ['#tut-chat', 'GOT IT', '.chat-field']) await game.tap(step);
    await game.page.keyboard.type('Only once');
    for (let cut = 0; cut < MoreThanABrowserTries; cut++) server.cutNext('/api/chat/send');
    await new Promise((resolve) => setTimeout(resolve, 500));
    await game.tap('SEND');
    await game.waitFor("Couldn't reach the server. Check your connection and try again.");
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const arrived = server.received.filter((request) => request.path === '/api/chat/send').length;
    console.log(`The server read the post ${arrived} times.`);
    assert.equal(await game.page.evaluate(() => window.chatPosts), 1);
    assert.ok(!(await game.find('.chat-mine')));
  },

  // On a phone the strip of modes follows a finger, and a tile it brings in opens with a tap.
  async PhoneTouch({ server, browser }) {
    const game = new Game(await (await browser.newContext(Phone)).newPage());
    await game.open(`${server.address}/?${Quiet}`);
    const campaign = await game.settled('#tut-campaign');
    const before = await game.find('PRACTICE');
    await game.screenshot(shotFolder, 'phone-hub');
    await game.swipe({ x: campaign.x + 200, y: campaign.y }, { x: campaign.x - 200, y: campaign.y });
    const after = await game.settled('PRACTICE');
    assert.ok(after.x < before.x - 100, `PRACTICE went from ${before.x} to ${after.x}`);
    await game.screenshot(shotFolder, 'phone-dragged');
    await game.touch('PRACTICE');
    await game.waitFor('.practice');
    await game.screenshot(shotFolder, 'phone-practice');
  },

  // The canvas draws at the device's scale up to a limit, a lower one on a phone, whose frames in software took twice
  // as long at 2 as at 1.5; a tap still lands where the game shows its target.
  async DrawingBuffer({ server, browser }) {
    const DenseDesk = { viewport: Desk.viewport, deviceScaleFactor: 3 };
    for (const [name, device, ratio, tap] of [['phone', Phone, 1.5, 'touch'], ['desk', DenseDesk, 2, 'tap']]) {
      const game = new Game(await (await browser.newContext(device)).newPage());
      await game.open(`${server.address}/?${Quiet}`);
      const size = await game.look(() => [Module.canvas.width, Module.canvas.height]);
      assert.deepEqual(size, [device.viewport.width * ratio, device.viewport.height * ratio], name);
      await game[tap]('#tut-campaign');
      await game.waitFor('#tut-campaign-go');
      await game.screenshot(shotFolder, `buffer-${name}`);
      await game.page.context().close();
    }
  },

  // The browser holds sound back until the player's first tap, and the game's sound starts with that tap.
  async SoundAfterFirstTap({ server, browser }) {
    const context = await browser.newContext(Desk);
    await context.addInitScript(() => {
      window.sound = { contexts: [], started: 0 };
      const Made = window.AudioContext;
      window.AudioContext = class extends Made {
        constructor(...options) {
          super(...options);
          sound.contexts.push(this);
        }
      };
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...when) {
        sound.started++;
        return start.apply(this, when);
      };
    });
    const game = new Game(await context.newPage());
    const heard = () => game.look(() => ({
      gesture: navigator.userActivation.hasBeenActive,
      running: sound.contexts.some((made) => made.state === 'running'),
      started: sound.started,
    }));
    await game.open(`${server.address}/?${Quiet}`);
    await game.settled('#tut-campaign');
    // Reading the screen is no gesture, so whatever the game has started so far is held back.
    const before = await heard();
    assert.ok(!before.gesture && !before.running, JSON.stringify(before));
    await game.tap('#tut-campaign');
    await game.waitFor('#tut-campaign-go');
    for (const end = Date.now() + 5000; ;) {
      const now = await heard();
      if (now.running && now.started > 0) break;
      assert.ok(Date.now() < end, `No sound after the tap: ${JSON.stringify(now)}`);
      await game.page.waitForTimeout(200);
    }
  },

  // The mouse's wheel scrolls a list under the pointer.
  async WheelScrolls({ server, browser }) {
    const game = new Game(await (await browser.newContext(Desk)).newPage());
    await game.open(`${server.address}/?startScreen=roster&${Quiet}`);
    const before = await game.settled('.roster-tile');
    await game.page.mouse.move(before.x, before.y);
    await game.page.mouse.wheel(0, 300);
    const after = await game.settled('#' + before.name);
    assert.ok(after.y < before.y - 100, `The first fighter went from ${before.y} to ${after.y}`);
    await game.screenshot(shotFolder, 'roster-wheeled');
  },

  // The query string chooses the start page on a local address and nowhere else.
  async QueryOptions({ server, browser }) {
    const context = await browser.newContext(Desk);
    for (const [host, expected] of [['localhost', '.roster-grid'], ['quenvarrith.example', '#tut-campaign']]) {
      const game = new Game(await context.newPage());
      await game.open(`${server.at(host)}/?startScreen=roster&${Quiet}`);
      await game.waitFor(expected);
      await game.screenshot(shotFolder, 'query-' + host);
      await game.page.close();
    }
  },

  // A second tab of the site waits while the first plays, writing nothing, and plays from the save as the first left
  // it once that one closes.
  async SecondTabWaits({ server, browser }) {
    const context = await browser.newContext(Desk);
    await storeSettings(context, { musicVolume: 3, soundVolume: 5 });
    const stored = () => JSON.parse(localStorage.getItem('quenvarrith-settings'));
    const url = `${server.address}/?startScreen=settings&${Quiet}`;
    const first = new Game(await context.newPage());
    await first.open(url);
    const second = new Game(await context.newPage());
    await second.page.goto(url);
    for (const end = Date.now() + 20000; !/open in another tab/.test(await second.look(() => byId('message').textContent));) {
      assert.ok(Date.now() < end, 'The second tab did not say that the game is open in another tab.');
      await second.page.waitForTimeout(200);
    }
    await second.screenshot(shotFolder, 'second-tab-waits');
    assert.ok(await second.look(() => !Module.calledRun && !byId('loading').hidden), 'The second tab started the game.');

    // Music and sound are the first two rows, with a lower and a higher step each.
    const steps = async (game) => (await game.shown()).filter((element) => Game.matches(element, '.btn-step'));
    const lower = async (game, row) => {
      const step = (await steps(game))[row * 2];
      await game.page.mouse.click(step.x, step.y);
    };
    await first.waitFor('MUSIC VOLUME');
    await first.settled('.btn-step');
    await lower(first, 0);
    for (const end = Date.now() + 5000; (await first.look(stored)).musicVolume !== 2;) {
      assert.ok(Date.now() < end, 'The first tab did not save its change.');
      await first.page.waitForTimeout(100);
    }
    await first.page.close();

    await second.loaded();
    await second.waitFor('MUSIC VOLUME');
    await second.settled('.btn-step');
    await lower(second, 1);
    for (const end = Date.now() + 5000; (await second.look(stored)).soundVolume !== 4;) {
      assert.ok(Date.now() < end, 'The second tab did not save its change.');
      await second.page.waitForTimeout(100);
    }
    assert.equal((await second.look(stored)).musicVolume, 2, 'The second tab wrote back what it had read before.');
  },

  // A battle pauses while its page is hidden, as when the player switches tabs.
  async HiddenPage({ server, browser }) {
    const game = new Game(await (await browser.newContext(Desk)).newPage());
    await game.open(`${server.address}/?startScreen=battle&${Quiet}`);
    await game.waitFor('.battle-hud');
    assert.ok(!(await game.shows('PAUSED')));
    await game.page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await game.waitFor('PAUSED');
    await game.screenshot(shotFolder, 'hidden-paused');
  },

  async NoWebGL2({ server, browser }) {
    const context = await browser.newContext(Desk);
    await context.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    });
    const page = await context.newPage();
    await page.goto(server.address + '/');
    await page.waitForFunction(() => document.getElementById('message').textContent.includes('WebGL 2'));
    await page.screenshot({ path: `${shotFolder}/no-webgl2.png` });
  },

  // Storage that refuses to be read, or to take more, is logged and the game plays on.
  async StorageRefused({ server, browser }) {
    const cases = {
      blocked: [/settings could not be read.*switched off/, () => Object.defineProperty(window, 'localStorage', {
        get() { throw new DOMException('The storage is switched off.', 'SecurityError'); },
      })],
      full: [/settings could not be saved.*full/, () => {
        Storage.prototype.setItem = () => { throw new DOMException('The storage is full.', 'QuotaExceededError'); };
      }],
    };
    for (const [name, [logged, refuse]] of Object.entries(cases)) {
      const context = await browser.newContext(Desk);
      await context.addInitScript(refuse);
      const game = new Game(await context.newPage());
      await game.open(`${server.address}/?${Quiet}`);
      // Choosing a squad is saved, so a battle that starts has gone past a refused write.
      for (const step of ['#tut-campaign', '#tut-campaign-go', '#tut-launch', '#tut-story', '#tut-fight'])
        await game.tap(step);
      await game.waitFor('.battle-hud');
      assert.ok(game.console.some((line) => logged.test(line)),
        `${name}: nothing was logged:\n${game.console.join('\n')}`);
      await context.close();
    }
  },
};

const scenario = scenarios[scenarioName];
if (!scenario) {
  console.error(`No scenario ${scenarioName}: ${Object.keys(scenarios).join(', ')}`);
  process.exit(1);
}
withSite(serverProgram, siteFolder, { args: [`--host-resolver-rules=MAP quenvarrith.example 127.0.0.1`] }, scenario);
