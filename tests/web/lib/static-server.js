'use strict';
// A static file server on loopback for the site folder, as any plain static host would
// serve it: the right MIME types (the browser refuses to compile a wasm served as anything
// but application/wasm, and reads the manifest only as application/manifest+json) and no
// caching by the browser's HTTP cache, so what a test sees offline comes from the service
// worker alone.
const http = require('node:http');
const fs = require('node:fs');
const path = require('node:path');

const MIME_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
  '.ttf': 'font/ttf',
  '.woff2': 'font/woff2',
  '.txt': 'text/plain; charset=utf-8',
  '.map': 'application/json',
};

function mimeType(file) {
  return MIME_TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream';
}

// The file under root that a request path names, or null when it names none (outside the
// root included: the path is decoded and normalised before the check).
function fileFor(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  let file = path.join(root, path.normalize(decoded));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  try {
    if (fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    return fs.statSync(file).isFile() ? file : null;
  } catch {
    return null;
  }
}

// A page of the same origin outside the site's folder, so outside its service worker's scope:
// the tests open it to reach the site's storage while no page of the game runs.
const BLANK_PATH = '/harness/blank.html';
const BLANK_PAGE = '<!doctype html><meta charset="utf-8"><title>blank</title>\n';

// Serves root on 127.0.0.1 under a folder of the address (SITE_PATH), as a static host
// serving the site from a subfolder would: the site's own addresses must be relative.
// The port is picked by the system at the first start and kept by later starts: the origin
// (and with it the site's IndexedDB and service worker) is the port's.
const SITE_PATH = '/skirmbox/';

class StaticServer {
  constructor(root) {
    this.root = path.resolve(root);
    this.port = 0;
    this.requests = [];
    this.server = null;
    this.sockets = new Set();
  }

  get origin() {
    return `http://127.0.0.1:${this.port}`;
  }

  get url() {
    return this.origin + SITE_PATH;
  }

  get blankUrl() {
    return this.origin + BLANK_PATH;
  }

  get running() {
    return this.server !== null;
  }

  async start() {
    if (this.server) return this;
    const server = http.createServer((req, res) => this.handle(req, res));
    server.on('connection', (socket) => {
      this.sockets.add(socket);
      socket.on('close', () => this.sockets.delete(socket));
    });
    await new Promise((resolve, reject) => {
      server.once('error', reject);
      server.listen(this.port, '127.0.0.1', resolve);
    });
    this.port = server.address().port;
    this.server = server;
    return this;
  }

  // Closes the listening socket and every open connection, so nothing more is served.
  async stop() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    const closed = new Promise((resolve) => server.close(resolve));
    for (const socket of this.sockets) socket.destroy();
    await closed;
  }

  handle(req, res) {
    this.requests.push(req.url);
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const urlPath = new URL(req.url, 'http://127.0.0.1').pathname;
    if (urlPath === BLANK_PATH) {
      res.writeHead(200, { 'Content-Type': MIME_TYPES['.html'], 'Cache-Control': 'no-cache' });
      res.end(req.method === 'HEAD' ? undefined : BLANK_PAGE);
      return;
    }
    const file = urlPath.startsWith(SITE_PATH) ? fileFor(this.root, urlPath.slice(SITE_PATH.length - 1)) : null;
    if (!file) {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-cache' });
      res.end(req.method === 'HEAD' ? undefined : 'not found\n');
      return;
    }
    const size = fs.statSync(file).size;
    res.writeHead(200, { 'Content-Type': mimeType(file), 'Content-Length': size, 'Cache-Control': 'no-cache' });
    if (req.method === 'HEAD') res.end();
    else fs.createReadStream(file).pipe(res);
  }
}

module.exports = { StaticServer };
