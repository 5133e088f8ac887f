'use strict';
// What changed between two moments of the stored files: said line by line for a failure's
// message, or as the leaf values that were booked between them.
const { escapeToken } = require('./json-pointer');

// Where two JSON values differ, as "POINTER: OLD -> NEW", at most `limit` of them.
function jsonDifferences(before, after, pointer = '', out = [], limit = 12) {
  if (out.length >= limit) return out;
  const isObject = (v) => v !== null && typeof v === 'object';
  if (isObject(before) && isObject(after) && Array.isArray(before) === Array.isArray(after)) {
    for (const key of new Set([...Object.keys(before), ...Object.keys(after)])) {
      jsonDifferences(before[key], after[key], `${pointer}/${escapeToken(key)}`, out, limit);
    }
  } else if (JSON.stringify(before) !== JSON.stringify(after)) {
    const say = (v) => (v === undefined ? 'nothing' : JSON.stringify(v));
    out.push(`${pointer || '(the whole document)'}: ${say(before)} -> ${say(after)}`);
  }
  return out;
}

// Every leaf value of `after` that is not the same in `before`, with its pointer.
function changedLeaves(before, after, pointer = '', out = []) {
  const isObject = (v) => v !== null && typeof v === 'object';
  if (isObject(after) && isObject(before) && Array.isArray(before) === Array.isArray(after)) {
    for (const key of Object.keys(after)) {
      changedLeaves(before[key], after[key], `${pointer}/${escapeToken(key)}`, out);
    }
  } else if (JSON.stringify(before) !== JSON.stringify(after)) {
    out.push({ pointer, value: after });
  }
  return out;
}

function parsed(text) {
  try {
    return { json: JSON.parse(text) };
  } catch {
    return null;
  }
}

// What changed between two sets of stored files (path -> text), a line each.
function differences(before, after) {
  const lines = [];
  for (const file of [...new Set([...Object.keys(before), ...Object.keys(after)])].sort()) {
    if (!(file in after)) lines.push(`${file}: gone`);
    else if (!(file in before)) lines.push(`${file}: new`);
    else if (before[file] !== after[file]) {
      const [a, b] = [parsed(before[file]), parsed(after[file])];
      if (a && b) lines.push(...jsonDifferences(a.json, b.json).map((d) => `${file} ${d}`));
      else lines.push(`${file}: ${before[file].length} -> ${after[file].length} characters`);
    }
  }
  return lines;
}

module.exports = { differences, changedLeaves, parsed };
