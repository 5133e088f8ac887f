'use strict';
// A journey: one player's steps on a fresh phone (a new browser profile, so no stored data
// and no service worker) against the site folder the runner names, as one test of node's
// test runner. When a step fails, the page as it was then is saved beside the failure's
// message, and the game's last lines are in the message.
const test = require('node:test');
const os = require('node:os');
const path = require('node:path');
const { Session } = require('./session');
const { runSteps } = require('./steps');

function siteFolder() {
  return path.resolve(process.env.SKIRMBOX_WEB_SITE || path.join(__dirname, '..', '..', '..', 'build', 'web', 'site'));
}

function failureShotPath(name) {
  const folder = process.env.SKIRMBOX_WEB_FAILURES || os.tmpdir();
  return path.join(folder, `skirmbox-failed-${name.replace(/[^a-z0-9]+/gi, '-').toLowerCase()}.png`);
}

function journey(name, steps, { timeout = 180000 } = {}) {
  test(name, { timeout }, async () => {
    const session = await Session.open(siteFolder());
    try {
      try {
        await runSteps(session, steps);
      } catch (error) {
        const file = failureShotPath(name);
        if (await session.page.screenshot({ path: file }).then(() => true, () => false)) {
          error.message += `\nthe page then: ${file}`;
        }
        if (!error.message.includes('the last lines')) error.message += `\nthe game's last lines:\n${session.log.tail()}`;
        throw error;
      }
      if (session.log.errors.length) {
        throw new Error(`the page threw:\n${session.log.errors.join('\n')}`);
      }
    } finally {
      await session.close();
    }
  });
}

module.exports = { journey };
