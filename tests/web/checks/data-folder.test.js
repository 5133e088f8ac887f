'use strict';
// The data folder read and written from a page of a real browser, in the form emscripten's
// IDBFS keeps it (its library_idbfs.js of 3.1.6: database "/data" at version 21, store
// FILE_DATA with a "timestamp" index, records {timestamp: Date, mode, contents: Uint8Array}).
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Session } = require('../lib/session');
const { readDataFolder, readDataFile, readDataJSON, writeDataFile } = require('../lib/data-folder');

test('the data folder in IndexedDB, as IDBFS keeps it', async (t) => {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmbox-site-'));
  fs.writeFileSync(path.join(site, 'index.html'), '<!doctype html>');
  const session = await Session.open(site);
  t.after(() => session.close());
  const page = session.page;
  await page.goto(session.server.blankUrl);

  await t.test('an origin without the folder reads as none, and is left without it', async () => {
    assert.equal(await readDataFolder(page), null);
    assert.equal(await readDataFile(page, '/data/currentBaseSkirmer.json'), null);
    assert.deepEqual(await page.evaluate(async () => (await indexedDB.databases()).map((d) => d.name)), []);
  });

  await t.test('records written as IDBFS writes them read back byte for byte', async () => {
    await page.evaluate(() => new Promise((resolve, reject) => {
      const req = indexedDB.open('/data', 21);
      req.onupgradeneeded = () => req.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
      req.onsuccess = () => {
        const tx = req.result.transaction(['FILE_DATA'], 'readwrite');
        const store = tx.objectStore('FILE_DATA');
        store.put({ timestamp: new Date(1000), mode: 0o40777 }, '/data/kept');
        const bytes = new Uint8Array([0x7b, 0x7d, 0x00, 0xff]);
        store.put({ timestamp: new Date(2000), mode: 0o100666, contents: bytes.subarray(0, 2) }, '/data/prefs.json');
        store.put({ timestamp: new Date(3000), mode: 0o100666, contents: bytes }, '/data/kept/raw.bin');
        tx.oncomplete = () => { req.result.close(); resolve(); };
        tx.onerror = () => reject(tx.error);
      };
      req.onerror = () => reject(req.error);
    }));
    const folder = await readDataFolder(page);
    assert.deepEqual(Object.keys(folder).sort(), ['/data/kept', '/data/kept/raw.bin', '/data/prefs.json']);
    assert.equal(folder['/data/kept'].contents, null);
    assert.equal(folder['/data/prefs.json'].timestamp, 2000);
    assert.deepEqual(await readDataJSON(page, '/data/prefs.json'), {}, 'a subarray is read as its own bytes only');
    assert.deepEqual([...(await readDataFile(page, '/data/kept/raw.bin'))], [0x7b, 0x7d, 0x00, 0xff]);
    await assert.rejects(readDataFile(page, '/data/kept'), /is a folder/);
  });

  await t.test('a written file is a record IDBFS loads: a file mode, a fresh time, its bytes', async () => {
    const before = Date.now();
    await writeDataFile(page, '/data/currentBaseSkirmer.json', '{"gems":200,"NamePlayer":"Ré"}');
    const record = (await readDataFolder(page))['/data/currentBaseSkirmer.json'];
    assert.equal(record.mode & 0o170000, 0o100000);
    assert.ok(record.timestamp >= before);
    assert.deepEqual(await readDataJSON(page, '/data/currentBaseSkirmer.json'), { gems: 200, NamePlayer: 'Ré' });
    const stored = await page.evaluate(() => new Promise((resolve) => {
      const req = indexedDB.open('/data');
      req.onsuccess = () => {
        const db = req.result;
        const get = db.transaction(['FILE_DATA']).objectStore('FILE_DATA').get('/data/currentBaseSkirmer.json');
        get.onsuccess = () => {
          resolve({ version: db.version, date: get.result.timestamp instanceof Date, typed: get.result.contents instanceof Uint8Array });
          db.close();
        };
      };
    }));
    assert.deepEqual(stored, { version: 21, date: true, typed: true });
    await writeDataFile(page, '/data/currentBaseSkirmer.json', null);
    assert.equal(await readDataFile(page, '/data/currentBaseSkirmer.json'), null);
  });

  await t.test('a file that is not JSON says so', async () => {
    await writeDataFile(page, '/data/broken.json', '{"gems":');
    await assert.rejects(readDataJSON(page, '/data/broken.json'), /broken.json is not JSON/);
  });
});
