'use strict';
// What a journey does to the game's page: taps in the design space, waits on the game's
// log, screenshots.
const fs = require('node:fs');
const path = require('node:path');
const { designToPage } = require('./design-space');
const { GameLog } = require('./game-log');

const CANVAS = 'canvas';
const logs = new WeakMap();

// Starts keeping the page's log; call before the page loads anything.
function watchLog(page) {
  if (!logs.has(page)) logs.set(page, new GameLog().attach(page));
  return logs.get(page);
}

function logOf(page) {
  const log = logs.get(page);
  if (!log) throw new Error('the page\'s log is not watched (watchLog before loading it)');
  return log;
}

function waitForLog(page, regex, timeoutMs = 15000, options = {}) {
  return logOf(page).waitFor(regex, timeoutMs, options);
}

async function canvasRect(page) {
  const rect = await page.evaluate((selector) => {
    const c = document.querySelector(selector);
    if (!c) return null;
    const r = c.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  }, CANVAS);
  if (!rect) throw new Error('the page has no canvas');
  return rect;
}

// A finger's tap at a point of the game's 1080 x 1920 design space.
async function tapDesign(page, x, y) {
  const point = designToPage(await canvasRect(page), x, y);
  await page.touchscreen.tap(point.x, point.y);
  return point;
}

// A finger put down at one design point, moved to another over `ms` milliseconds and
// lifted: a drag, or a flick when quick. Playwright's touchscreen only taps, so the touch
// points go through the DevTools protocol, in CSS pixels like a tap's.
async function dragDesign(page, from, to, ms = 300) {
  const rect = await canvasRect(page);
  const start = designToPage(rect, from[0], from[1]);
  const end = designToPage(rect, to[0], to[1]);
  const moves = Math.max(2, Math.round(ms / 16));
  const cdp = await page.context().newCDPSession(page);
  try {
    const touch = (type, p) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: p ? [{ x: p.x, y: p.y }] : [] });
    await touch('touchStart', start);
    for (let i = 1; i <= moves; i++) {
      await new Promise((resolve) => setTimeout(resolve, ms / moves));
      const t = i / moves;
      await touch('touchMove', { x: start.x + (end.x - start.x) * t, y: start.y + (end.y - start.y) * t });
    }
    await touch('touchEnd', null);
  } finally {
    await cdp.detach().catch(() => {});
  }
}

// The colour [r, g, b] the phone shows at a design point, read off a screenshot of that
// one CSS pixel (decoded by the page's own image decoder), as the player would see it.
async function colourAtDesign(page, x, y) {
  const point = designToPage(await canvasRect(page), x, y);
  const png = await page.screenshot({ clip: { x: Math.floor(point.x), y: Math.floor(point.y), width: 1, height: 1 } });
  return page.evaluate(async (base64) => {
    const bitmap = await createImageBitmap(await (await fetch(`data:image/png;base64,${base64}`)).blob());
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(Math.floor(bitmap.width / 2), Math.floor(bitmap.height / 2), 1, 1);
    return [data[0], data[1], data[2]];
  }, png.toString('base64'));
}

function shotFolder() {
  return path.resolve(process.env.SKIRMBOX_WEB_SHOTS || path.join(__dirname, '..', '..', '..', 'docs', 'web'));
}

// The page as the phone shows it, into the pictures folder as NAME.png.
async function shot(page, name) {
  if (!/^[a-z0-9][a-z0-9-]*$/.test(name)) throw new Error(`a picture's name is lower case words joined by "-": ${name}`);
  const folder = shotFolder();
  fs.mkdirSync(folder, { recursive: true });
  const file = path.join(folder, `${name}.png`);
  await page.screenshot({ path: file });
  return file;
}

module.exports = { watchLog, waitForLog, tapDesign, dragDesign, colourAtDesign, shot };
