'use strict';
const { journey } = require('../lib/journey');
const { AT, REWARD_VIEW, SAVE, NAME, FIRST_RUN, GEMS_FOR_A_MEGA_BOX, MEGA_BOX_BOOKED } = require('./common');

// Every stage an opening showed was written and committed before it showed: a reload, a
// closed tab or a restarted browser right after a stage loses none of it. (Leaving writes
// the rest of what the roll gave, as quitting does on the desktop.)
journey('a reload, a new tab and a new browser keep every booking', [
  { open: true },
  ...FIRST_RUN,
  ...GEMS_FOR_A_MEGA_BOX,
  { keepData: 'before the opening' },
  { tap: AT.megaBoxButton },
  { pause: 800 },
  { tap: AT.closedBox },
  { file: SAVE, is: MEGA_BOX_BOOKED },
  { ...REWARD_VIEW, timeout: 10000 },
  { tap: AT.reward, why: 'the second stage' },
  { pause: 700 },
  { keepData: 'two stages in' },
  { shot: 'before-reload' },
  { reload: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { stillBooked: 'two stages in', since: 'before the opening' },
  { pause: 3500 },
  { shot: 'after-reload' },
  { file: SAVE, is: { ...MEGA_BOX_BOOKED, '/NamePlayer': NAME } },
  { keepData: 'after the reload' },
  { newTab: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { sameData: 'after the reload', why: 'a start that changes nothing writes nothing new' },
  { stillBooked: 'two stages in', since: 'before the opening' },
  { restartBrowser: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { sameData: 'after the reload' },
  { pause: 3500 },
  { shot: 'after-browser-restart' },
]);
