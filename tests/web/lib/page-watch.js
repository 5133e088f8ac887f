'use strict';
// Runs in every page of the phone before its own scripts (an init script): keeps what the
// tests ask about and the page does not tell: the addresses the page asked the browser to
// open (the game's links go through window.open) and the sound contexts it made.
function pageWatch() {
  const opened = [];
  const sound = [];
  window.__skirmboxWatch = {
    opened,
    soundState: () => (sound.length ? sound[sound.length - 1].state : 'none'),
  };
  const open = window.open;
  window.open = function (url, ...rest) {
    try {
      opened.push(String(new URL(url, location.href)));
    } catch {
      opened.push(String(url));
    }
    return open.call(this, url, ...rest);
  };
  for (const name of ['AudioContext', 'webkitAudioContext']) {
    const Original = window[name];
    if (typeof Original !== 'function') continue;
    window[name] = class extends Original {
      constructor(...args) {
        super(...args);
        sound.push(this);
      }
    };
  }
}

module.exports = { pageWatch };
