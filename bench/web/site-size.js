'use strict';
// What the site costs to transfer: each file as stored, compressed with gzip -9 and with
// brotli at its highest quality (what a static host serving precompressed files sends).
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');

function filesUnder(folder, prefix = '') {
  const files = [];
  for (const entry of fs.readdirSync(path.join(folder, prefix), { withFileTypes: true })) {
    const name = path.posix.join(prefix, entry.name);
    if (entry.isDirectory()) files.push(...filesUnder(folder, name));
    else if (entry.isFile()) files.push(name);
  }
  return files.sort();
}

function siteSize(folder) {
  const files = filesUnder(folder).map((name) => {
    const bytes = fs.readFileSync(path.join(folder, name));
    return {
      name,
      raw: bytes.length,
      gzip: zlib.gzipSync(bytes, { level: 9 }).length,
      brotli: zlib.brotliCompressSync(bytes, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
      }).length,
    };
  });
  const total = { name: 'total', raw: 0, gzip: 0, brotli: 0 };
  for (const f of files) for (const k of ['raw', 'gzip', 'brotli']) total[k] += f[k];
  return { files, total };
}

module.exports = { siteSize };
