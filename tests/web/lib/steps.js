'use strict';
// A journey's steps are data: each is an object with one action and an optional `why` (said
// when the step fails) and `timeout` (ms, for the steps that wait):
//
//   { open: true }                          load the game's page
//   { reload: true } { newTab: true } { restartBrowser: true }
//   { offline: true } { online: true }      the server stopped and the browser offline, or back
//   { serviceWorker: true }                 wait until the site's service worker is activated
//   { log: /REGEX/ }                        wait for the game's next line matching it
//   { logged: /REGEX/ }                     wait for a line matching it printed since the page
//                                           loaded, in whatever order (the page's own lines)
//   { tap: [X, Y] }                         a finger's tap at a design point (1080 x 1920)
//   { drag: [[X, Y], [X, Y]], ms: 300 }     a finger moved from one design point to another
//   { type: 'TEXT' } { key: 'Enter' }       the keyboard
//   { back: true }                          the game's back action: Module._skirmbox_back()
//   { backGesture: true }                   the browser's back (the phone's gesture or key)
//   { opened: /REGEX/ }                     wait until the page asked to open an address
//                                           matching it in a new tab (window.open)
//   { sound: 'running' }                    wait until the page's newest sound context is in
//                                           that state ('none' when it made none)
//   { pause: MS }                           let an animation play (asserts nothing)
//   { shot: 'NAME' }                        NAME.png into the pictures folder
//   { file: PATH, is: { POINTER: VALUE } }  wait until the kept file PATH ("/data/...") is
//                                           JSON with VALUE at every RFC 6901 POINTER
//   { noFile: PATH }                        the data folder holds no file PATH
//   { keepData: 'LABEL' } { sameData: 'LABEL' }
//                                           remember every stored file's bytes; later, find
//                                           the same files with the same bytes
//   { editFile: PATH, set: { POINTER: VALUE } }
//                                           with no game running, change the stored JSON file
//                                           and open the game again
const assert = require('node:assert/strict');
const { tapDesign, dragDesign, waitForLog, shot } = require('./game-page');
const { readDataFolder, readDataJSON, writeDataFile } = require('./data-folder');

const DEFAULT_TIMEOUT = 15000;

// Polls read(page) until done(value), or fails saying what was last read.
async function waitInPage(session, step, read, done, say) {
  const deadline = Date.now() + (step.timeout || DEFAULT_TIMEOUT);
  for (;;) {
    const value = await read(session.page);
    if (done(value)) return;
    if (Date.now() > deadline) throw new Error(say(value));
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

function pointerTokens(pointer) {
  if (pointer === '') return [];
  if (!pointer.startsWith('/')) throw new Error(`a JSON pointer starts with "/": ${pointer}`);
  return pointer.slice(1).split('/').map((t) => t.replace(/~1/g, '/').replace(/~0/g, '~'));
}

// The value at pointer, or undefined when the document has none there.
function atPointer(document, pointer) {
  let value = document;
  for (const token of pointerTokens(pointer)) {
    if (value === null || typeof value !== 'object' || !Object.hasOwn(value, token)) return undefined;
    value = value[token];
  }
  return value;
}

function setAtPointer(document, pointer, newValue) {
  const tokens = pointerTokens(pointer);
  if (tokens.length === 0) throw new Error('cannot replace the whole document');
  const last = tokens.pop();
  const parent = atPointer(document, tokens.length ? '/' + tokens.join('/') : '');
  if (parent === null || typeof parent !== 'object') throw new Error(`nothing at ${pointer}'s parent`);
  parent[last] = newValue;
}

// What of `expected` (pointer -> value) the document does not hold, as "POINTER: got X".
function mismatches(document, expected) {
  const wrong = [];
  for (const [pointer, value] of Object.entries(expected)) {
    const got = document === null ? undefined : atPointer(document, pointer);
    try {
      assert.deepStrictEqual(got, value);
    } catch {
      wrong.push(`${pointer}: expected ${JSON.stringify(value)}, got ${got === undefined ? 'nothing' : JSON.stringify(got)}`);
    }
  }
  return wrong;
}

// Every stored file's text (folders left out), by path.
async function fileContents(page) {
  const folder = (await readDataFolder(page)) || {};
  const files = {};
  for (const [file, bytes] of Object.entries(folder)) {
    if (bytes !== null) files[file] = bytes.toString('utf8');
  }
  return files;
}

const ACTIONS = {
  open: (s) => s.goto(),
  reload: (s) => s.reload(),
  newTab: (s) => s.newTab(),
  restartBrowser: (s) => s.restartBrowser(),
  offline: (s) => s.goOffline(),
  online: (s) => s.goOnline(),
  serviceWorker: (s, step) => s.waitForServiceWorker(step.timeout || DEFAULT_TIMEOUT),
  log: (s, step) => waitForLog(s.page, step.log, step.timeout || DEFAULT_TIMEOUT),
  logged: (s, step) => waitForLog(s.page, step.logged, step.timeout || DEFAULT_TIMEOUT, { sinceLoad: true }),
  tap: (s, step) => tapDesign(s.page, step.tap[0], step.tap[1]),
  drag: (s, step) => dragDesign(s.page, step.drag[0], step.drag[1], step.ms),
  type: (s, step) => s.page.keyboard.type(step.type),
  key: (s, step) => s.page.keyboard.press(step.key),
  back: (s) => s.page.evaluate(() => Module._skirmbox_back()),
  backGesture: (s, step) => s.page.goBack({ waitUntil: 'commit', timeout: step.timeout || DEFAULT_TIMEOUT }),
  opened: (s, step) => waitInPage(s, step, (page) => page.evaluate(() => window.__skirmboxWatch.opened),
    (urls) => urls.some((u) => step.opened.test(u)), (urls) => `the page opened ${urls.length ? urls.join(', ') : 'nothing'}`),
  sound: (s, step) => waitInPage(s, step, (page) => page.evaluate(() => window.__skirmboxWatch.soundState()),
    (state) => state === step.sound, (state) => `the newest sound context is ${state}`),
  pause: (s, step) => new Promise((resolve) => setTimeout(resolve, step.pause)),
  shot: (s, step) => shot(s.page, step.shot),

  async file(s, step) {
    let wrong = [];
    await waitInPage(s, step, (page) => readDataJSON(page, step.file), (document) => {
      wrong = mismatches(document, step.is);
      return wrong.length === 0;
    }, (document) => (document === null ? `no file ${step.file} stored` : `${step.file} as stored:\n  ${wrong.join('\n  ')}`));
  },

  async noFile(s, step) {
    const files = await fileContents(s.page);
    assert.ok(!(step.noFile in files), `${step.noFile} is stored: ${String(files[step.noFile]).slice(0, 200)}`);
  },

  async keepData(s, step) {
    s.kept = s.kept || {};
    s.kept[step.keepData] = await fileContents(s.page);
  },

  async sameData(s, step) {
    const kept = s.kept && s.kept[step.sameData];
    if (!kept) throw new Error(`nothing was kept as "${step.sameData}"`);
    assert.deepStrictEqual(await fileContents(s.page), kept, `the stored files differ from those kept as "${step.sameData}"`);
  },

  async editFile(s, step) {
    await s.leaveGame(async (page) => {
      const document = await readDataJSON(page, step.editFile);
      if (document === null) throw new Error(`no file ${step.editFile} stored to change`);
      for (const [pointer, value] of Object.entries(step.set)) setAtPointer(document, pointer, value);
      await writeDataFile(page, step.editFile, JSON.stringify(document));
    });
  },
};

function actionOf(step) {
  const names = Object.keys(step).filter((k) => !['why', 'timeout', 'is', 'set', 'ms'].includes(k));
  const known = names.filter((k) => k in ACTIONS);
  if (known.length !== 1) throw new Error(`a step has one action of ${Object.keys(ACTIONS).join(', ')}: ${describe(step)}`);
  return known[0];
}

function describe(step) {
  const { why, ...rest } = step;
  return JSON.stringify(rest, (k, v) => (v instanceof RegExp ? String(v) : v));
}

async function runSteps(session, steps) {
  steps.forEach(actionOf); // a malformed journey fails before it starts the game
  for (const [i, step] of steps.entries()) {
    try {
      await ACTIONS[actionOf(step)](session, step);
    } catch (error) {
      const why = step.why ? ` (${step.why})` : '';
      throw new Error(`step ${i + 1} of ${steps.length}, ${describe(step)}${why}:\n${error.message}`);
    }
  }
}

module.exports = { runSteps, atPointer, setAtPointer, mismatches, ACTIONS };
