'use strict';
// The stretch of play whose frames are measured: a mega box opened and tapped through every
// stage of its reveal, from a player past the first run with the gems for it (not measured).
const { AT, REWARD_VIEW, MAIN_MENU, FIRST_RUN, GEMS_FOR_A_MEGA_BOX } = require('../../tests/web/journeys/common');

module.exports = {
  before: [...FIRST_RUN, ...GEMS_FOR_A_MEGA_BOX, { ...MAIN_MENU }, { tap: AT.megaBoxButton }, { pause: 800 }],
  during: [
    { tap: AT.closedBox },
    { ...REWARD_VIEW, timeout: 10000, why: 'the shake, the roll and the burst' },
    { repeat: [{ pause: 500 }, { tap: AT.reward }], while: REWARD_VIEW, max: 16 },
    { ...MAIN_MENU },
    { pause: 500 },
  ],
};
