'use strict';
const { journey } = require('../lib/journey');
const { AT, SAVE, FIRST_RUN, GEMS_FOR_A_MEGA_BOX, MEGA_BOX_BOOKED } = require('./common');

// Each tap on the reward view shows the next stage; the drops of a roll decide how many
// there are, so the journey taps a few, then skips to the summary.
const REVEALS = 4;

journey('a mega box opened through every stage', [
  { open: true },
  ...FIRST_RUN,
  ...GEMS_FOR_A_MEGA_BOX,
  { tap: AT.megaBoxButton },
  { pause: 800 },
  { shot: 'box-closed' },
  { tap: AT.closedBox },
  { pause: 400 },
  { shot: 'box-shaking' },
  { file: SAVE, is: MEGA_BOX_BOOKED, why: 'the opening books its trophies and tokens one second after the tap' },
  { pause: 1500, why: 'the burst' },
  { shot: 'box-first-item' },
  ...Array.from({ length: REVEALS }, (_, i) => [
    { tap: AT.reward },
    { pause: 600 },
    { shot: `box-stage-${i + 2}` },
  ]).flat(),
  { tap: AT.skip },
  { pause: 800 },
  { shot: 'box-summary' },
  { tap: AT.summaryOk },
  { pause: 800 },
  { shot: 'box-after' },
  { backGesture: true, why: 'the back gesture closes the box screen' },
  { pause: 800 },
  { shot: 'main-menu-after-box' },
  { file: SAVE, is: MEGA_BOX_BOOKED },
]);
