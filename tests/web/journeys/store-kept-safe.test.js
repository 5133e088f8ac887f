'use strict';
const { journey } = require('../lib/journey');
const { AT, SAVE, FIRST_RUN } = require('./common');

const BROKEN = '{"NamePlayer": "Robin", "coins": 12';

// A stored save the game cannot read is kept aside beside it, never written over, as on the
// desktop; and a second tab of the game leaves the store to the tab that plays.
journey('a broken stored save is kept aside, and a second tab does not play over the first', [
  { open: true },
  ...FIRST_RUN,
  { writeFile: SAVE, text: BROKEN },
  { log: /^first frame drawn /, timeout: 60000 },
  { fileLike: /^\/data\/currentBaseSkirmer\.json\.unreadable-\d{8}-\d{6}$/, text: BROKEN, why: 'the broken save is kept aside' },
  { pause: 3500, why: 'the loading screen hands over to a new game' },
  { shot: 'broken-save-new-game' },
  { secondTab: /open in another tab/ },
  { tap: AT.policyAccept, why: 'the first tab still plays' },
  { file: SAVE, is: { '/IsAccept': true }, why: 'and still saves' },
  { fileLike: /^\/data\/currentBaseSkirmer\.json\.unreadable-/, text: BROKEN, why: 'what was kept aside stays' },
]);
