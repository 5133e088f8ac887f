'use strict';
const { journey } = require('../lib/journey');
const { AT, REWARD_VIEW, MAIN_MENU, SAVE, FIRST_RUN, GEMS_FOR_A_MEGA_BOX, MEGA_BOX_BOOKED } = require('./common');

// The drops of a roll decide how many stages there are: the first opening is tapped through
// one stage at a time for as long as the reward view shows, the second skipped to its summary.
journey('a mega box opened through every stage, and one skipped to its summary', [
  { open: true },
  ...FIRST_RUN,
  ...GEMS_FOR_A_MEGA_BOX,
  { ...MAIN_MENU },
  { tap: AT.megaBoxButton },
  { pause: 800 },
  { shot: 'box-closed' },
  { tap: AT.closedBox },
  { pause: 400 },
  { shot: 'box-shaking' },
  { file: SAVE, is: MEGA_BOX_BOOKED, why: 'the opening books its trophies and tokens one second after the tap' },
  { ...REWARD_VIEW, timeout: 10000, why: 'the burst ends on the first item' },
  { pause: 300 },
  { repeat: [{ shot: 'box-stage-{n}' }, { tap: AT.reward }, { pause: 700 }], while: REWARD_VIEW, max: 16 },
  { ...MAIN_MENU, why: 'the last stage closes the box screen' },
  { shot: 'box-done' },
  { file: SAVE, is: MEGA_BOX_BOOKED, why: 'one opening, not a second one from a tap too many' },
  { tap: AT.megaBoxButton },
  { pause: 800 },
  { tap: AT.closedBox },
  { ...REWARD_VIEW, timeout: 10000 },
  { tap: AT.skip },
  { pause: 800 },
  { shot: 'box-summary' },
  { tap: AT.summaryOk },
  { ...MAIN_MENU },
  { pause: 500 },
  { shot: 'main-menu-after-boxes' },
  { file: SAVE, is: { '/trophySave': 90, '/SaveToken': 300 } },
]);
