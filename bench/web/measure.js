'use strict';
// The web build's figures beside an empty SDL page built the same way, in the phone's
// browser of the tests (headless Chromium, 390 x 844 at a device pixel ratio of 3, touch):
// load to first frame, frame intervals during a stretch of play, and the transferred size.
// See bench/README.md. Run through bench/web/run, which installs what it needs.
//
//   node bench/web/measure.js --game SITE --empty SITE [--runs N] [--stretch MODULE]
//                             [--empty-stretch-ms MS]
const path = require('node:path');
const { Session } = require('../../tests/web/lib/session');
const { runSteps } = require('../../tests/web/lib/steps');
const { pageProbe } = require('./page-probe');
const { siteSize } = require('./site-size');
const { median, percentile, intervals } = require('./stats');

function options(argv) {
  const o = { runs: 5, stretch: path.join(__dirname, 'opening-stretch.js'), emptyStretchMs: 8000 };
  for (let i = 0; i < argv.length; i += 2) {
    const [name, value] = [argv[i], argv[i + 1]];
    if (value === undefined) throw new Error(`${name} wants a value`);
    if (name === '--game') o.game = path.resolve(value);
    else if (name === '--empty') o.empty = path.resolve(value);
    else if (name === '--runs') o.runs = Number(value);
    else if (name === '--stretch') o.stretch = path.resolve(value);
    else if (name === '--empty-stretch-ms') o.emptyStretchMs = Number(value);
    else throw new Error(`unknown option ${name}`);
  }
  if (!o.game || !o.empty) throw new Error('usage: measure.js --game SITE --empty SITE [--runs N] [--stretch MODULE] [--empty-stretch-ms MS]');
  if (!(o.runs >= 1)) throw new Error('--runs wants a count');
  return o;
}

const probeOf = (page) => page.evaluate(() => ({ ...window.__skirmboxBench, frames: window.__skirmboxBench.frames.length }));

// Waits for the load's figures: the first frame's line, the frame that shows it, and the
// page's first paint. A page that throws first never gets there: that ends the wait.
async function loadFigures(session) {
  const deadline = Date.now() + 120000;
  let shownAt = null;
  for (;;) {
    const p = await probeOf(session.page);
    if (p.frameAfterFirstLine !== null) shownAt ??= Date.now();
    // The first paint comes before the first frame or soon after, if the browser reports one.
    if (shownAt !== null && (p.firstPaint !== null || Date.now() - shownAt > 5000)) {
      return { firstFrameLine: p.firstFrameLine, frameShown: p.frameAfterFirstLine, firstPaint: p.firstPaint };
    }
    if (session.log.errors.length) throw new Error(`the page threw before its first frame: ${session.log.errors[0]}`);
    if (Date.now() > deadline) throw new Error('no first frame within 120 s');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// One run on a fresh phone: the first visit, a reload, then the stretch with its frames.
async function oneRun(site, stretch) {
  const session = await Session.open(site);
  try {
    return await measureRun(session, stretch);
  } catch (error) {
    throw new Error(`${site}: ${error.message}\nthe page's last lines:\n${session.log.tail()}`);
  } finally {
    await session.close();
  }
}

async function measureRun(session, stretch) {
  await session.context.addInitScript(pageProbe);
  await session.goto();
  const first = await loadFigures(session);
  await session.reload();
  const again = await loadFigures(session);
  await runSteps(session, stretch.before);
  await session.page.evaluate(() => { window.__skirmboxBench.recording = true; });
  await runSteps(session, stretch.during);
  const frames = await session.page.evaluate(() => {
    window.__skirmboxBench.recording = false;
    return window.__skirmboxBench.frames;
  });
  return { first, again, intervals: intervals(frames) };
}

async function measureSite(label, site, stretch, runs) {
  const results = [];
  for (let i = 0; i < runs; i++) {
    process.stderr.write(`${label}: run ${i + 1} of ${runs}\n`);
    results.push(await oneRun(site, stretch));
  }
  const pick = (visit, figure) => {
    const values = results.map((r) => r[visit][figure]).filter((v) => v !== null);
    return values.length ? median(values) : null;
  };
  const all = results.flatMap((r) => r.intervals);
  return {
    load: {
      first: { line: pick('first', 'firstFrameLine'), shown: pick('first', 'frameShown'), paint: pick('first', 'firstPaint') },
      again: { line: pick('again', 'firstFrameLine'), shown: pick('again', 'frameShown'), paint: pick('again', 'firstPaint') },
    },
    frames: { count: all.length, median: median(all), p99: percentile(all, 99), worst: Math.max(...all), over33: all.filter((v) => v > 33).length },
    size: siteSize(site),
  };
}

const ms = (v) => (v === null || Number.isNaN(v) ? '-' : `${v.toFixed(1)} ms`);
const kib = (bytes) => `${(bytes / 1024).toFixed(1)} KiB`;
const ratio = (a, b) => (a && b ? `${(a / b).toFixed(2)}x` : '-');

function report(o, game, empty) {
  const lines = [];
  const row = (...cells) => lines.push(`| ${cells.join(' | ')} |`);
  lines.push(`Headless Chromium, 390 x 844 at a device pixel ratio of 3 with touch, ${new Date().toISOString().slice(0, 10)}; medians of ${o.runs} runs, each on a fresh profile (the first visit, then a reload); frame intervals of every run's stretch together.`, '');
  row('figure', 'skirmbox', 'empty SDL page', 'ratio', 'held to', 'holds');
  row('---', '---', '---', '---', '---', '---');
  const held = (a, b, limit) => (a && b ? (a / b <= limit ? 'yes' : '**no**') : '');
  for (const [visit, name] of [['first', 'first visit'], ['again', 'reload']]) {
    const g = game.load[visit];
    const e = empty.load[visit];
    row(`${name}: navigation to the first frame's line`, ms(g.line), ms(e.line), ratio(g.line, e.line), '<= 1.5x', held(g.line, e.line, 1.5));
    row(`${name}: navigation to the canvas's first paint (the frame after that line)`, ms(g.shown), ms(e.shown), ratio(g.shown, e.shown), '<= 1.5x', held(g.shown, e.shown, 1.5));
    row(`${name}: navigation to the page's first paint (its background)`, ms(g.paint), ms(e.paint), ratio(g.paint, e.paint), '', '');
  }
  const f = game.frames;
  const ef = empty.frames;
  row('frames during the stretch', String(f.count), String(ef.count), '', '', '');
  row('median frame interval', ms(f.median), ms(ef.median), '', '<= 17 ms', f.median <= 17 ? 'yes' : '**no**');
  row('99th percentile', ms(f.p99), ms(ef.p99), '', '', '');
  row('worst', ms(f.worst), ms(ef.worst), '', '', '');
  row('intervals over 33 ms', String(f.over33), String(ef.over33), '', 'none', f.over33 === 0 ? 'yes' : '**no**');
  row('transferred, gzip -9', kib(game.size.total.gzip), kib(empty.size.total.gzip), ratio(game.size.total.gzip, empty.size.total.gzip), '', '');
  row('transferred, brotli', kib(game.size.total.brotli), kib(empty.size.total.brotli), ratio(game.size.total.brotli, empty.size.total.brotli), '', '');
  for (const [label, site] of [['skirmbox', game], ['empty SDL page', empty]]) {
    lines.push('', `The ${label}'s files:`, '');
    row('file', 'bytes', 'gzip -9', 'brotli');
    row('---', '---', '---', '---');
    for (const file of [...site.size.files, site.size.total]) {
      row(file.name === 'total' ? '**total**' : `\`${file.name}\``, kib(file.raw), kib(file.gzip), kib(file.brotli));
    }
  }
  return lines.join('\n');
}

async function main() {
  const o = options(process.argv.slice(2));
  const stretch = require(o.stretch);
  const emptyStretch = { before: [], during: [{ pause: o.emptyStretchMs }] };
  const game = await measureSite('skirmbox', o.game, stretch, o.runs);
  const empty = await measureSite('empty SDL page', o.empty, emptyStretch, o.runs);
  process.stdout.write(report(o, game, empty) + '\n');
}

main().catch((error) => {
  process.stderr.write(`bench/web: ${error.message}\n`);
  process.exit(1);
});
