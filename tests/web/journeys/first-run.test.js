'use strict';
const { journey } = require('../lib/journey');
const { AT, SAVE, PRIVACY_ADDRESS, NAME } = require('./common');

journey('first run: the policy, a name, the main menu', [
  { open: true },
  { log: /^first frame drawn \d+ ms after start$/, timeout: 60000 },
  { shot: 'loading' },
  { pause: 3500, why: 'the loading screen counts up and hands over' },
  { logged: /^skirmbox: persistent storage (granted|not granted)$/, why: 'the page asks the browser to keep the saves' },
  { shot: 'first-run-policy' },
  { tap: AT.privacyLink },
  { opened: PRIVACY_ADDRESS, why: 'the link opens in a new tab' },
  { tap: AT.policyAccept },
  { sound: 'running', why: 'sound starts after the first touch' },
  { file: SAVE, is: { '/IsAccept': true, '/IsNamePanel': false } },
  { pause: 800, why: 'the policy panel fades out' },
  { shot: 'first-run-name' },
  { tap: AT.nameInput },
  { type: NAME },
  { shot: 'first-run-name-typed' },
  { tap: AT.nameConfirm },
  { file: SAVE, is: { '/NamePlayer': NAME, '/IsNamePanel': true } },
  { pause: 800, why: 'the name panel fades out' },
  { shot: 'main-menu' },
  { reload: true },
  { log: /^first frame drawn /, timeout: 60000 },
  { pause: 3500 },
  { file: SAVE, is: { '/IsAccept': true, '/NamePlayer': NAME } },
  { shot: 'main-menu-again', why: 'no first-run panel comes back' },
]);
