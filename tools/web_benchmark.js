// Times a new player's first visit to web builds on throttled lines, in headless Chromium, at a desk with a mouse and
// on a phone held sideways with a finger: until the hub answers a tap, and until the first campaign battle shows.
// Visits to the sites alternate, so that two builds are measured side by side on the same machine at the same time. Run by hand, after `make web` and the desktop build:
//   make bench-web [RUNS=5] [BEFORE=<an older build's site folder>]
//   NODE_PATH=build/wasm/node_modules node tools/web_benchmark.js <runs> <site server> \
//     <name>=<site folder>[,<its own site server>]...
'use strict';

const os = require('os');
const { Game, SiteServer, WireCount, launch, throttled } = require('../tests/web/browser_game');

const Lines = [['1.5 MB/s', 1.5e6], ['5 MB/s', 5e6]];
// A phone's screen has three of its pixels to a page's.
const Devices = [
  { name: 'desk', context: { viewport: { width: 1280, height: 720 } }, by: 'mouse' },
  {
    name: 'phone',
    context: { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    by: 'touch',
  },
];
const LatencyMs = 40;
const PollMs = 50;
const GiveUpMs = 180000;
// A tap that the hub has not answered in this time is made again where the tile stands.
const RetapMs = 2000;
const Quiet = 'noTutorial&noUpdateNotes';
const HubTile = '#tut-campaign';
// The campaigns page's first GO: the hub has answered the tap on CAMPAIGN.
const CampaignsPage = '#tut-campaign-go';
const ToBattle = ['#tut-campaign-go', '#tut-launch', '#tut-story', '#tut-fight'];
const BattleShown = '.battle-hud';

const seconds = (since) => (Date.now() - since) / 1000;

async function poll(game, what, ready) {
  for (const end = Date.now() + GiveUpMs; ;) {
    if (await ready()) return;
    if (Date.now() > end) throw new Error(`No ${what} in ${GiveUpMs / 1000} s.`);
    await game.page.waitForTimeout(PollMs);
  }
}

/// Once the program runs, each reading is a single call into the page, which waits for the frame that the page is in.
const untilRunning = (game) =>
  poll(game, 'program', () => game.look(() => !!(window.Module && Module._ShownElements && byId('loading').hidden)));
const until = (game, query) => poll(game, query, () => game.find(query));

/// Taps the hub's campaign tile once it stands still for a poll, as a player taps what has stopped moving, and waits
/// for the campaigns page. Returns the taps made, more than one if the hub let a tap go unanswered, when the last one
/// was made, and how long the browser took to take it: a touch of the DevTools protocol waits for frames drawn.
async function tapCampaign(game, device) {
  let taps = 0;
  let tappedAt = 0;
  let tapMs = 0;
  let last;
  for (const end = Date.now() + GiveUpMs; ;) {
    const shown = await game.shown();
    if (shown.some((element) => Game.matches(element, CampaignsPage))) return { taps, tappedAt, tapMs };
    const tile = shown.find((element) => Game.matches(element, HubTile));
    if (tile && last && tile.x === last.x && tile.y === last.y && Date.now() - tappedAt > RetapMs) {
      const sent = Date.now();
      if (device.by === 'touch') await game.page.touchscreen.tap(tile.x, tile.y);
      else await game.page.mouse.click(tile.x, tile.y);
      taps++;
      tappedAt = Date.now();
      tapMs = tappedAt - sent;
    }
    last = tile;
    if (Date.now() > end) throw new Error(`The hub did not answer ${taps} taps on CAMPAIGN.`);
    await game.page.waitForTimeout(PollMs);
  }
}

/// Seconds from the request for the page until the hub's campaign tile shows, until the hub has answered a tap on it,
/// and until the first battle's screen; and the bytes of the first download, which is all but the files fetched while
/// the game runs, counted once the hub has answered.
async function visit(browser, site, device, conditions) {
  const context = await browser.newContext(device.context);
  try {
    const page = await context.newPage();
    const wire = await WireCount.start(page, conditions);
    const game = new Game(page);
    const start = Date.now();
    await page.goto(`${site.server.address}/?${Quiet}`, { waitUntil: 'commit' });
    await untilRunning(game);
    await until(game, HubTile);
    const shown = seconds(start);
    const { taps, tappedAt, tapMs } = await tapCampaign(game, device);
    const answered = seconds(start);
    const tapped = (tappedAt - start) / 1000;
    const bytes = wire.total((url) => !new URL(url).pathname.startsWith('/files/'));
    // The rest of the way as the browser tests tap it, each target once it stands still.
    for (const step of ToBattle) {
      await until(game, step);
      await (device.by === 'touch' ? game.touch(step) : game.tap(step));
    }
    await until(game, BattleShown);
    return { shown, tapped, tapMs, answered, battle: seconds(start), bytes, taps };
  } finally {
    await context.close();
  }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const time = (value) => `${value.toFixed(1)} s`;

function sitesFrom(texts, defaultServer) {
  return texts.map((text) => {
    const [name, rest = ''] = text.split('=');
    const [folder, server = defaultServer] = rest.split(',');
    if (!name || !folder) throw new Error(`A site is <name>=<folder>[,<server>], not "${text}".`);
    return { name, folder, program: server, runs: [] };
  });
}

/// Each line's and device's visits, the sites in turn and the first of them changing with each run, so that a machine
/// that gets busier or quieter weighs on every site alike.
async function measure(browser, sites, runCount) {
  const results = [];
  for (const [line, rate] of Lines) {
    for (const device of Devices) {
      for (const site of sites) site.runs = [];
      for (let run = 0; run < runCount; run++) {
        const order = run % 2 ? [...sites].reverse() : sites;
        for (const site of order) {
          const name = `${line} ${device.name} ${site.name} run ${run + 1}`;
          try {
            const result = await visit(browser, site, device, throttled(rate, LatencyMs));
            site.runs.push(result);
            const taps = `${result.taps} tap${result.taps > 1 ? 's' : ''}, taking ${time(result.tapMs / 1000)}`;
            console.log(`${name}: hub ${time(result.shown)}, tapped ${time(result.tapped)} (${taps}), ` +
              `answered ${time(result.answered)}, battle ${time(result.battle)}, ` +
              `${(result.bytes / 1e6).toFixed(2)} MB`);
          } catch (error) {
            console.log(`${name} failed: ${error.message}`);
          }
        }
      }
      for (const site of sites) results.push({ line, device: device.name, site: site.name, runs: site.runs });
    }
  }
  return results;
}

function report(results, runCount) {
  console.log(`\n${LatencyMs} ms latency, median of ${runCount} runs`);
  console.log('| line | device | site | hub shown | hub answers a tap | first battle | first download |');
  console.log('|---|---|---|---:|---:|---:|---:|');
  for (const { line, device, site, runs } of results) {
    if (runs.length === 0) {
      console.log(`| ${line} | ${device} | ${site} | failed | failed | failed | |`);
      continue;
    }
    const [shown, answered, battle, bytes] =
      ['shown', 'answered', 'battle', 'bytes'].map((key) => median(runs.map((run) => run[key])));
    const failed = runs.length < runCount ? ` (${runCount - runs.length} failed)` : '';
    console.log(`| ${line} | ${device} | ${site}${failed} | ${time(shown)} | ${time(answered)} | ${time(battle)} | ` +
      `${(bytes / 1e6).toFixed(2)} MB |`);
  }
}

async function main() {
  const [runText, defaultServer, ...siteTexts] = process.argv.slice(2);
  const runCount = Number(runText);
  if (!(runCount > 0) || !defaultServer || siteTexts.length === 0)
    throw new Error('usage: web_benchmark.js <runs> <site server> <name>=<site folder>[,<its server>]...');
  const sites = sitesFrom(siteTexts, defaultServer);
  const browser = await launch();
  try {
    for (const site of sites) site.server = await SiteServer.start(site.program, site.folder);
    const start = Date.now();
    console.log(`${new Date().toISOString()}, load ${os.loadavg()[0].toFixed(1)} on ${os.cpus().length} cores`);
    // A visit on an open line first, not counted, so that no site's first counted visit pays for the server's first
    // reads of its files.
    for (const site of sites) await visit(browser, site, Devices[0], null);
    report(await measure(browser, sites, runCount), runCount);
    const minutes = (seconds(start) / 60).toFixed(1);
    console.log(`\n${new Date().toISOString()}, load ${os.loadavg()[0].toFixed(1)}, ${minutes} min`);
  } finally {
    await browser.close();
    for (const site of sites) site.server?.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
