'use strict';
// Debian's Chromium, headless, as a phone's browser: a portrait phone's viewport at a device
// pixel ratio of 3 with touch, and a profile folder that outlives its pages, so that the
// site's IndexedDB and service worker are still there after a reload, a new tab or a new
// start of the browser.
const fs = require('node:fs');
const path = require('node:path');
const { chromium } = require('playwright-core');

const PHONE = Object.freeze({
  viewport: { width: 390, height: 844 },
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
});

// SKIRMBOX_CHROMIUM when set, else the first chromium on PATH (Debian's is /usr/bin/chromium).
function chromiumPath() {
  if (process.env.SKIRMBOX_CHROMIUM) return process.env.SKIRMBOX_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    const file = path.join(folder || '.', 'chromium');
    try {
      fs.accessSync(file, fs.constants.X_OK);
      return file;
    } catch {}
  }
  return '/usr/bin/chromium';
}

const CHROMIUM_ARGS = [
  // WebGL on SwiftShader where there is no GPU: Chromium wants to be told it may.
  '--enable-unsafe-swiftshader',
  '--use-angle=swiftshader',
  // Nothing but the site reaches the network: on a closed network the browser's own
  // connections fail, many at a time, and slow its start.
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-quic',
  // Sound waits for the first touch, as on a phone (some headless set-ups allow it at once).
  '--autoplay-policy=document-user-activation-required',
];

async function launchPhone(userDataDir) {
  return chromium.launchPersistentContext(userDataDir, {
    executablePath: chromiumPath(),
    headless: true,
    args: CHROMIUM_ARGS,
    ...PHONE,
    serviceWorkers: 'allow',
  });
}

module.exports = { launchPhone };
