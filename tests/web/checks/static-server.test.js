'use strict';
// The loopback server: what a static host must get right for the site to start (MIME types,
// no caching), what it must refuse, and that stopping it really takes the site away.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const http = require('node:http');
const path = require('node:path');
const { StaticServer } = require('../lib/static-server');

function siteWith(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmbox-site-'));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), text);
  }
  return dir;
}

test('the site is served under its folder with the types a browser insists on', async (t) => {
  const root = siteWith({
    'index.html': '<!doctype html>', 'skirmbox.js': '//', 'skirmbox.wasm': '\0asm',
    'manifest.webmanifest': '{}', 'icons/icon-192.png': 'png', 'sw.js': '//',
  });
  const server = await new StaticServer(root).start();
  t.after(() => server.stop());
  const cases = [
    ['', 'text/html; charset=utf-8'],
    ['index.html', 'text/html; charset=utf-8'],
    ['skirmbox.js', 'text/javascript; charset=utf-8'],
    ['sw.js', 'text/javascript; charset=utf-8'],
    ['skirmbox.wasm', 'application/wasm'],
    ['manifest.webmanifest', 'application/manifest+json'],
    ['icons/icon-192.png', 'image/png'],
  ];
  for (const [file, type] of cases) {
    const res = await fetch(server.url + file);
    assert.equal(res.status, 200, file);
    assert.equal(res.headers.get('content-type'), type, file);
    assert.equal(res.headers.get('cache-control'), 'no-cache', file);
  }
  assert.equal((await fetch(server.url + 'skirmbox.wasm').then((r) => r.arrayBuffer())).byteLength, 4);
});

// A request with its path as written: fetch would resolve the dot segments itself.
function rawStatus(port, rawPath) {
  return new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port, path: rawPath }, (res) => {
      res.resume();
      resolve(res.statusCode);
    }).on('error', reject);
  });
}

test('nothing outside the site folder is served', async (t) => {
  const root = siteWith({ 'index.html': 'site' });
  fs.writeFileSync(path.join(path.dirname(root), 'skirmbox-secret.txt'), 'secret');
  const server = await new StaticServer(root).start();
  t.after(() => server.stop());
  assert.equal(await rawStatus(server.port, '/skirmbox/index.html'), 200);
  for (const address of ['../skirmbox-secret.txt', '..%2fskirmbox-secret.txt', '%2e%2e/skirmbox-secret.txt',
    '..%2f..%2f' + path.basename(path.dirname(root)) + '%2fskirmbox-secret.txt', 'missing.js', 'index.html%00', '%E0%A4%A']) {
    assert.equal(await rawStatus(server.port, '/skirmbox/' + address), 404, address);
  }
  assert.equal((await fetch(server.origin + '/index.html')).status, 404, 'the site lives under its folder only');
  assert.equal((await fetch(server.url, { method: 'POST' })).status, 405);
});

test('a stopped server serves nothing, and starts again on the same origin', async (t) => {
  const server = await new StaticServer(siteWith({ 'index.html': 'site' })).start();
  t.after(() => server.stop());
  const origin = server.origin;
  const kept = await fetch(server.url, { keepalive: true });
  assert.equal(await kept.text(), 'site');
  await server.stop();
  await assert.rejects(fetch(server.url), 'no connection once stopped, kept-alive ones included');
  await server.start();
  assert.equal(server.origin, origin);
  assert.equal(await fetch(server.url).then((r) => r.text()), 'site');
});
