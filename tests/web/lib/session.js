'use strict';
// One player's phone with the site: the server, the browser with its own profile folder
// (kept for the session's whole life, as a phone keeps its browser's), and the open tab.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { StaticServer } = require('./static-server');
const { launchPhone } = require('./phone');
const { watchLog } = require('./game-page');
const { pageWatch } = require('./page-watch');

class Session {
  constructor(siteFolder) {
    if (!fs.existsSync(path.join(siteFolder, 'index.html'))) {
      throw new Error(`no site in ${siteFolder} (no index.html): build the web version first`);
    }
    this.server = new StaticServer(siteFolder);
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'skirmbox-phone-'));
    this.context = null;
    this.page = null;
    this.offline = false;
  }

  static async open(siteFolder) {
    const session = new Session(siteFolder);
    await session.server.start();
    await session.launch();
    return session;
  }

  get url() {
    return this.server.url;
  }

  get log() {
    return watchLog(this.page);
  }

  async launch() {
    this.context = await launchPhone(this.profile);
    await this.context.addInitScript(pageWatch);
    if (this.offline) await this.context.setOffline(true);
    this.page = this.context.pages()[0] || (await this.context.newPage());
    watchLog(this.page);
  }

  // Loads the game's page in the open tab.
  async goto() {
    this.log.skipToEnd();
    await this.page.goto(this.url, { waitUntil: 'load' });
  }

  async reload() {
    this.log.skipToEnd();
    await this.page.reload({ waitUntil: 'load' });
  }

  // The tab closed and the game opened in a new one.
  async newTab() {
    await this.page.close();
    this.page = await this.context.newPage();
    watchLog(this.page);
    await this.goto();
  }

  // The browser closed and started again on the same profile, the game opened anew.
  async restartBrowser() {
    await this.context.close();
    await this.launch();
    await this.goto();
  }

  // The network gone: the server stopped (nothing of the site can come from it) and the
  // browser told it is offline.
  async goOffline() {
    await this.server.stop();
    await this.context.setOffline(true);
    this.offline = true;
  }

  async goOnline() {
    await this.server.start();
    await this.context.setOffline(false);
    this.offline = false;
  }

  // Waits until the page's service worker is activated: it has kept what it keeps, so the
  // next start can do without the network.
  async waitForServiceWorker(timeoutMs = 15000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const state = await this.page.evaluate(async () => {
        if (!('serviceWorker' in navigator)) return 'no service workers in this browser';
        const registration = await navigator.serviceWorker.getRegistration();
        if (!registration) return 'none registered';
        const worker = registration.active || registration.waiting || registration.installing;
        return worker ? worker.state : 'no worker';
      });
      if (state === 'activated') return;
      if (Date.now() > deadline) throw new Error(`no active service worker within ${timeoutMs} ms (${state})`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // Leaves the game's page for a blank page of the same origin outside the site, so that
  // a test can change the stored data while no game runs, then opens the game again.
  async leaveGame(change) {
    await this.page.goto(this.server.blankUrl, { waitUntil: 'load' });
    await change(this.page);
    await this.goto();
  }

  async close() {
    if (this.context) await this.context.close().catch(() => {});
    await this.server.stop();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Session };
