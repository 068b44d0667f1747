// SPDX-License-Identifier: GPL-3.0-or-later
// The published folder stays within its download budget.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { siteSize } from './site-size.mjs';

const budget = 150_000; // bytes, gzipped, everything together

test('the whole page downloads in at most 150 kB gzipped', async () => {
  const size = await siteSize(process.env.MEROTRON_SITE);
  for (const file of size.files) console.log(`${file.file}\t${file.raw}\t${file.gzip}`);
  console.log(`total\t${size.raw}\t${size.gzip}`);
  assert.ok(size.files.some((file) => file.file === 'merotron.wasm'));
  assert.ok(size.gzip <= budget, `${size.gzip} bytes gzipped`);
});
