// The offline copy of the site. Installing it stores every file of this build under a
// cache named after the build's version; from then on the site's own files come from
// that cache first, so the game starts with no network. A new build has a new version,
// so its worker stores a fresh copy and drops the older ones when it takes over.
// The build writes the version and the file list in place of the two markers below.
'use strict';

var CACHE = 'skirmbox-@SITE_VERSION@';
var FILES = ['@SITE_FILES@'];
var INDEX = new URL('index.html', self.registration.scope).href;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    // 'no-cache' asks the server whether the browser's cached copy is still this build's
    // (a cheap "not modified" after the first visit's downloads), so an older file kept
    // by the browser's cache never lands in a newer copy.
    return cache.addAll(FILES.map(function (file) {
      return new Request(file, { cache: 'no-cache' });
    }));
  }).then(function () {
    return self.skipWaiting();
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('skirmbox-') === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }).then(function () {
    return self.clients.claim();
  }));
});

// The site's front door, "./" or "index.html", with any query: the stored page.
function isFrontDoor(url) {
  var scope = new URL(self.registration.scope);
  return url.pathname === scope.pathname || url.href.split(/[?#]/)[0] === INDEX;
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET') return;
  var url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    var key = request.mode === 'navigate' && isFrontDoor(url) ? INDEX : request;
    return cache.match(key).then(function (stored) {
      return stored || fetch(request);
    });
  }));
});
