'use strict';
// Going offline takes the whole site away unless a service worker kept it, so an offline
// journey cannot pass on what the server or the browser's HTTP cache still hands out.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Session } = require('../lib/session');
const { runSteps } = require('../lib/steps');

const PAGE = (worker) => `<!doctype html><meta charset="utf-8"><canvas></canvas>
<script>${worker ? "navigator.serviceWorker.register('sw.js');" : ''}</script>
<script src="game.js"></script>`;
const GAME = "console.log('first frame drawn 1 ms after start');";
const WORKER = `
self.addEventListener('install', (e) => e.waitUntil(caches.open('kept').then((c) => c.addAll(['./', 'game.js']))));
self.addEventListener('fetch', (e) => e.respondWith(caches.match(e.request).then((r) => r || fetch(e.request))));`;

function site(worker) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmbox-site-'));
  fs.writeFileSync(path.join(dir, 'index.html'), PAGE(worker));
  fs.writeFileSync(path.join(dir, 'game.js'), GAME);
  if (worker) fs.writeFileSync(path.join(dir, 'sw.js'), WORKER);
  return dir;
}

const FIRST_VISIT = [{ open: true }, { log: /^first frame drawn / }];
const OFFLINE_RELOAD = [{ offline: true }, { reload: true }, { log: /^first frame drawn / }];

test('offline, a site without a service worker does not load', async (t) => {
  const session = await Session.open(site(false));
  t.after(() => session.close());
  await runSteps(session, FIRST_VISIT);
  await assert.rejects(runSteps(session, OFFLINE_RELOAD), /ERR_INTERNET_DISCONNECTED/);
});

test('offline, a site its service worker kept loads, in a new browser too, and not from the server', async (t) => {
  const session = await Session.open(site(true));
  t.after(() => session.close());
  await runSteps(session, [...FIRST_VISIT, { serviceWorker: true }]);
  const served = session.server.requests.length;
  await runSteps(session, [...OFFLINE_RELOAD, { restartBrowser: true }, { log: /^first frame drawn / }]);
  assert.equal(session.server.running, false);
  assert.equal(session.server.requests.length, served);
  await runSteps(session, [{ online: true }]);
  assert.equal(await session.page.evaluate(() => fetch('not-kept').then((r) => r.status)), 404);
  assert.equal(session.server.requests.at(-1), '/skirmbox/not-kept', 'back online, on the same origin');
});
