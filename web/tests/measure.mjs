#!/usr/bin/env -S node --no-warnings
// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the page in headless Chromium: bytes over the wire and the time
// from navigation to interactive (the page's "interactive" mark), cold (a new
// profile) and warm (the service worker installed), on loopback and at
// 10 Mbit/s with 40 ms round trips. Usage: measure.mjs SITE_DIR [RUNS]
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

const median = (values) => values.toSorted((a, b) => a - b)[Math.floor(values.length / 2)];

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
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
    });
    warm.push((await visit(page)).interactive);
    await context.close();
  }
  console.log(
    `${name}: cold ${median(cold).toFixed(0)} ms (${bytes} bytes transferred), warm ${median(warm).toFixed(0)} ms` +
      ` — medians of ${runs}`,
  );
}
await browser.close();
await server.close();
