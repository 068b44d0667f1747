// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the page at the given address in the system's Chromium, as a user
// would after serving build-web/site, and converts 5 funty to kilograms with
// real clicks and keys. Uses the browser tests' playwright-core in web/.
// Usage: node scripts/page-check.mjs URL
import { createRequire } from 'node:module';

const url = process.argv[2];
if (!url) {
  console.error('usage: node scripts/page-check.mjs URL');
  process.exit(2);
}
const { chromium } = createRequire(new URL('../web/package.json', import.meta.url))('playwright-core');
const executablePath = process.env.MEROTRON_CHROMIUM ?? '/usr/bin/chromium';

const browser = await chromium.launch({ executablePath, headless: true });
try {
  const page = await (await browser.newContext({ locale: 'pl-PL' })).newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
  const slot = (frame, caption) => page.locator(`#${frame} label.slot`).filter({ hasText: new RegExp(`^${caption}$`) });
  await slot('Frame1', 'funty').click();
  await slot('Frame2', 'kilogramy').click();
  await page.click('#Text1');
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  const result = await page.locator('#Text2').inputValue();
  console.log(`5 funty = ${result} kilogramy at ${url}`);
  if (result !== '2,02752' || errors.length > 0) {
    console.error(`expected 2,02752 and no page errors; got ${result}`, errors);
    process.exitCode = 1;
  }
} finally {
  await browser.close();
}
