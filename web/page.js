// The page around the game. It defines the `Module` object skirmbox.js reads when it
// loads, keeps the canvas filling the safe area at the screen's own pixel density, shows
// a loading indicator until the game's first frame and a message when the game cannot
// run, raises the phone's keyboard for the game's text field, lets sound start at the
// first touch, turns the back gesture into the game's back action, and asks the browser
// to keep the saves.
'use strict';

var Module = (function () {
  var canvas = document.getElementById('screen');
  var loading = document.getElementById('loading');
  var failure = document.getElementById('failure');
  var started = false;

  // The first failure is the one worth showing: what follows it is its consequence.
  var failed = false;
  function fail(title, reason, detail) {
    if (failed) return;
    failed = true;
    console.error('skirmbox: ' + reason + (detail ? ' (' + detail + ')' : ''));
    document.getElementById('failure-title').textContent = title;
    document.getElementById('failure-reason').textContent = reason;
    document.getElementById('failure-detail').textContent = detail || '';
    loading.hidden = true;
    failure.hidden = false;
  }

  // What the runtime says, without its advice to whoever built it.
  function plain(reason) {
    return String(reason || '').replace(/\s*Build with -s ASSERTIONS=1 for more info\.?/, '');
  }

  document.getElementById('reload').addEventListener('click', function () {
    location.reload();
  });

  // skirmbox.js failing to arrive shows as a load error on its element (the wasm failing
  // ends in onAbort below); such errors do not bubble, so they are caught on the way down.
  window.addEventListener('error', function (event) {
    var target = event.target;
    if (target && target.tagName === 'SCRIPT' && /skirmbox\.js/.test(target.src)) {
      fail('Skirmbox could not start', 'The game\'s files could not be loaded. Check the connection and reload.');
    }
  }, true);

  // SDL sizes its window from the canvas's CSS size (CSS decides it: the safe-area box)
  // and sets the backing store to that size times the pixel ratio, but only when the
  // window itself is resized. The page sets the same store size whenever the box or the
  // density may have changed, and when the window's own resize event did not say so
  // (a visual viewport or orientation change), sends SDL one so that both agree.
  // At most two of the screen's pixels to each of the page's: a phone's third doubles the
  // painting and the filling of every frame again for detail nobody sees at arm's length.
  function pixelRatio() { return Math.min(2, window.devicePixelRatio || 1); }

  function storeSize() {
    var box = canvas.getBoundingClientRect();
    var ratio = pixelRatio();
    // SDL truncates the same product to whole pixels.
    return { width: Math.floor(box.width * ratio), height: Math.floor(box.height * ratio) };
  }

  function fit(event) {
    var size = storeSize();
    if (size.width === canvas.width && size.height === canvas.height) return;
    canvas.width = size.width;
    canvas.height = size.height;
    if (!event || event.type !== 'resize' || event.currentTarget !== window) {
      window.dispatchEvent(new Event('resize'));
    }
  }

  fit(null);
  window.addEventListener('resize', fit);
  window.addEventListener('orientationchange', fit);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', fit);
  // A change of density alone (a window dragged to another screen, a zoom) fires no resize
  // everywhere; a media query on the current density does.
  (function watchDensity() {
    if (!window.matchMedia) return;
    var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
    var changed = function () {
      query.removeEventListener('change', changed);
      fit(null);
      watchDensity();
    };
    if (query.addEventListener) query.addEventListener('change', changed);
  })();

  // A phone page: a long press opens no menu, a pinch zooms nothing (Safari ignores
  // user-scalable=no and touch-action for its pinch gesture).
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });

  // Browsers start an AudioContext suspended until the page is touched. SDL makes its
  // context when the game opens its sound device, possibly after the first touch, so
  // every touch tries until the context is running.
  var gestures = ['pointerdown', 'pointerup', 'touchend', 'keydown'];
  function resumeSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === 'running') {
      gestures.forEach(function (type) { window.removeEventListener(type, resumeSound, true); });
      return;
    }
    context.resume().catch(function (error) { console.warn('skirmbox: sound not resumed: ' + error); });
  }
  gestures.forEach(function (type) { window.addEventListener(type, resumeSound, true); });

  // The back gesture or key closes the game's top view instead of leaving the page: one
  // history entry of our own stands in front, and is put back each time it is used.
  // (Chrome lets back skip an entry pushed before the page was touched; any tap makes it
  // count.) A reload keeps the entry it stood on, so it is not pushed twice.
  if (!(history.state && history.state.skirmbox)) history.pushState({ skirmbox: true }, '');
  window.addEventListener('popstate', function () {
    if (typeof Module._skirmbox_back === 'function') Module._skirmbox_back();
    history.pushState({ skirmbox: true }, '');
  });

  // Saves live in IndexedDB, which the browser may clear under storage pressure unless
  // the site's storage is persistent.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persisted().then(function (already) {
      return already || navigator.storage.persist();
    }).then(function (granted) {
      console.log('skirmbox: persistent storage ' + (granted ? 'granted' : 'not granted'));
    }).catch(function (error) {
      console.warn('skirmbox: persistent storage not asked: ' + error);
    });
  }

  // The offline copy is made once the game runs, so that it does not compete with the
  // game's own first download; by then the browser's cache holds the files. Each start
  // then asks whether the site has a newer build (registering again does not, and the
  // browser's own check on navigation may wait a day); offline, the question just fails.
  function registerServiceWorker() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('service-worker.js').then(function (registration) {
      return registration.update().catch(function () {});
    }).catch(function (error) {
      console.warn('skirmbox: no offline copy: ' + error);
    });
  }

  // The game's log reaches the page through SDL's, which may put the priority first
  // ("INFO: first frame drawn 288 ms after start").
  var firstFrame = /^(?:[A-Z]+: )?first frame drawn /;
  function watch(line) {
    if (started || typeof line !== 'string' || !firstFrame.test(line)) return;
    started = true;
    loading.classList.add('done');
    loading.addEventListener('transitionend', function () { loading.hidden = true; });
    registerServiceWorker();
  }

  // A phone raises its keyboard only for a focused text element of the page, and its
  // keyboard sends text as input events rather than the key presses SDL reads. While the
  // game's text field has the focus, an invisible input of the page's lies over the field
  // and holds the focus; what is typed into it reaches the game as text, erasing and Enter,
  // and a desktop keyboard's keys go the same way, so nothing is typed twice.
  var keyboard = (function () {
    var input = document.getElementById('typing');
    // The input always holds this one character, so that erasing in an empty field still
    // changes it and says so; the input is put back to it after each change.
    var resting = ' ';
    var shown = resting; // what the game has been sent of the input's text
    var composing = false;
    var wanted = false;

    function settle() {
      input.value = resting;
      shown = resting;
      input.setSelectionRange(resting.length, resting.length);
    }

    function typeText(text) {
      var bytes = new TextEncoder().encode(text);
      var at = Module._malloc(bytes.length + 1);
      Module.HEAPU8.set(bytes, at);
      Module.HEAPU8[at + bytes.length] = 0;
      Module._skirmbox_type_text(at);
      Module._free(at);
    }

    // Sends the game the difference between what it was sent and what the input holds now:
    // an erase for each character gone, then the new text. A keyboard composing a word
    // rewrites it in place while it guesses, and the game follows each guess.
    function follow() {
      var now = input.value;
      var same = 0;
      while (same < now.length && same < shown.length && now[same] === shown[same]) same++;
      // (A character beyond the basic plane is two code units: both go or stay together.)
      if (same > 0 && /[\ud800-\udbff]/.test(shown[same - 1])) same--;
      var erased = Array.from(shown.slice(same)).length;
      for (var i = 0; i < erased; i++) Module._skirmbox_erase();
      var added = now.slice(same).replace(/[\u0000-\u001f\u007f]/g, '');
      if (added) typeText(added);
      shown = now;
      if (!composing) settle();
    }

    input.addEventListener('compositionstart', function () { composing = true; });
    input.addEventListener('compositionend', function () {
      composing = false;
      follow();
    });
    input.addEventListener('input', follow);
    input.addEventListener('beforeinput', function (event) {
      if (event.inputType !== 'insertLineBreak' && event.inputType !== 'insertParagraph') return;
      event.preventDefault();
      Module._skirmbox_enter();
    });

    // SDL listens for keys on the window: the input's own stop here, except Escape, which
    // is the game's back key. Enter ends the field as the keyboard's done key does; the keys
    // that would move the caret, select, or take the focus out of the input do nothing, for
    // the game's text only ever changes at its end.
    function key(event) {
      if (event.key === 'Escape') return;
      event.stopPropagation();
      if (event.type !== 'keydown' || event.isComposing) return;
      if (event.key === 'Enter') {
        event.preventDefault();
        Module._skirmbox_enter();
      } else if (/^(Tab|Arrow.*|Home|End|PageUp|PageDown)$/.test(event.key) ||
                 ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a')) {
        event.preventDefault();
      }
    }
    ['keydown', 'keypress', 'keyup'].forEach(function (type) { input.addEventListener(type, key); });

    // A phone shows its keyboard for focus given during a touch, and some only then: a tap
    // while the game's field has the focus gives the input the focus again if it lost it.
    function refocus() {
      if (wanted && document.activeElement !== input) input.focus({ preventScroll: true });
    }
    window.addEventListener('touchend', refocus);
    window.addEventListener('mouseup', refocus);

    return {
      // The field's rectangle, in the canvas's own pixels.
      show: function (x, y, width, height) {
        var box = canvas.getBoundingClientRect();
        var scaleX = canvas.width ? box.width / canvas.width : 1;
        var scaleY = canvas.height ? box.height / canvas.height : 1;
        input.style.left = (box.left + x * scaleX) + 'px';
        input.style.top = (box.top + y * scaleY) + 'px';
        input.style.width = Math.max(1, width * scaleX) + 'px';
        input.style.height = Math.max(1, height * scaleY) + 'px';
        wanted = true;
        composing = false;
        settle();
        input.focus({ preventScroll: true });
      },
      hide: function () {
        wanted = false;
        composing = false;
        input.blur();
        settle();
      },
    };
  })();

  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();
    fail('Skirmbox stopped', 'The browser took the graphics away from the game. Reload to go on.');
  });

  return {
    canvas: canvas,
    pixelRatio: pixelRatio, // the game draws at this density too
    skirmboxKeyboard: keyboard,
    // SDL names its canvas "#canvas". Unless the game is linked with the older lookup
    // (-sDISABLE_DEPRECATED_FIND_EVENT_TARGET_BEHAVIOR=0, which maps that name to
    // Module.canvas), the runtime looks for an element of that id; this table of named
    // targets, filled in once skirmbox.js has run, makes the name mean our canvas either way.
    preRun: [function () {
      if (typeof specialHTMLTargets === 'object') specialHTMLTargets['#canvas'] = canvas;
    }],
    print: function (line) {
      console.log(line);
      watch(line);
    },
    printErr: function (line) {
      console.warn(line);
      watch(line);
    },
    // The game's store is held by another tab of this site (see BrowserStorage.js).
    onStoreHeld: function () {
      fail('Skirmbox is open in another tab', 'Close the other tab or window of this game, then reload this one.');
    },
    onAbort: function (reason) {
      if (started) fail('Skirmbox stopped', 'The game stopped on an error.', plain(reason));
      else fail('Skirmbox could not start', 'The game could not be loaded. Check the connection and reload; if it fails again, this browser may be too old for it.', plain(reason));
    },
    onExit: function (status) {
      if (status !== 0) fail('Skirmbox stopped', 'The game stopped on an error.', 'exit status ' + status);
    },
  };
})();
