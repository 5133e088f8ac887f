'use strict';
const { journey } = require('../lib/journey');
const { AT, SAVE, NAME, FIRST_RUN, GEMS_FOR_A_MEGA_BOX, MEGA_BOX_BOOKED } = require('./common');

// Every stage an opening showed was written and committed before it showed: a reload, a
// closed tab or a restarted browser right after a stage loses none of it.
journey('a reload, a new tab and a new browser keep every booking', [
  { open: true },
  ...FIRST_RUN,
  ...GEMS_FOR_A_MEGA_BOX,
  { tap: AT.megaBoxButton },
  { pause: 800 },
  { tap: AT.closedBox },
  { file: SAVE, is: MEGA_BOX_BOOKED },
  { pause: 1500 },
  { tap: AT.reward },
  { pause: 600 },
  { tap: AT.reward },
  { pause: 600 },
  { keepData: 'two stages in' },
  { shot: 'before-reload' },
  { reload: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { sameData: 'two stages in', why: 'the stored files are what they were before the reload' },
  { pause: 3500 },
  { shot: 'after-reload' },
  { file: SAVE, is: { ...MEGA_BOX_BOOKED, '/NamePlayer': NAME } },
  { keepData: 'after the reload' },
  { newTab: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { sameData: 'after the reload' },
  { restartBrowser: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { sameData: 'after the reload' },
  { pause: 3500 },
  { shot: 'after-browser-restart' },
]);
