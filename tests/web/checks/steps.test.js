'use strict';
// The parts of a journey's steps that decide whether a step passes: what is read at a JSON
// pointer, and the order in which the game's lines are waited for.
const test = require('node:test');
const assert = require('node:assert/strict');
const { runSteps } = require('../lib/steps');
const { atPointer, setAtPointer, mismatches } = require('../lib/json-pointer');
const { differences, changedLeaves } = require('../lib/data-changes');
const { GameLog } = require('../lib/game-log');

test('JSON pointers read and change the stored document as RFC 6901 says', () => {
  const doc = { a: { 'b/c': 1, 'd~e': [10, 20] }, f: null, g: false };
  assert.equal(atPointer(doc, '/a/b~1c'), 1);
  assert.equal(atPointer(doc, '/a/d~0e/1'), 20);
  assert.equal(atPointer(doc, '/f'), null);
  assert.equal(atPointer(doc, '/g'), false);
  assert.equal(atPointer(doc, '/a/missing'), undefined);
  assert.equal(atPointer(doc, '/f/x'), undefined);
  assert.throws(() => atPointer(doc, 'a'), /starts with/);
  setAtPointer(doc, '/a/d~0e/0', 11);
  setAtPointer(doc, '/a/b~1c', 2);
  assert.equal(doc.a['b/c'], 2);
  assert.deepEqual(doc.a['d~e'], [11, 20]);
  assert.throws(() => setAtPointer(doc, '/missing/x', 1), /parent/);
});

test('a stored file passes only when every pointer holds its value, of the same type', () => {
  const doc = { gems: 200, name: 'Robin', owned: ['a'], flag: false };
  assert.deepEqual(mismatches(doc, { '/gems': 200, '/name': 'Robin', '/owned': ['a'], '/flag': false }), []);
  assert.deepEqual(mismatches(doc, { '/gems': '200', '/flag': 0, '/missing': null }), [
    '/gems: expected "200", got 200',
    '/flag: expected 0, got false',
    '/missing: expected null, got nothing',
  ]);
  assert.deepEqual(mismatches(null, { '/gems': 200 }), ['/gems: expected 200, got nothing']);
});

test('waits take the game\'s lines in order, and a line before a reload is not taken for one after', async () => {
  const log = new GameLog();
  log.add('first frame drawn 10 ms after start');
  log.add('saved');
  assert.deepEqual((await log.waitFor(/^saved$/, 50))[0], 'saved');
  await assert.rejects(log.waitFor(/^first frame drawn/, 50), /no line matching .* within 50 ms/, 'already passed');
  assert.ok(await log.waitFor(/^first frame drawn/, 50, { sinceLoad: true }), 'any line since the load');
  log.skipToEnd();
  const next = log.waitFor(/^first frame drawn (\d+)/, 1000);
  log.add('first frame drawn 12 ms after start');
  assert.equal((await next)[1], '12');
  log.skipToEnd();
  await assert.rejects(log.waitFor(/^first frame drawn/, 50, { sinceLoad: true }), /no line/, 'not across a load');
});

test('what changed in the stored files is said by file and pointer', () => {
  const save = (coins, owned) => JSON.stringify({ coins, owned, name: 'Robin' });
  assert.deepEqual(differences(
    { '/data/save.json': save(5, ['a']), '/data/prefs.json': '{}', '/data/raw': 'ab', '/data/old': 'x' },
    { '/data/save.json': save(7, ['a', 'b/c']), '/data/prefs.json': '{}', '/data/raw': 'abc', '/data/new': 'y' },
  ), [
    '/data/new: new',
    '/data/old: gone',
    '/data/raw: 2 -> 3 characters',
    '/data/save.json /coins: 5 -> 7',
    '/data/save.json /owned/1: nothing -> "b/c"',
  ]);
  assert.deepEqual(differences({ '/data/a': '{"x":1}' }, { '/data/a': '{"x":1}' }), []);
});

test('what was booked between two moments is every leaf that changed, new ones included', () => {
  const before = { coins: 5, owned: [{ id: 'a', got: false }, { id: 'b', got: false }], name: 'Robin' };
  const after = { coins: 7, owned: [{ id: 'a', got: false }, { id: 'b', got: true }, { id: 'c', got: true }], name: 'Robin' };
  assert.deepEqual(changedLeaves(before, after), [
    { pointer: '/coins', value: 7 },
    { pointer: '/owned/1/got', value: true },
    { pointer: '/owned/2', value: { id: 'c', got: true } },
  ]);
  assert.deepEqual(changedLeaves(null, { a: 1 }), [{ pointer: '', value: { a: 1 } }]);
});

test('a malformed journey fails before it starts anything', async () => {
  const colour = { colour: [1, 2], is: [0, 0, 0] };
  for (const steps of [[{ tapp: [1, 2] }], [{ tap: [1, 2], log: /x/ }], [{ why: 'nothing to do' }],
    [{ repeat: [{ tap: [1, 2] }], while: colour }], [{ repeat: [{ tap: [1, 2] }], while: { tap: [1, 2] }, max: 3 }],
    [{ repeat: [{ tapp: [1, 2] }], while: colour, max: 3 }]]) {
    await assert.rejects(runSteps(null, steps), /a step has one action|a repeat has/, JSON.stringify(steps));
  }
});
