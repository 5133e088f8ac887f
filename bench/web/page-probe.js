'use strict';
// Runs in the page before any of its scripts (an init script), timing from the navigation's
// start (performance.now()'s origin): when the game prints its first frame's line, the
// animation frame after it (by then the frame the game drew is on screen: a WebGL
// canvas counts for no contentful paint, so this is the canvas's first paint), the page's
// first paint of anything (its background), and, while `recording` is set, the timestamp of
// every animation frame.
function pageProbe() {
  const probe = { firstFrameLine: null, frameAfterFirstLine: null, firstPaint: null, recording: false, frames: [] };
  window.__skirmboxBench = probe;
  for (const level of ['log', 'info', 'warn', 'error']) {
    const original = console[level];
    console[level] = function (...args) {
      // SDL's log puts its priority ("INFO: ") before the line.
      if (probe.firstFrameLine === null && /^(?:[A-Z]+: )?first frame drawn /.test(String(args[0]))) {
        probe.firstFrameLine = performance.now();
        // When its callback runs (the frame's own timestamp may be older than the line).
        requestAnimationFrame(() => { probe.frameAfterFirstLine = performance.now(); });
      }
      return original.apply(this, args);
    };
  }
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name === 'first-paint') probe.firstPaint = entry.startTime;
    }
  }).observe({ type: 'paint', buffered: true });
  const tick = (t) => {
    if (probe.recording) probe.frames.push(t);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

module.exports = { pageProbe };
