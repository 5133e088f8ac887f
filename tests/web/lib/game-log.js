'use strict';
// The lines the game prints (its Module.print and Module.printErr reach the page's
// console), kept in order for the whole life of a tab. Waiting consumes them: each wait
// looks only after the line the last wait matched, so a journey's waits follow the game's
// order. A wait may instead look at every line since the page was last loaded, for lines
// whose order against the others is not the game's to keep (what the page prints after
// the browser answers it). Either way a line printed before a reload is never taken for
// one printed after it.
// SDL's log puts its priority before each line ("INFO: ") on its way to the console.
function withoutPriority(line) {
  return line.replace(/^(VERBOSE|DEBUG|INFO|WARN|ERROR|CRITICAL): /, '');
}

class GameLog {
  constructor() {
    this.lines = [];
    this.errors = [];
    this.cursor = 0;
    this.loaded = 0;
    this.waiters = new Set();
  }

  attach(page) {
    page.on('console', (message) => this.add(message.text()));
    page.on('pageerror', (error) => {
      this.errors.push(String(error && error.stack ? error.stack : error));
      this.add(`page error: ${error && error.message ? error.message : error}`);
    });
    return this;
  }

  add(line) {
    this.lines.push(withoutPriority(line));
    for (const waiter of this.waiters) waiter();
  }

  // The page loads again: only lines printed from now on count.
  skipToEnd() {
    this.cursor = this.lines.length;
    this.loaded = this.lines.length;
  }

  find(regex, from = this.cursor) {
    for (let i = from; i < this.lines.length; i++) {
      if (regex.test(this.lines[i])) return i;
    }
    return -1;
  }

  tail(count = 12) {
    return this.lines.slice(-count).map((l) => `  | ${l}`).join('\n') || '  (nothing printed)';
  }

  // The first line matching regex after the cursor (or, sinceLoad, since the page was last
  // loaded, leaving the cursor where it is), once printed; its match is returned.
  waitFor(regex, timeoutMs, { sinceLoad = false } = {}) {
    return new Promise((resolve, reject) => {
      const check = () => {
        const i = this.find(regex, sinceLoad ? this.loaded : this.cursor);
        if (i < 0) return false;
        if (!sinceLoad) this.cursor = i + 1;
        cleanup();
        resolve(this.lines[i].match(regex));
        return true;
      };
      const timer = setTimeout(() => {
        cleanup();
        reject(new Error(`no line matching ${regex} within ${timeoutMs} ms; the last lines:\n${this.tail()}`));
      }, timeoutMs);
      const cleanup = () => {
        clearTimeout(timer);
        this.waiters.delete(check);
      };
      if (!check()) this.waiters.add(check);
    });
  }
}

module.exports = { GameLog };
