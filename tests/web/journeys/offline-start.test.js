'use strict';
const { journey } = require('../lib/journey');
const { SAVE, NAME, FIRST_RUN } = require('./common');

// After a first visit the site's service worker has kept it: with the server gone and the
// browser offline, the game starts again, from a reload and from a new start of the browser,
// with the player's save.
journey('after the first visit the game starts offline', [
  { open: true },
  ...FIRST_RUN,
  { serviceWorker: true, timeout: 30000 },
  { offline: true },
  { reload: true },
  { log: /^first frame drawn /, timeout: 60000, why: 'everything comes from the service worker' },
  { pause: 3500 },
  { file: SAVE, is: { '/NamePlayer': NAME } },
  { shot: 'offline-reload' },
  { restartBrowser: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { pause: 3500 },
  { shot: 'offline-start' },
]);
