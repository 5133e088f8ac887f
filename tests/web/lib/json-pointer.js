'use strict';
// RFC 6901 JSON pointers into a stored document, and what of a set of expected values a
// document does not hold.
const assert = require('node:assert/strict');

function pointerTokens(pointer) {
  if (pointer === '') return [];
  if (!pointer.startsWith('/')) throw new Error(`a JSON pointer starts with "/": ${pointer}`);
  return pointer.slice(1).split('/').map((t) => t.replace(/~1/g, '/').replace(/~0/g, '~'));
}

function escapeToken(key) {
  return String(key).replace(/~/g, '~0').replace(/\//g, '~1');
}

// The value at pointer, or undefined when the document has none there.
function atPointer(document, pointer) {
  let value = document;
  for (const token of pointerTokens(pointer)) {
    if (value === null || typeof value !== 'object' || !Object.hasOwn(value, token)) return undefined;
    value = value[token];
  }
  return value;
}

function setAtPointer(document, pointer, newValue) {
  const tokens = pointerTokens(pointer);
  if (tokens.length === 0) throw new Error('cannot replace the whole document');
  const last = tokens.pop();
  const parent = atPointer(document, tokens.map((t) => '/' + escapeToken(t)).join(''));
  if (parent === null || typeof parent !== 'object') throw new Error(`nothing at ${pointer}'s parent`);
  parent[last] = newValue;
}

// What of `expected` (pointer -> value) the document does not hold, as "POINTER: got X".
function mismatches(document, expected) {
  const wrong = [];
  for (const [pointer, value] of Object.entries(expected)) {
    const got = document === null ? undefined : atPointer(document, pointer);
    try {
      assert.deepStrictEqual(got, value);
    } catch {
      wrong.push(`${pointer}: expected ${JSON.stringify(value)}, got ${got === undefined ? 'nothing' : JSON.stringify(got)}`);
    }
  }
  return wrong;
}

module.exports = { atPointer, setAtPointer, mismatches, escapeToken };
