// SPDX-License-Identifier: GPL-3.0-or-later
// What a first visit downloads: every file of the published folder, as it
// stands and gzipped (PNG icons as they stand; only installing fetches them).
import { readdir, readFile } from 'node:fs/promises';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';

export async function siteSize(root) {
  const files = [];
  for (const entry of await readdir(root, { recursive: true, withFileTypes: true })) {
    if (!entry.isFile()) continue;
    const path = join(entry.parentPath ?? entry.path, entry.name);
    const body = await readFile(path);
    const gzip = path.endsWith('.png') ? body.length : gzipSync(body, { level: 9 }).length;
    files.push({ file: relative(root, path), raw: body.length, gzip });
  }
  const total = (key) => files.reduce((sum, file) => sum + file[key], 0);
  return { files, raw: total('raw'), gzip: total('gzip') };
}
