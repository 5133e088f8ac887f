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
//   { insertText: 'TEXT' }                  text as a phone's on-screen keyboard sends it:
//                                           input events, no keys
//   { back: true }                          the game's back action: Module._skirmbox_back()
//   { backGesture: true }                   the browser's back (the phone's gesture or key)
//   { opened: /REGEX/ }                     wait until the page asked to open an address
//                                           matching it in a new tab (window.open), then
//                                           close that tab and come back to the game
//   { sound: 'running' }                    wait until the page's newest sound context is in
//                                           that state ('none' when it made none)
//   { pause: MS }                           let an animation play (asserts nothing)
//   { shot: 'NAME' }                        NAME.png into the pictures folder ('{n}' in NAME:
//                                           the round of the repeat it is in, from 1)
//   { colour: [X, Y], is: [R, G, B], within: 40 }
//                                           wait until the phone shows about that colour at
//                                           a design point (each channel within `within`);
//                                           with `not: true`, until it shows another one
//   { repeat: [STEPS], while: COLOUR_STEP, max: N }
//                                           run STEPS again and again as long as the colour
//                                           step holds (looked at once before each round);
//                                           fails if it still holds after N rounds
//   { file: PATH, is: { POINTER: VALUE } }  wait until the kept file PATH ("/data/...") is
//                                           JSON with VALUE at every RFC 6901 POINTER
//   { noFile: PATH }                        the data folder holds no file PATH
//   { keepData: 'LABEL' } { sameData: 'LABEL' }
//                                           remember every stored file's bytes; later, find
//                                           the same files with the same bytes
//   { stillBooked: 'LATER', since: 'EARLIER' }
//                                           every value that changed in the stored JSON
//                                           files from the data kept as EARLIER to that kept
//                                           as LATER is still stored (what was booked between
//                                           them is not lost; other values may have moved on)
//   { editFile: PATH, set: { POINTER: VALUE } }
//                                           with no game running, change the stored JSON file
//                                           and open the game again
//   { writeFile: PATH, text: 'TEXT' }       with no game running, store TEXT as the file PATH
//                                           and open the game again
//   { fileLike: /REGEX/, text: 'TEXT' }     wait until a stored file whose path matches holds
//                                           exactly TEXT
//   { stallStore: true }                    from now on the page's IndexedDB writes never
//                                           finish (until aborted), as a browser that hangs;
//                                           no data step can read the store after it
//   { secondTab: /REGEX/ }                  open the game in a second tab while this one
//                                           plays, wait until that tab's page says something
//                                           matching, close it and come back
const assert = require('node:assert/strict');
const { tapDesign, dragDesign, colourAtDesign, waitForLog, shot } = require('./game-page');
const { readDataFolder, readDataJSON, writeDataFile } = require('./data-folder');
const { atPointer, setAtPointer, mismatches } = require('./json-pointer');
const { differences, changedLeaves, parsed } = require('./data-changes');

const DEFAULT_TIMEOUT = 15000;

function colourMatches(seen, step) {
  const within = step.within ?? 40;
  return seen.every((channel, i) => Math.abs(channel - step.is[i]) <= within) !== Boolean(step.not);
}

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
  insertText: (s, step) => s.page.keyboard.insertText(step.insertText),
  back: (s) => s.page.evaluate(() => Module._skirmbox_back()),
  backGesture: (s, step) => s.page.goBack({ waitUntil: 'commit', timeout: step.timeout || DEFAULT_TIMEOUT }),
  async opened(s, step) {
    await waitInPage(s, step, (page) => page.evaluate(() => window.__skirmboxWatch.opened),
      (urls) => urls.some((u) => step.opened.test(u)), (urls) => `the page opened ${urls.length ? urls.join(', ') : 'nothing'}`);
    // The player comes back from the new tab: while it is in front, the game's tab is in
    // the background, where the browser holds its frames back.
    for (const other of s.context.pages()) if (other !== s.page) await other.close();
    await s.page.bringToFront();
  },
  sound: (s, step) => waitInPage(s, step, (page) => page.evaluate(() => window.__skirmboxWatch.soundState()),
    (state) => state === step.sound, (state) => `the newest sound context is ${state}`),
  pause: (s, step) => new Promise((resolve) => setTimeout(resolve, step.pause)),
  shot: (s, step) => shot(s.page, step.shot.replace('{n}', String(s.round || 0))),
  colour: (s, step) => waitInPage(s, step, (page) => colourAtDesign(page, step.colour[0], step.colour[1]),
    (seen) => colourMatches(seen, step),
    (seen) => `the phone shows ${JSON.stringify(seen)} at ${step.colour}, ${step.not ? 'still' : 'not'} about ${JSON.stringify(step.is)}`),

  async repeat(s, step) {
    const outer = s.round;
    try {
      for (let round = 1; ; round++) {
        const seen = await colourAtDesign(s.page, step.while.colour[0], step.while.colour[1]);
        if (!colourMatches(seen, step.while)) return;
        if (round > step.max) throw new Error(`still ${JSON.stringify(seen)} at ${step.while.colour} after ${step.max} rounds`);
        s.round = round;
        await runSteps(s, step.repeat);
      }
    } finally {
      s.round = outer;
    }
  },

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
    const changes = differences(kept, await fileContents(s.page));
    if (changes.length) throw new Error(`the stored files differ from those kept as "${step.sameData}":\n  ${changes.join('\n  ')}`);
  },

  async stillBooked(s, step) {
    const [earlier, later] = [step.since, step.stillBooked].map((label) => {
      if (!s.kept || !s.kept[label]) throw new Error(`nothing was kept as "${label}"`);
      return s.kept[label];
    });
    const now = await fileContents(s.page);
    const booked = [];
    const lost = [];
    for (const file of Object.keys(later)) {
      const [a, b] = [parsed(earlier[file] ?? 'null'), parsed(later[file])];
      if (!a || !b) continue;
      const stored = parsed(now[file] ?? 'null');
      for (const { pointer, value } of changedLeaves(a.json, b.json)) {
        booked.push(pointer);
        const got = stored ? atPointer(stored.json, pointer) : undefined;
        if (JSON.stringify(got) !== JSON.stringify(value)) lost.push(`${file} ${pointer}: booked ${JSON.stringify(value)}, stored ${got === undefined ? 'nothing' : JSON.stringify(got)}`);
      }
    }
    if (booked.length === 0) throw new Error(`nothing changed from "${step.since}" to "${step.stillBooked}": no booking to look for`);
    if (lost.length) throw new Error(`of ${booked.length} values booked, ${lost.length} are not stored:\n  ${lost.join('\n  ')}`);
  },

  async writeFile(s, step) {
    await s.leaveGame((page) => writeDataFile(page, step.writeFile, Buffer.from(step.text, 'utf8')));
  },

  async fileLike(s, step) {
    await waitInPage(s, step, (page) => fileContents(page),
      (files) => Object.entries(files).some(([file, text]) => step.fileLike.test(file) && text === step.text),
      (files) => `no stored file like ${step.fileLike} holds ${JSON.stringify(step.text)}; stored: ${Object.keys(files).join(', ')}`);
  },

  stallStore: (s) => s.page.evaluate(() => {
    IDBDatabase.prototype.transaction = function () {
      const stalled = {
        objectStore: () => ({ put() {}, delete() {} }),
        abort() { setTimeout(() => stalled.onabort && stalled.onabort()); },
      };
      return stalled;
    };
  }),

  async secondTab(s, step) {
    const other = await s.context.newPage();
    try {
      await other.goto(s.url, { waitUntil: 'load' });
      await waitInPage({ page: other }, step, (page) => page.evaluate(() => document.body.innerText),
        (text) => step.secondTab.test(text), (text) => `the second tab says ${JSON.stringify(text.slice(0, 300))}`);
    } finally {
      await other.close();
    }
    await s.page.bringToFront();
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
  const names = Object.keys(step).filter((k) => !['why', 'timeout', 'is', 'set', 'ms', 'within', 'not', 'while', 'max', 'text'].includes(k));
  const known = names.filter((k) => k in ACTIONS);
  if (known.length !== 1) throw new Error(`a step has one action of ${Object.keys(ACTIONS).join(', ')}: ${describe(step)}`);
  return known[0];
}

function describe(step) {
  const { why, ...rest } = step;
  return JSON.stringify(rest, (k, v) => (v instanceof RegExp ? String(v) : v));
}

function check(steps) {
  for (const step of steps) {
    const action = actionOf(step);
    if (action === 'repeat') {
      if (!(step.max >= 1) || !step.while || actionOf(step.while) !== 'colour') {
        throw new Error(`a repeat has a colour step as its while and a max: ${describe(step)}`);
      }
      check(step.repeat);
    }
  }
}

async function runSteps(session, steps) {
  check(steps); // a malformed journey fails before it starts the game
  for (const [i, step] of steps.entries()) {
    const started = Date.now();
    try {
      await ACTIONS[actionOf(step)](session, step);
      // For whoever writes steps: what each took (SKIRMBOX_WEB_TRACE=1).
      if (process.env.SKIRMBOX_WEB_TRACE) process.stderr.write(`${Date.now() - started} ms  ${describe(step)}\n`);
    } catch (error) {
      const why = step.why ? ` (${step.why})` : '';
      throw new Error(`step ${i + 1} of ${steps.length}, ${describe(step)}${why}:\n${error.message}`);
    }
  }
}

module.exports = { runSteps };
