// Times a new player's first visit to the web build on throttled lines, in headless Chromium: until the hub can be
// tapped, and until the first campaign battle shows. Run by hand, after `make web` and the desktop build:
//   make bench-web
//   NODE_PATH=build/wasm/node_modules node tools/web_benchmark.js <site server> <site folder> [runs]
'use strict';

const { Game, WireCount, throttled, withSite } = require('../tests/web/browser_game');

const [serverProgram, siteFolder, runText = '3'] = process.argv.slice(2);
const Lines = [['1.5 MB/s', 1.5e6], ['5 MB/s', 5e6]];
const LatencyMs = 40;
const PollMs = 50;
const GiveUpMs = 180000;
const Quiet = 'noTutorial&noUpdateNotes';

async function until(game, query) {
  for (const end = Date.now() + GiveUpMs; ;) {
    const ready = await game.look(() => !!(window.Module && Module._ShownElements && byId('loading').hidden));
    if (ready && (await game.find(query))) return;
    if (Date.now() > end) throw new Error(`Nothing matched ${query}.`);
    await game.page.waitForTimeout(PollMs);
  }
}

/// Seconds from the first request to the hub's campaign tile, and to the first battle's screen; and the bytes of the
/// first download, which is all but the files fetched while the game runs.
async function visit(browser, server, bytesPerSecond) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const wire = await WireCount.start(page, throttled(bytesPerSecond, LatencyMs));
  const game = new Game(page);
  const start = Date.now();
  await page.goto(`${server.address}/?${Quiet}`);
  await until(game, '#tut-campaign');
  const hub = (Date.now() - start) / 1000;
  const hubBytes = wire.total((url) => !new URL(url).pathname.startsWith('/files/'));
  // Each tap as soon as its target stands still, as the browser tests make them.
  for (const step of ['#tut-campaign', '#tut-campaign-go', '#tut-launch', '#tut-story', '#tut-fight']) {
    await until(game, step);
    await game.tap(step);
  }
  await until(game, '.battle-hud');
  const battle = (Date.now() - start) / 1000;
  await context.close();
  return { hub, battle, hubBytes };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

if (!serverProgram || !siteFolder) {
  console.error('usage: web_benchmark.js <site server> <site folder> [runs]');
  process.exit(1);
}
withSite(serverProgram, siteFolder, {}, async ({ server, browser }) => {
  console.log(`${LatencyMs} ms latency, median of ${runText} runs`);
  console.log('line      | hub tappable | first battle | first download');
  for (const [name, rate] of Lines) {
    const runs = [];
    for (let run = 0; run < Number(runText); run++) runs.push(await visit(browser, server, rate));
    const [hub, battle, bytes] = ['hub', 'battle', 'hubBytes'].map((key) => median(runs.map((r) => r[key])));
    console.log(`${name.padEnd(9)} | ${hub.toFixed(1).padStart(10)} s | ${battle.toFixed(1).padStart(10)} s | ` +
      `${(bytes / 1e6).toFixed(2)} MB`);
  }
});
