'use strict';
// What the journeys share: where the game's controls are in the 1080 x 1920 design space
// (the centres of the rectangles the scene is built with), the files of its data folder,
// and the first run as steps.
const AT = Object.freeze({
  policyAccept: [540, 1475],
  privacyLink: [540, 1295],
  nameInput: [540, 830],
  nameConfirm: [540, 1055],
  megaBoxButton: [880, 1720],
  trophyRoadButton: [135, 1225],
  closedBox: [540, 950],
  reward: [540, 700],
  skip: [900, 1805],
  summaryOk: [540, 1575],
  skipEdge: [800, 1805], // the Skip button beside its label
});

// Which screen shows, told by the colour at the Skip button's place: the box screen's reward
// view (the button), or the main menu (its mega box button there), as opposed to a closed box
// or a summary.
const REWARD_VIEW = { colour: AT.skipEdge, is: [223, 110, 233] };
const MAIN_MENU = { colour: AT.skipEdge, is: [175, 53, 64] };

const SAVE = '/data/currentBaseSkirmer.json';
const PRIVACY_ADDRESS = /^https:\/\/skirmbox\.example\/privacy$/;
const NAME = 'Robin';

// From navigation to the main menu, past the loading screen's count (about 3 s) and the
// two first-run panels, each of which writes the save before it goes.
const FIRST_RUN = [
  { log: /^first frame drawn \d+ ms after start$/, timeout: 60000, why: 'the page loads the game and it draws' },
  { pause: 3500, why: 'the loading screen counts up and hands over' },
  { tap: AT.policyAccept, why: 'accept the policy' },
  { file: SAVE, is: { '/IsAccept': true }, why: 'accepting is saved' },
  { pause: 800, why: 'the policy panel fades out, and takes taps until it has' },
  { tap: AT.nameInput },
  { type: NAME },
  { tap: AT.nameConfirm },
  { file: SAVE, is: { '/NamePlayer': NAME, '/IsNamePanel': true }, why: 'the name is saved' },
  { pause: 800, why: 'the name panel fades out' },
];

// A mega box costs 80 gems and a first run has 20: enough for three.
const GEMS_FOR_A_MEGA_BOX = [
  { editFile: SAVE, set: { '/gems': 300 } },
  { log: /^first frame drawn /, timeout: 60000 },
  { pause: 3500, why: 'the loading screen again' },
  { file: SAVE, is: { '/gems': 300, '/NamePlayer': NAME } },
];

// What every mega box opening books before its roll (its trophies and pass tokens), from a
// player who had none.
const MEGA_BOX_BOOKED = { '/trophySave': 45, '/SaveToken': 150 };

module.exports = { AT, REWARD_VIEW, MAIN_MENU, SAVE, PRIVACY_ADDRESS, NAME, FIRST_RUN, GEMS_FOR_A_MEGA_BOX, MEGA_BOX_BOOKED };
