'use strict';
// The game's data folder as emscripten's IDBFS keeps it in the browser: one IndexedDB
// database named after the mount point ("/data"), object store "FILE_DATA", one record per
// file or folder keyed by its absolute path ("/data/currentBaseSkirmer.json"), holding
// {timestamp: Date, mode, contents: Uint8Array} (no contents for a folder). Read from inside
// the page, so what a test sees is what the game would load at its next start.
const MOUNT = '/data';
const STORE = 'FILE_DATA';
const IDBFS_VERSION = 21; // the version IDBFS opens its databases at
const S_IFMT = 0o170000;
const S_IFDIR = 0o040000;

// Runs in the page. Opens the database without creating it: a test that finds no folder
// must not leave an empty database behind for the game to find.
async function pageReadRecords({ mount, store }) {
  const names = (await indexedDB.databases()).map((d) => d.name);
  if (!names.includes(mount)) return null;
  const db = await new Promise((resolve, reject) => {
    const req = indexedDB.open(mount);
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
  try {
    if (!db.objectStoreNames.contains(store)) return {};
    const tx = db.transaction([store], 'readonly');
    const os = tx.objectStore(store);
    const [keys, values] = await Promise.all(
      [os.getAllKeys(), os.getAll()].map((req) => new Promise((resolve, reject) => {
        req.onsuccess = () => resolve(req.result);
        req.onerror = () => reject(req.error);
      })));
    const records = {};
    keys.forEach((key, i) => {
      const v = values[i];
      const c = v.contents;
      const bytes = c == null ? null : ArrayBuffer.isView(c) ? new Uint8Array(c.buffer, c.byteOffset, c.byteLength) : Uint8Array.from(c);
      records[key] = {
        timestamp: v.timestamp instanceof Date ? v.timestamp.getTime() : v.timestamp,
        mode: v.mode,
        contents: bytes == null ? null : Array.from(bytes),
      };
    });
    return records;
  } finally {
    db.close();
  }
}

// Runs in the page. Writes records as IDBFS would (creating the database at its version
// when missing), for a test that prepares a folder before the game starts.
async function pageWriteRecords({ mount, store, version, records }) {
  const db = await new Promise((resolve, reject) => {
    const req = indexedDB.open(mount, version);
    req.onupgradeneeded = () => {
      const up = req.result;
      const os = up.objectStoreNames.contains(store) ? req.transaction.objectStore(store) : up.createObjectStore(store);
      if (!os.indexNames.contains('timestamp')) os.createIndex('timestamp', 'timestamp', { unique: false });
    };
    req.onsuccess = () => resolve(req.result);
    req.onerror = () => reject(req.error);
  });
  try {
    await new Promise((resolve, reject) => {
      const tx = db.transaction([store], 'readwrite');
      const os = tx.objectStore(store);
      for (const [key, r] of Object.entries(records)) {
        if (r === null) { os.delete(key); continue; }
        const entry = { timestamp: new Date(r.timestamp), mode: r.mode };
        if (r.contents) entry.contents = Uint8Array.from(r.contents);
        os.put(entry, key);
      }
      tx.oncomplete = resolve;
      tx.onerror = () => reject(tx.error);
    });
  } finally {
    db.close();
  }
}

function isFolder(mode) {
  return (mode & S_IFMT) === S_IFDIR;
}

// Every record of the folder: path -> {timestamp (ms), mode, contents (Buffer, null for a
// folder)}; null when the page's origin has no such folder at all.
async function readDataFolder(page, mount = MOUNT) {
  const records = await page.evaluate(pageReadRecords, { mount, store: STORE });
  if (records === null) return null;
  const folder = {};
  for (const [key, r] of Object.entries(records)) {
    folder[key] = { ...r, contents: r.contents === null ? null : Buffer.from(r.contents) };
  }
  return folder;
}

// The bytes of one file of the folder (path absolute, "/data/..."), or null when it has none.
async function readDataFile(page, file) {
  const mount = '/' + file.split('/')[1];
  const folder = await readDataFolder(page, mount);
  const record = folder && folder[file];
  if (!record) return null;
  if (isFolder(record.mode)) throw new Error(`${file} is a folder in the data folder`);
  return record.contents;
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

// Replaces a file's bytes (a string, Buffer or null to remove it), with a new timestamp so
// that IDBFS's next load takes it. Only while no page of the game runs: the game's next
// sync would put its own copy back.
async function writeDataFile(page, file, bytes) {
  const mount = '/' + file.split('/')[1];
  const record = bytes === null ? null : {
    timestamp: Date.now(),
    mode: 0o100666,
    contents: Array.from(Buffer.isBuffer(bytes) ? bytes : Buffer.from(String(bytes), 'utf8')),
  };
  // IDBFS keeps no record of the mount point itself, only of what is under it.
  await page.evaluate(pageWriteRecords, { mount, store: STORE, version: IDBFS_VERSION, records: { [file]: record } });
}

module.exports = { MOUNT, readDataFolder, readDataFile, readDataJSON, writeDataFile, isFolder };
