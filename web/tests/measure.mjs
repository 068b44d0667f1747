#!/usr/bin/env -S node --no-warnings
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the page in headless Chromium: bytes over the wire and the time
// from navigation to interactive (the page's "interactive" mark), cold (a new
// profile) and warm (the service worker installed), on loopback and at
// 10 Mbit/s with 40 ms round trips; and the refusal of pastes of 10 MiB
// and 100 MiB. Usage: measure.mjs SITE_DIR [RUNS]
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';
import { siteSize } from './site-size.mjs';

const [site, runsText = '7'] = process.argv.slice(2);
const runs = Number(runsText);
const server = await serve(site);
const browser = await chromium.launch({ executablePath: process.env.MEROTRON_CHROMIUM ?? '/usr/bin/chromium' });

const networks = {
  loopback: null,
  '10 Mbit/s, 40 ms': { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 },
};

async function visit(page) {
  await page.goto(server.url);
  await page.waitForSelector('html[data-ready="true"]');
  return page.evaluate(() => {
    const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
    return {
      interactive: performance.getEntriesByName('interactive')[0].startTime,
      transferred: entries.reduce((sum, entry) => sum + entry.transferSize, 0),
    };
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const size = await siteSize(site);
console.log(`published folder: ${size.raw} bytes, ${size.gzip} gzipped`);
for (const [name, conditions] of Object.entries(networks)) {
  const cold = [];
  const warm = [];
  let bytes = 0;
  for (let run = 0; run < runs; ++run) {
    const context = await browser.newContext();
    const page = await context.newPage();
    if (conditions) await (await context.newCDPSession(page)).send('Network.emulateNetworkConditions', conditions);
    const first = await visit(page);
    cold.push(first.interactive);
    bytes = first.transferred;
    await page.evaluate(async () => {
      const { active } = await navigator.serviceWorker.ready;
      if (active.state !== 'activated')
        await new Promise((resolve) => active.addEventListener('statechange', () => active.state === 'activated' && resolve()));
    });
    warm.push((await visit(page)).interactive);
    await context.close();
  }
  console.log(
    `${name}: cold ${median(cold).toFixed(0)} ms (${bytes} bytes transferred), warm ${median(warm).toFixed(0)} ms` +
      ` — medians of ${runs}`,
  );
}
// A paste that would not fit: how long the page takes to refuse it once the
// browser hands the text over (from the first beforeinput listener to the
// last), and from the key press to the notice.
async function refusal(megabytes) {
  const context = await browser.newContext({ permissions: ['clipboard-read', 'clipboard-write'] });
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('html[data-ready="true"]');
  await page.evaluate(() => {
    addEventListener('beforeinput', () => (window.handedOver = performance.now()), { capture: true });
    addEventListener('beforeinput', () => (window.refused = performance.now()));
  });
  await page.evaluate((length) => navigator.clipboard.writeText('9'.repeat(length)), megabytes * 2 ** 20);
  await page.click('#Text1');
  const pressed = Date.now();
  await page.keyboard.press('Control+V');
  await page.waitForFunction(() => document.getElementById('status').textContent !== '');
  const total = Date.now() - pressed;
  const refused = await page.evaluate(() => window.refused - window.handedOver);
  await context.close();
  return { refused, total };
}
for (const megabytes of [10, 100]) {
  const { refused, total } = await refusal(megabytes);
  console.log(`${megabytes} MiB paste: refused ${refused.toFixed(2)} ms after the browser hands it over, ${total} ms from the key`);
}
await browser.close();
await server.close();
