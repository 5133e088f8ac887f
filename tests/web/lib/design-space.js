'use strict';
// The game lays out a 1080 x 1920 portrait design space and scales it into its canvas with
// its aspect kept, centred between bars. These map a design point to the page's CSS pixels.
const DESIGN = Object.freeze({ width: 1080, height: 1920 });

// rect: the canvas's bounding client rect ({x, y, width, height}, CSS pixels).
function designToPage(rect, x, y) {
  if (!(x >= 0 && x < DESIGN.width && y >= 0 && y < DESIGN.height)) {
    throw new Error(`${x}, ${y} is outside the ${DESIGN.width} x ${DESIGN.height} design space`);
  }
  if (!(rect.width > 0 && rect.height > 0)) throw new Error(`the canvas has no area (${rect.width} x ${rect.height})`);
  const scale = Math.min(rect.width / DESIGN.width, rect.height / DESIGN.height);
  const left = rect.x + (rect.width - DESIGN.width * scale) / 2;
  const top = rect.y + (rect.height - DESIGN.height * scale) / 2;
  return { x: left + x * scale, y: top + y * scale };
}

module.exports = { designToPage };
