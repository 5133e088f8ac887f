'use strict';
const { journey } = require('../lib/journey');
const { AT, MAIN_MENU } = require('./common');

// The game draws nothing while a save is on its way to the browser's store; a browser that
// never finishes one holds the game a moment only, and the save counts as failed.
journey('a write the browser never finishes holds the game for a moment, then fails', [
  { open: true },
  { log: /^first frame drawn \d+ ms after start$/, timeout: 60000 },
  { pause: 3500, why: 'the loading screen counts up and hands over' },
  { stallStore: true },
  { tap: AT.policyAccept, why: 'accepting saves, and that write never finishes' },
  { pause: 800 },
  { tap: AT.nameInput, why: 'the name panel came all the same' },
  { pause: 300 },
  { type: 'Kim' },
  { tap: AT.nameConfirm },
  { ...MAIN_MENU, timeout: 8000, why: 'the game went on' },
  { logged: /^storage: currentBaseSkirmer\.json was not kept: .*in time/, timeout: 15000, why: 'the stalled write is given up' },
]);
