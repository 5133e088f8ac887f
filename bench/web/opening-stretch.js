'use strict';
// The stretch of play whose frames are measured: a mega box opened through its reveal, from
// a player past the first run with the gems for it (not measured).
const { AT, FIRST_RUN, GEMS_FOR_A_MEGA_BOX } = require('../../tests/web/journeys/common');

module.exports = {
  before: [...FIRST_RUN, ...GEMS_FOR_A_MEGA_BOX, { tap: AT.megaBoxButton }, { pause: 800 }],
  during: [
    { tap: AT.closedBox },
    { pause: 2500, why: 'the shake, the roll and the burst' },
    ...Array.from({ length: 8 }, () => [{ tap: AT.reward }, { pause: 500 }]).flat(),
    { tap: AT.skip },
    { pause: 800 },
    { tap: AT.summaryOk },
    { pause: 800 },
  ],
};
