'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { designToPage } = require('../lib/design-space');

test('design points land where the game draws them, between its bars', () => {
  const phone = { x: 0, y: 0, width: 390, height: 844 }; // taller than 9:16: bars above and below
  const wide = { x: 0, y: 0, width: 800, height: 600 }; // wider: bars left and right
  const placed = { x: 10, y: 20, width: 540, height: 960 }; // exactly 9:16, moved in the page
  const s = 390 / 1080;
  const cases = [
    [phone, [0, 0], { x: 0, y: (844 - 1920 * s) / 2 }],
    [phone, [540, 960], { x: 195, y: 422 }],
    [phone, [1079, 1919], { x: 1079 * s, y: (844 - 1920 * s) / 2 + 1919 * s }],
    [wide, [0, 0], { x: (800 - 1080 * 600 / 1920) / 2, y: 0 }],
    [wide, [540, 960], { x: 400, y: 300 }],
    [placed, [0, 0], { x: 10, y: 20 }],
    [placed, [1000, 1800], { x: 510, y: 920 }],
  ];
  for (const [rect, [x, y], want] of cases) {
    const got = designToPage(rect, x, y);
    assert.ok(Math.abs(got.x - want.x) < 1e-9 && Math.abs(got.y - want.y) < 1e-9,
      `${x},${y} in ${JSON.stringify(rect)}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
  }
});

test('a point outside the design space or a canvas without area is refused', () => {
  const phone = { x: 0, y: 0, width: 390, height: 844 };
  for (const [x, y] of [[-1, 0], [0, -1], [1080, 0], [0, 1920], [NaN, 0]]) {
    assert.throws(() => designToPage(phone, x, y), /outside/, `${x},${y}`);
  }
  assert.throws(() => designToPage({ x: 0, y: 0, width: 0, height: 844 }, 1, 1), /no area/);
});
