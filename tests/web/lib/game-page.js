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

function waitForLog(page, regex, timeoutMs = 15000) {
  return logOf(page).waitFor(regex, timeoutMs);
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

module.exports = { watchLog, logOf, waitForLog, tapDesign, canvasRect, shot, shotFolder };
