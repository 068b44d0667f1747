// SPDX-License-Identifier: GPL-3.0-or-later
// Opens the page at the given address in the system's Chromium, as a user
// would after serving build-web/site, and converts 5 funty to kilograms
// with real mouse clicks and key presses. It speaks the browser's own
// DevTools protocol over a pipe, so that it needs nothing but node.
// Usage: node scripts/pristine/in-root/page-check.mjs URL
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const url = process.argv[2];
if (!url) {
  console.error('usage: node scripts/pristine/in-root/page-check.mjs URL');
  process.exit(2);
}
const executable = process.env.MEROTRON_CHROMIUM ?? '/usr/bin/chromium';
const profile = mkdtempSync(join(tmpdir(), 'merotron-page-check-'));
// The browser reads commands from its fd 3 and writes replies to its fd 4,
// each a JSON message ended by a NUL.
const browser = spawn(
  executable,
  ['--headless=new', '--no-sandbox', '--remote-debugging-pipe', `--user-data-dir=${profile}`, '--lang=pl-PL', 'about:blank'],
  { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] },
);
// The browser's own messages are shown only when the check fails.
let browserLog = '';
browser.stderr.on('data', (chunk) => (browserLog += chunk));
const [toBrowser, fromBrowser] = [browser.stdio[3], browser.stdio[4]];
const waiting = new Map();
let nextId = 1;
let received = '';
fromBrowser.on('data', (chunk) => {
  received += chunk.toString('utf8');
  let end;
  while ((end = received.indexOf('\0')) >= 0) {
    const message = JSON.parse(received.slice(0, end));
    received = received.slice(end + 1);
    const reply = waiting.get(message.id);
    if (!reply) continue;
    waiting.delete(message.id);
    if (message.error) reply.reject(new Error(`${reply.method}: ${message.error.message}`));
    else reply.resolve(message.result);
  }
});
const send = (method, params = {}, sessionId = undefined) =>
  new Promise((resolve, reject) => {
    const id = nextId++;
    waiting.set(id, { resolve, reject, method });
    toBrowser.write(`${JSON.stringify({ id, method, params, sessionId })}\0`);
  });

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const deadline = setTimeout(() => {
  console.error(`the page check took longer than 60 s\n${browserLog}`);
  browser.kill();
  process.exit(1);
}, 60000);

try {
  const { targetId } = await send('Target.createTarget', { url: 'about:blank' });
  const { sessionId } = await send('Target.attachToTarget', { targetId, flatten: true });
  const page = (method, params) => send(method, params, sessionId);
  const evaluate = async (expression) => {
    const { result, exceptionDetails } = await page('Runtime.evaluate', { expression, returnByValue: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  };
  const click = async (selector) => {
    const box = await evaluate(`(() => { const r = ${selector}.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 }; })()`);
    for (const type of ['mousePressed', 'mouseReleased']) {
      await page('Input.dispatchMouseEvent', { type, x: box.x, y: box.y, button: 'left', clickCount: 1 });
    }
  };
  const press = async (key, code, keyCode, text) => {
    await page('Input.dispatchKeyEvent', { type: 'keyDown', key, code, windowsVirtualKeyCode: keyCode, text });
    await page('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode });
  };
  const slot = (frame, caption) =>
    `[...document.querySelectorAll('#${frame} label.slot')].find((label) => label.textContent.trim() === '${caption}')`;

  // A Polish visitor, whose browser asks for Polish: results with a decimal comma.
  const { userAgent } = await send('Browser.getVersion');
  await page('Network.setUserAgentOverride', { userAgent, acceptLanguage: 'pl-PL' });
  await page('Emulation.setLocaleOverride', { locale: 'pl-PL' });
  await page('Runtime.enable');
  const { errorText } = await page('Page.navigate', { url });
  if (errorText) throw new Error(`${url}: ${errorText}`);
  while ((await evaluate('document.documentElement.dataset.ready')) !== 'true') await sleep(100);
  await click(slot('Frame1', 'funty'));
  await click(slot('Frame2', 'kilogramy'));
  await click("document.querySelector('#Text1')");
  await press('5', 'Digit5', 53, '5');
  await press('Enter', 'Enter', 13, '\r');
  const result = await evaluate("document.querySelector('#Text2').value");
  console.log(`5 funty = ${result} kilogramy at ${url}`);
  if (result !== '2,02752') {
    console.error('expected 2,02752');
    process.exitCode = 1;
  }
} catch (error) {
  console.error(error.message);
  process.exitCode = 1;
} finally {
  if (process.exitCode) console.error(browserLog);
  clearTimeout(deadline);
  await send('Browser.close').catch(() => {});
  await new Promise((resolve) => (browser.exitCode === null ? browser.on('exit', resolve) : resolve()));
  rmSync(profile, { recursive: true, force: true });
}
