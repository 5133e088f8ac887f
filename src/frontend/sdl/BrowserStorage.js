// The game's data folder in a browser: each file is a record of the page's IndexedDB,
// loaded into the folder before the game starts and written back after every change, in
// the order of the changes, each write flushed before it counts as done. The game draws
// nothing while a write is on its way (see BrowserLoop.cpp), so what the player has seen
// is in the store when the tab is closed.
Module['skirmboxStorage'] = (function () {
  const folder = '/data';
  const databaseName = 'skirmbox';
  const storeName = 'files';
  let database = null;
  let unavailable = 'the browser storage is not open yet';
  // When each write still on its way was sent, oldest first (they end in that order).
  const sentAt = [];
  // A write the browser has not finished after this long holds the game no longer: a game
  // that stopped for good would be worse than a frame shown early. (If the write then fails,
  // the next save says so.)
  const longestHoldMs = 3000;
  // One the browser has not finished after this long is abandoned (aborted, so that it can
  // never land after a later one) and counts as failed.
  const longestWriteMs = 10000;
  let queue = Promise.resolve();
  const failures = new Map();

  function request(action) {
    return new Promise(function (resolve, reject) {
      action.onsuccess = function () { resolve(action.result); };
      action.onerror = function () { reject(action.error); };
    });
  }

  function openDatabase() {
    if (typeof indexedDB === 'undefined') return Promise.reject(new Error('this browser has no IndexedDB'));
    const opening = indexedDB.open(databaseName, 1);
    opening.onupgradeneeded = function () { opening.result.createObjectStore(storeName); };
    return request(opening);
  }

  function readAll(db) {
    return new Promise(function (resolve, reject) {
      const files = [];
      const cursor = db.transaction(storeName, 'readonly').objectStore(storeName).openCursor();
      cursor.onsuccess = function () {
        const at = cursor.result;
        if (!at) return resolve(files);
        files.push([String(at.key), at.value]);
        at.continue();
      };
      cursor.onerror = function () { reject(cursor.error); };
    });
  }

  // One game at a time on the store: a second tab would write over the first one's progress.
  function holdTheStore() {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (resolve) {
      navigator.locks.request('skirmbox-data', { ifAvailable: true }, function (lock) {
        resolve(lock !== null);
        return lock ? new Promise(function () {}) : undefined; // held while the page lives
      });
    });
  }

  function load() {
    addRunDependency('skirmbox-storage');
    FS.mkdirTree(folder);
    holdTheStore().then(function (held) {
      if (!held) {
        // The game never starts here: the page says why.
        const why = 'Skirmbox is already open in another tab or window of this browser; close that one first.';
        if (typeof Module['onStoreHeld'] === 'function') {
          err('storage: ' + why);
          Module['onStoreHeld']();
        } else {
          abort(why);
        }
        return new Promise(function () {});
      }
      return openDatabase();
    }).then(function (db) {
      database = db;
      return readAll(db);
    }).then(function (files) {
      files.forEach(function (file) {
        const name = file[0];
        if (name.indexOf('/') >= 0 || name === '.' || name === '..' || name === '') return; // not a name of the folder
        FS.writeFile(folder + '/' + name, new Uint8Array(file[1]));
      });
    }).catch(function (error) {
      // The game starts empty and saves nothing over what may be kept: every write is refused
      // until a reload finds the store, and the game says its progress is not being kept.
      unavailable = 'the browser storage could not be opened (' + error + ')';
      database = null;
      err('storage: ' + unavailable);
    }).finally(function () {
      removeRunDependency('skirmbox-storage');
    });
  }

  function write(name, bytes) {
    if (!database) return Promise.reject(new Error(unavailable));
    return new Promise(function (resolve, reject) {
      const transaction = database.transaction(storeName, 'readwrite', { durability: 'strict' });
      let late = false;
      const timer = setTimeout(function () {
        late = true;
        try { transaction.abort(); } catch (finished) { /* it ended meanwhile */ }
      }, longestWriteMs);
      const store = transaction.objectStore(storeName);
      if (bytes) store.put(bytes, name);
      else store.delete(name);
      transaction.oncomplete = function () { clearTimeout(timer); resolve(); };
      transaction.onerror = transaction.onabort = function () {
        clearTimeout(timer);
        reject(late ? new Error('the browser did not finish the write in time') : transaction.error || new Error('the write was abandoned'));
      };
    });
  }

  function keep(path) {
    const name = path.slice(folder.length + 1);
    let bytes = null;
    try {
      bytes = FS.readFile(path);
    } catch (gone) {
      // removed, or renamed away: the record goes too
    }
    sentAt.push(Date.now());
    queue = queue.then(function () { return write(name, bytes); }).then(function () {
      failures.delete(name);
    }, function (error) {
      // The browser's own failures are known by their names (QuotaExceededError); ours say why.
      const named = error && error.name && error.name !== 'Error';
      const reason = String((error && (named ? error.name : error.message)) || error);
      failures.set(name, reason);
      err('storage: ' + name + ' was not kept: ' + reason);
    }).finally(function () {
      sentAt.shift();
    });
  }

  function takeFailure(path) {
    const name = path.slice(folder.length + 1);
    const failure = failures.get(name);
    failures.delete(name);
    return failure || null;
  }

  if (!Module['preRun']) Module['preRun'] = [];
  else if (typeof Module['preRun'] === 'function') Module['preRun'] = [Module['preRun']];
  Module['preRun'].push(load);

  function busy() {
    return sentAt.length > 0 && Date.now() - sentAt[0] < longestHoldMs;
  }

  return { keep: keep, busy: busy, takeFailure: takeFailure };
})();
