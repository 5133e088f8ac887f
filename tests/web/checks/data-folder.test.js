'use strict';
// The data folder read and written from a page of a real browser, in each way the browser
// may keep it: the game's own store (BrowserStorage.js) and emscripten's IDBFS (its
// library_idbfs.js of 3.1.6), each record put here exactly as that code puts it.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Session } = require('../lib/session');
const { readDataFolder, readDataFile, readDataJSON, writeDataFile } = require('../lib/data-folder');

// Runs in the page: the records the game's storage and IDBFS would leave for the same
// folder (a save of JSON, a file of raw bytes; IDBFS also keeps the folder under it).
const KEPT_AS = {
  game: () => new Promise((resolve, reject) => {
    const req = indexedDB.open('skirmbox', 1);
    req.onupgradeneeded = () => req.result.createObjectStore('files');
    req.onsuccess = () => {
      const tx = req.result.transaction('files', 'readwrite', { durability: 'strict' });
      const bytes = new Uint8Array([0x7b, 0x7d, 0x00, 0xff]);
      tx.objectStore('files').put(bytes.subarray(0, 2), 'prefs.json');
      tx.objectStore('files').put(bytes, 'raw.bin');
      tx.oncomplete = () => { req.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
    req.onerror = () => reject(req.error);
  }),
  idbfs: () => new Promise((resolve, reject) => {
    const req = indexedDB.open('/data', 21);
    req.onupgradeneeded = () => req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    req.onsuccess = () => {
      const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      const bytes = new Uint8Array([0x7b, 0x7d, 0x00, 0xff]);
      store.put({ timestamp: new Date(1000), mode: 0o40777 }, '/data/kept');
      store.put({ timestamp: new Date(2000), mode: 0o100666, contents: bytes.subarray(0, 2) }, '/data/prefs.json');
      store.put({ timestamp: new Date(3000), mode: 0o100666, contents: bytes }, '/data/raw.bin');
      tx.oncomplete = () => { req.result.close(); resolve(); };
      tx.onerror = () => reject(tx.error);
    };
    req.onerror = () => reject(req.error);
  }),
};

// Runs in the page: what a record written by the tests looks like to the code that loads it.
const RECORD_OF = {
  game: () => new Promise((resolve) => {
    const req = indexedDB.open('skirmbox');
    req.onsuccess = () => {
      const get = req.result.transaction('files').objectStore('files').get('save.json');
      get.onsuccess = () => { resolve({ version: req.result.version, bytes: get.result instanceof Uint8Array }); req.result.close(); };
    };
  }),
  idbfs: () => new Promise((resolve) => {
    const req = indexedDB.open('/data');
    req.onsuccess = () => {
      const get = req.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('/data/save.json');
      get.onsuccess = () => {
        const r = get.result;
        resolve({ version: req.result.version, bytes: r.contents instanceof Uint8Array, file: (r.mode & 0o170000) === 0o100000, fresh: Date.now() - r.timestamp.getTime() < 60000 });
        req.result.close();
      };
    };
  }),
};

const CASES = [
  ['game', { version: 1, bytes: true }],
  ['idbfs', { version: 21, bytes: true, file: true, fresh: true }],
];

test('the data folder as the browser keeps it', async (t) => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmbox-site-'));
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html>');
  const session = await Session.open(site);
  t.after(() => session.close());
  const page = session.page;
  const clear = () => page.evaluate(async () => {
    for (const d of await indexedDB.databases()) {
      await new Promise((resolve) => { indexedDB.deleteDatabase(d.name).onsuccess = resolve; });
    }
  });
  await page.goto(session.server.blankUrl);

  await t.test('an origin without the folder reads as none, and is left without it', async () => {
    assert.equal(await readDataFolder(page), null);
    assert.equal(await readDataFile(page, '/data/currentBaseSkirmer.json'), null);
    assert.deepEqual(await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name)), []);
  });

  for (const [layout, written] of CASES) {
    await t.test(`${layout}: what the game keeps reads back byte for byte`, async () => {
      await clear();
      await page.evaluate(KEPT_AS[layout]);
      const folder = await readDataFolder(page);
      assert.deepEqual(Object.keys(folder).filter((f) => folder[f] !== null).sort(), ['/data/prefs.json', '/data/raw.bin']);
      assert.deepEqual(await readDataJSON(page, '/data/prefs.json'), {}, 'a view is read as its own bytes only');
      assert.deepEqual([...(await readDataFile(page, '/data/raw.bin'))], [0x7b, 0x7d, 0x00, 0xff]);
      if (layout === 'idbfs') await assert.rejects(readDataFile(page, '/data/kept'), /is a folder/);
    });

    await t.test(`${layout}: a file written by a test is one the game loads`, async () => {
      await writeDataFile(page, '/data/save.json', '{"gems":200,"NamePlayer":"Ré"}');
      assert.deepEqual(await page.evaluate(RECORD_OF[layout]), written);
      assert.deepEqual(await readDataJSON(page, '/data/save.json'), { gems: 200, NamePlayer: 'Ré' });
      await writeDataFile(page, '/data/save.json', null);
      assert.equal(await readDataFile(page, '/data/save.json'), null);
      assert.notEqual(await readDataFile(page, '/data/raw.bin'), null, 'the others stay');
    });
  }

  await t.test('with no folder yet a file goes to the game\'s own store', async () => {
    await clear();
    await writeDataFile(page, '/data/save.json', '{}');
    assert.deepEqual(await page.evaluate(RECORD_OF.game), { version: 1, bytes: true });
  });

  await t.test('a file that is not JSON says so, and a path outside the folder is refused', async () => {
    await writeDataFile(page, '/data/broken.json', '{"gems":');
    await assert.rejects(readDataJSON(page, '/data/broken.json'), /broken.json is not JSON/);
    await assert.rejects(writeDataFile(page, '/elsewhere/x.json', '{}'), /not in the data folder/);
  });
});
