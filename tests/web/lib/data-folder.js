'use strict';
// The game's data folder ("/data") as the browser keeps it, read and written from inside
// the page, so that what a test sees is what the game loads at its next start. Two ways of
// keeping it are known, told apart by the database that exists:
//
// - the game's own store (src/frontend/sdl/BrowserStorage.js): database "skirmbox" at
//   version 1, object store "files", one record per file keyed by its name in the folder
//   ("currentBaseSkirmer.json"), its bytes as the value;
// - emscripten's IDBFS (its library_idbfs.js of 3.1.6): a database named after the mount
//   point ("/data") at version 21, object store "FILE_DATA" with a "timestamp" index, one
//   record per file or folder keyed by its absolute path, {timestamp: Date, mode,
//   contents: Uint8Array} (no contents for a folder).
const MOUNT = '/data';
const LAYOUTS = {
  game: { database: 'skirmbox', version: 1, store: 'files', idbfs: false },
  idbfs: { database: MOUNT, version: 21, store: 'FILE_DATA', idbfs: true },
};

// Runs in the page: which layout holds the folder, or null when there is none. Databases are
// never opened to find out, so that a test that finds nothing leaves nothing behind.
async function pageFindLayout(layouts) {
  const names = (await indexedDB.databases()).map((d) => d.name);
  return Object.keys(layouts).find((key) => names.includes(layouts[key].database)) || null;
}

// Runs in the page: every record as {key: {contents: byte array or null}}.
async function pageReadRecords(layout) {
  const db = await new Promise((resolve, reject) => {
    const req = indexedDB.open(layout.database);
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
  try {
    if (!db.objectStoreNames.contains(layout.store)) return {};
    const os = db.transaction([layout.store], 'readonly').objectStore(layout.store);
    const [keys, values] = await Promise.all([os.getAllKeys(), os.getAll()].map((req) => new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    })));
    const bytesOf = (c) => (c == null ? null : Array.from(ArrayBuffer.isView(c) ? new Uint8Array(c.buffer, c.byteOffset, c.byteLength) : new Uint8Array(c)));
    const records = {};
    keys.forEach((key, i) => {
      records[String(key)] = { contents: bytesOf(layout.idbfs ? values[i].contents : values[i]) };
    });
    return records;
  } finally {
    db.close();
  }
}

// Runs in the page: puts (or, for null, deletes) records, creating the database as the game
// would when it is missing.
async function pageWriteRecords({ layout, records }) {
  const db = await new Promise((resolve, reject) => {
    const req = indexedDB.open(layout.database, layout.version);
    req.onupgradeneeded = () => {
      const up = req.result;
      const os = up.objectStoreNames.contains(layout.store) ? req.transaction.objectStore(layout.store) : up.createObjectStore(layout.store);
      if (layout.idbfs && !os.indexNames.contains('timestamp')) os.createIndex('timestamp', 'timestamp', { unique: false });
    };
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
  try {
    await new Promise((resolve, reject) => {
      const tx = db.transaction([layout.store], 'readwrite');
      const os = tx.objectStore(layout.store);
      for (const [key, bytes] of Object.entries(records)) {
        if (bytes === null) os.delete(key);
        // A fresh time, so that IDBFS's next load takes the file.
        else if (layout.idbfs) os.put({ timestamp: new Date(), mode: 0o100666, contents: Uint8Array.from(bytes) }, key);
        else os.put(Uint8Array.from(bytes), key);
      }
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
  } finally {
    db.close();
  }
}

// A path of the folder ("/data/NAME") as the layout's key, and back.
function keyOf(layout, file) {
  if (!file.startsWith(MOUNT + '/')) throw new Error(`${file} is not in the data folder ${MOUNT}`);
  return layout.idbfs ? file : file.slice(MOUNT.length + 1);
}

function pathOf(layout, key) {
  return layout.idbfs ? key : `${MOUNT}/${key}`;
}

async function layoutOf(page) {
  const name = await page.evaluate(pageFindLayout, LAYOUTS);
  return name && LAYOUTS[name];
}

// Every file and folder kept: path ("/data/...") -> contents (a Buffer; null for a folder).
// null when the page's origin keeps no data folder at all.
async function readDataFolder(page) {
  const layout = await layoutOf(page);
  if (!layout) return null;
  const records = await page.evaluate(pageReadRecords, layout);
  const folder = {};
  for (const [key, record] of Object.entries(records)) {
    folder[pathOf(layout, key)] = record.contents === null ? null : Buffer.from(record.contents);
  }
  return folder;
}

// The bytes of one file of the folder, or null when it has none.
async function readDataFile(page, file) {
  const folder = await readDataFolder(page);
  if (!folder || !(file in folder)) return null;
  if (folder[file] === null) throw new Error(`${file} is a folder in the data folder`);
  return folder[file];
}

async function readDataJSON(page, file) {
  const bytes = await readDataFile(page, file);
  if (bytes === null) return null;
  try {
    return JSON.parse(bytes.toString('utf8'));
  } catch (e) {
    throw new Error(`${file} is not JSON (${e.message}): ${bytes.toString('utf8').slice(0, 200)}`);
  }
}

// Replaces a file's bytes (a string, a Buffer, or null to remove it), in the layout that
// keeps the folder (the game's own when there is none yet). Only while no page of the game
// runs: the game writes from its own copy of the folder.
async function writeDataFile(page, file, bytes) {
  const layout = (await layoutOf(page)) || LAYOUTS.game;
  const value = bytes === null ? null : Array.from(Buffer.isBuffer(bytes) ? bytes : Buffer.from(String(bytes), 'utf8'));
  await page.evaluate(pageWriteRecords, { layout, records: { [keyOf(layout, file)]: value } });
}

module.exports = { readDataFolder, readDataFile, readDataJSON, writeDataFile };
