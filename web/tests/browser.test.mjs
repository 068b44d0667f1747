// SPDX-License-Identifier: GPL-3.0-or-later
// The published folder in the system's Chromium, as a user meets it: real
// keys and clicks, two languages, a paste, a phone keyboard's composition,
// the screen reader's tree, a phone's width, a visit with no network, and an
// accessibility audit of every state.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { copyFile, cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { chromium } from 'playwright-core';
import { serve } from './serve.mjs';

const site = process.env.MEROTRON_SITE;
assert.ok(site, 'MEROTRON_SITE names the built page folder');
const executablePath = process.env.MEROTRON_CHROMIUM ?? '/usr/bin/chromium';

let server;
let browser;
before(async () => {
  server = await serve(site);
  browser = await chromium.launch({ executablePath, headless: true });
});
after(async () => {
  await browser?.close();
  await server?.close();
});

async function open(options = {}, url = server.url) {
  const context = await browser.newContext({ viewport: { width: 800, height: 600 }, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error));
  await page.goto(url);
  await page.waitForSelector('html[data-ready="true"]');
  return { context, page, errors };
}

const value = (page, id) => page.locator(`#${id}`).inputValue();
// Waits until the live region says `text`, and fails if it never does. It
// says each notice for a moment, with a no-break space at its end every
// other time.
const announced = (page, text) =>
  page.waitForFunction((expected) => document.getElementById('status').textContent.trim() === expected, text, {
    timeout: 5000,
  });
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');

async function typeAndCalculate(page, keys) {
  await page.click('#Text1');
  await page.keyboard.type(keys);
  await page.keyboard.press('Enter');
  return value(page, 'Text2');
}

// One conversion per category, each chosen another way; slots are clicked
// by their captions. Results as the desktop shows them, separator apart.
const conversions = [
  { name: 'mass, as the window opens', choose: null, from: 'funty', to: 'kilogramy', keys: '5', result: '2#02752' },
  { name: 'length from its menu item', choose: ['menu', 2], from: 'sążnie', to: 'metry', keys: '1', result: '1#728' },
  { name: 'area from its picture', choose: ['picture', 3], from: 'łokcie kw.', to: 'metry kw.', keys: '1', result: '0#331776' },
  { name: 'volume from its shortcut', choose: ['shortcut', 'Control+O'], from: 'korce', to: 'hektolitry', keys: '1', result: '1#28' },
  { name: 'temperature from its picture', choose: ['picture', 5], from: 'stopnie Celsjusza', to: 'stopnie Fahrenheita', keys: '36.6', result: '97#88' },
];

async function choose(page, [how, what]) {
  if (how === 'menu') {
    await page.click('#mnuMiara');
    await page.click(`#mnuMiaraM${what}`);
  } else if (how === 'picture') {
    await page.click(`#Image${what}`);
  } else {
    await page.keyboard.press(what);
  }
}

const exactly = (text) => new RegExp(`^${text.replace(/[.()]/g, '\\$&')}$`);
const slot = (page, frame, caption) => page.locator(`#${frame} label.slot`).filter({ hasText: exactly(caption) });

for (const [locale, separator] of [
  ['pl-PL', ','],
  ['en-US', '.'],
]) {
  describe(`under ${locale}`, () => {
    test('every category converts with real keys and clicks', async () => {
      const { context, page, errors } = await open({ locale });
      for (const conversion of conversions) {
        if (conversion.choose) await choose(page, conversion.choose);
        await slot(page, 'Frame1', conversion.from).click();
        await slot(page, 'Frame2', conversion.to).click();
        const result = await typeAndCalculate(page, conversion.keys);
        assert.equal(result, conversion.result.replace('#', separator), conversion.name);
      }
      // Every category's picture is in the site and drawn.
      const pictures = await page.locator('button.picture img').evaluateAll((images) =>
        images.map((image) => ({ src: image.getAttribute('src'), drawn: image.complete && image.naturalWidth > 0 })),
      );
      assert.equal(pictures.length, await page.locator('[role="menuitemcheckbox"][id^="mnuMiaraM"]').count());
      for (const picture of pictures) assert.ok(picture.drawn, `${picture.src} is missing from the site`);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
}

describe('the input box', () => {
  test('typed keys pass the key filter; Enter keeps the result; an edit clears it', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    assert.equal(await typeAndCalculate(page, '2e-+ a5E3'), '10137,6');
    assert.equal(await value(page, 'Text1'), '25E3');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Text2'), '10137,6', 'Enter does not change the input');
    await page.keyboard.press('Backspace');
    assert.equal(await value(page, 'Text1'), '25E');
    assert.equal(await value(page, 'Text2'), '');
    await context.close();
  });

  test('a partly read input: a line under the box says what was read, once aloud; an edit clears it', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    const hint = 'Odczytano: 2 (separatorem dziesiętnym jest kropka)';
    const session = await context.newCDPSession(page);
    // The line as the user sees it, and the box's description as the browser
    // hands it to screen readers: none, or Orca would say the hint again.
    const shown = async () => {
      const { root } = await session.send('DOM.getDocument');
      const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: '#Text1' });
      const { nodes } = await session.send('Accessibility.getPartialAXTree', { nodeId, fetchRelatives: false });
      const line = page.locator('#Text1Hint');
      return [(await line.isVisible()) ? await line.textContent() : null, nodes[0].description?.value ?? ''];
    };

    assert.equal(await typeAndCalculate(page, '2,5'), '0,811008', 'the result is the one for 2');
    assert.deepEqual(await shown(), [hint, '']);
    await announced(page, `Wynik przeliczenia: 0,811008. ${hint}`);
    // Said once, with the result: the line itself is no live region.
    const line = await page.locator('#Text1Hint').evaluate((node) => [node.getAttribute('role'), node.closest('[aria-live]')]);
    assert.deepEqual(line, [null, null]);

    await page.keyboard.press('Backspace');
    assert.deepEqual(await shown(), [null, ''], 'an edit clears the hint');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('2.5');
    await page.keyboard.press('Enter');
    assert.deepEqual(await shown(), [null, ''], 'no hint when the whole input was read');
    await announced(page, 'Wynik przeliczenia: 1,01376');
    await context.close();
  });

  test('a paste is not filtered and reads as the text-to-number rule reads it', async () => {
    const { context, page } = await open({ locale: 'en-US', permissions: ['clipboard-read', 'clipboard-write'] });
    await page.evaluate(() => navigator.clipboard.writeText('-3 kg'));
    await page.click('#Text1');
    await page.keyboard.press('Control+V');
    assert.equal(await value(page, 'Text1'), '-3 kg');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Text2'), '-1.216512');
    await context.close();
  });

  test('a composition from a phone keyboard cannot get past the key filter', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    await page.click('#Text1');
    await page.keyboard.type('1');
    const session = await context.newCDPSession(page);
    await session.send('Input.imeSetComposition', { text: '2a-', selectionStart: 3, selectionEnd: 3 });
    await session.send('Input.insertText', { text: '2a-,5e' });
    assert.equal(await value(page, 'Text1'), '12,5');
    await page.keyboard.type('7');
    assert.equal(await value(page, 'Text1'), '12,57', 'the caret stands after the inserted text');
    await context.close();
  });

  test('the input box offers a keyboard with the full stop', async () => {
    const { context, page } = await open();
    const mode = await page.locator('#Text1').evaluate((box) => [box.type, box.inputMode]);
    assert.deepEqual(mode, ['text', 'text']);
    await context.close();
  });
});

describe('menus and dialogs', () => {
  test('accelerators open a menu, its letters choose; one check mark follows', async () => {
    const { context, page } = await open();
    await page.keyboard.press('Alt+m');
    assert.equal(await page.locator('#mnuMiara').getAttribute('aria-expanded'), 'true');
    await page.keyboard.press('d');
    assert.equal(await page.title(), 'Merotron - długość');
    const checks = await page.locator('[id^="mnuMiaraM"]').evaluateAll((items) =>
      items.map((item) => item.getAttribute('aria-checked')),
    );
    assert.deepEqual(
      checks,
      checks.map((_, index) => String(index === 1)),
    );
    const marks = await page.locator('[id^="mnuMiaraM"]').evaluateAll((items) =>
      items.map((item) => getComputedStyle(item, '::before').content),
    );
    assert.deepEqual(
      marks,
      marks.map((_, index) => (index === 1 ? '"✓"' : '""')),
      'the check mark is drawn',
    );
    await page.keyboard.press('Control+t');
    assert.equal(await page.title(), 'Merotron - temperatura');
    assert.equal(await page.locator('#Combo1 option').count(), 0);
    await context.close();
  });

  test('the temperature has its two lists, empty and unavailable; the focus moves on from them', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    const lists = () =>
      page.locator('#Combo1, #Combo2').evaluateAll((nodes) => nodes.map((list) => [list.options.length, list.disabled]));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Combo1');
    await page.keyboard.press('Control+t');
    assert.deepEqual(await lists(), [
      [0, true],
      [0, true],
    ]);
    const tree = await page.locator('#Form1').ariaSnapshot();
    for (const line of ['combobox "System jednostek źródłowych" [disabled]', 'combobox "System jednostek docelowych" [disabled]'])
      assert.ok(tree.includes(line), `${line} in\n${tree}`);
    const selectedSlot = await page.locator('#Frame1 input[type=radio]:checked').getAttribute('id');
    assert.equal(await page.evaluate(() => document.activeElement.id), selectedSlot, 'the next control in Tab order');
    assert.notEqual(await typeAndCalculate(page, '100'), '', 'still calculates');
    await page.keyboard.press('Control+m');
    assert.deepEqual(
      (await lists()).map(([entries, disabled]) => [entries > 0, disabled]),
      [
        [true, false],
        [true, false],
      ],
    );
    await context.close();
  });

  test('"O programie" shows the texts; the system tool is unavailable; shortcuts wait', async () => {
    const { context, page } = await open();
    await page.keyboard.press('F1');
    const about = page.locator('#frmAbout');
    await about.waitFor();
    assert.equal(await about.locator('#lblTitle').textContent(), 'Merotron');
    assert.match(await about.locator('#lblVersion').textContent(), /^Wersja \d+\.\d+\.\d+$/);
    assert.equal((await about.locator('#lblDescription').textContent()).split('\n').length, 5);
    await page.keyboard.press('Control+d');
    assert.equal(await page.title(), 'Merotron - masa', 'no shortcut while the dialog is open');
    await page.click('#cmdSysInfo');
    assert.equal(
      await page.locator('#sysInfoMessage p').textContent(),
      'System Information Is Unavailable At This Time',
    );
    await page.click('#sysInfoOK');
    await page.click('#cmdOK');
    assert.equal(await about.isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Combo1', 'the focus is back where it was');
    await context.close();
  });

  test('"Wyjście" asks first; "Nie" leaves everything, "Tak" ends the program', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    await typeAndCalculate(page, '5');
    await page.click('#mnuPlik');
    await page.click('#mnuPlikWyj');
    const question = page.locator('#exitQuestion');
    assert.equal(await question.locator('.question').textContent(), 'Wyjść?');
    await page.keyboard.press('Escape');
    assert.equal(await question.isVisible(), true, 'only an answer ends the question');
    await page.keyboard.press('n');
    assert.equal(await question.isVisible(), false);
    assert.equal(await value(page, 'Text2'), '2,02752');
    await page.click('#mnuPlik');
    await page.click('#mnuPlikWyj');
    await page.click('#exitYes');
    await page.locator('#restart').waitFor();
    assert.equal(await page.locator('#Text1').count(), 0);
    await context.close();
  });
});

describe('the page as assistive tools and phones see it', () => {
  test('the accessibility tree names every control as the desktop does', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    const tree = await page.locator('#Form1').ariaSnapshot();
    for (const line of [
      'menubar "Menu"',
      'menuitem "Plik"',
      'combobox "System jednostek źródłowych"',
      'radio "funty" [checked]',
      'textbox "Wartość do przeliczenia"',
      'textbox "Wynik przeliczenia"',
      'group "Z:"',
      'group "Na:"',
      'button "Obliczenia"',
      'button "Miary temperatury"',
    ])
      assert.ok(tree.includes(line), `${line} in\n${tree}`);
    assert.ok(!tree.includes('Option'), 'no slot the user cannot see is in the tree');
    await context.close();
  });

  test('the live region says each notice for a moment; a dialog says its own text; a category is said', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    const region = () => page.locator('#status').textContent();
    const focused = () => page.evaluate(() => document.activeElement.id);
    await typeAndCalculate(page, '5');
    await announced(page, 'Wynik przeliczenia: 2,02752');
    await page.waitForFunction(() => document.getElementById('status').textContent === '', null, { timeout: 5000 });
    await page.keyboard.press('Enter');
    await announced(page, 'Wynik przeliczenia: 2,02752');
    await page.keyboard.press('F1');
    assert.equal(await region(), '', 'a dialog finds the live region empty, and so leaves nothing old to read');
    assert.equal(await focused(), 'frmAbout', 'the dialog takes the focus itself');
    await page.keyboard.press('Enter');
    assert.equal(await page.locator('#frmAbout').isVisible(), false, 'Enter presses its default button');
    assert.equal(await focused(), 'Text1');
    await page.keyboard.press('Control+d');
    await announced(page, 'Merotron - długość');
    await context.close();
  });

  // On a phone as on the desktop, where the controls stand otherwise.
  for (const viewport of [
    { width: 800, height: 600 },
    { width: 360, height: 740 },
  ])
    test(`Tab walks the desktop order at ${viewport.width} px`, async () => {
      const { context, page } = await open({ viewport });
      const walk = async (key) => {
        const order = [];
        for (let i = 0; i < 7; ++i) {
          order.push(await page.evaluate(() => document.activeElement.id));
          if (i < 6) await page.keyboard.press(key);
        }
        return order;
      };
      const desktopOrder = ['Combo1', 'Option3', 'Text1', 'Text2', 'Combo2', 'Option12', 'Command1'];
      assert.deepEqual(await walk('Tab'), desktopOrder);
      assert.deepEqual(await walk('Shift+Tab'), [...desktopOrder].reverse());
      // The arrow keys move the selection among the side's visible slots.
      await page.focus('#Option12');
      await page.keyboard.press('ArrowDown');
      assert.equal(await page.evaluate(() => document.activeElement.id), 'Option13');
      assert.equal(await page.locator('#Option13').isChecked(), true);
      await context.close();
    });

  // The captions that do not fit their control, in every system of every category.
  async function clippedCaptions(page) {
    const clipped = [];
    const measures = await page.locator('button.picture').count();
    for (let measure = 1; measure <= measures; ++measure) {
      await page.click(`#Image${measure}`);
      const systems = await page.locator('#Combo1 option').count();
      for (let system = 0; system < Math.max(systems, 1); ++system) {
        if (systems) {
          await page.selectOption('#Combo1', { index: system });
          await page.selectOption('#Combo2', { index: system });
        }
        const found = await page.locator('label.slot:visible, #Command1').evaluateAll((nodes) =>
          nodes.filter((node) => node.scrollWidth > node.clientWidth + 1).map((node) => node.textContent),
        );
        clipped.push(...found.map((caption) => `${caption} (category ${measure}, system ${system})`));
      }
    }
    return clipped;
  }

  test('every caption fits its control in every category, also after a phone turns', async () => {
    const { context, page } = await open();
    assert.deepEqual(await clippedCaptions(page), []);
    await page.setViewportSize({ width: 360, height: 740 });
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    await page.setViewportSize({ width: 740, height: 360 });
    assert.deepEqual(await clippedCaptions(page), [], 'after turning');
    await context.close();
  });

  // The design names the width below which the controls flow in one column;
  // the page follows it on loading and on resizing, with no reload.
  test('the layout switches at the width the design names', async () => {
    const { loadMerotron } = await import(new URL('../page/loader.js', import.meta.url));
    const bridge = await loadMerotron(await readFile(join(site, 'merotron.wasm')));
    const breakpoint = bridge.design().phoneLayoutBelow;
    assert.ok(Number.isInteger(breakpoint) && breakpoint > 0, `the design names a width: ${breakpoint}`);
    const layoutAt = async (page, width) => {
      await page.setViewportSize({ width, height: 700 });
      await page.waitForFunction(
        (phone) => (document.documentElement.dataset.layout === 'phone') === phone,
        width < breakpoint,
      );
      return page.evaluate(() => getComputedStyle(document.getElementById('Text1')).position);
    };
    const { context, page } = await open({ viewport: { width: breakpoint - 1, height: 700 } });
    assert.equal(await page.evaluate(() => document.documentElement.dataset.layout), 'phone');
    assert.equal(await layoutAt(page, breakpoint - 1), 'static', 'one column just below the width');
    assert.equal(await layoutAt(page, breakpoint), 'absolute', "the window's layout at the width");
    assert.equal(await layoutAt(page, breakpoint - 1), 'static', 'and back');
    await context.close();
  });

  test('at phone width the window fits, nothing overlaps, and touch targets are large', async () => {
    const { context, page } = await open({
      locale: 'pl-PL',
      viewport: { width: 360, height: 740 },
      isMobile: true,
      hasTouch: true,
    });
    const layout = await page.evaluate(() => ({
      scrollWidth: document.documentElement.scrollWidth,
      boxes: [...document.querySelectorAll('#Form1 select, #Form1 input[type=text], label.slot, #Command1, .picture')]
        .filter((node) => node.checkVisibility())
        .map((node) => {
          const { left, top, right, bottom, height } = node.getBoundingClientRect();
          return { id: node.id || node.htmlFor, left, top, right, bottom, height };
        }),
    }));
    assert.ok(layout.scrollWidth <= 360, `no sideways scrolling (${layout.scrollWidth} px)`);
    for (const box of layout.boxes) {
      assert.ok(box.left >= 0 && box.right <= 360, `${box.id} within the width`);
      assert.ok(box.height >= 44, `${box.id} is ${box.height} px high`);
    }
    for (const [i, a] of layout.boxes.entries())
      for (const b of layout.boxes.slice(i + 1))
        assert.ok(
          a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top,
          `${a.id} and ${b.id} overlap`,
        );
    await page.tap('#Image4');
    await slot(page, 'Frame1', 'korce').tap();
    await slot(page, 'Frame2', 'hektolitry').tap();
    await page.tap('#Text1');
    await page.keyboard.type('2');
    await page.tap('#Command1');
    assert.equal(await value(page, 'Text2'), '2,56');
    await context.close();
  });

  // A 300 px on-screen keyboard on a 360×740 screen: a phone's browser either
  // lays it over the page, which then shows its top 440 px with the input
  // box focused there, or makes the viewport 440 px high.
  test('with the on-screen keyboard open, the input, the hint, the result and the button stay in sight', async () => {
    const { context, page } = await open({
      locale: 'pl-PL',
      viewport: { width: 360, height: 740 },
      isMobile: true,
      hasTouch: true,
      deviceScaleFactor: 2,
    });
    const inSight = (visibleHeight) =>
      page.evaluate(
        (height) =>
          ['Text1', 'Text1Hint', 'Text2', 'Command1'].map((id) => {
            const node = document.getElementById(id);
            const { top, bottom, left, right } = node.getBoundingClientRect();
            const seen = node.checkVisibility() && top >= 0 && bottom <= height && left >= 0 && right <= innerWidth;
            return `${id} ${seen ? 'in sight' : `not in sight (${Math.round(top)}-${Math.round(bottom)})`}`;
          }),
        visibleHeight,
      );
    const allInSight = ['Text1 in sight', 'Text1Hint in sight', 'Text2 in sight', 'Command1 in sight'];
    await page.tap('#Image2');
    await page.tap('#Text1');
    await page.keyboard.type('2,5');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Text2'), '3,456', 'Enter on the keyboard calculates');
    assert.equal(await page.locator('#Text1Hint').textContent(), 'Odczytano: 2 (separatorem dziesiętnym jest kropka)');
    assert.deepEqual(await inSight(740 - 300), allInSight, 'the keyboard over the page');
    await page.setViewportSize({ width: 360, height: 440 });
    assert.deepEqual(await inSight(440), allInSight, 'the viewport made shorter');

    await page.keyboard.press('Control+A');
    await page.keyboard.type('2.5');
    await page.tap('#Command1');
    assert.equal(await value(page, 'Text2'), '4,32');
    assert.deepEqual(await inSight(440), [
      'Text1 in sight',
      'Text1Hint not in sight (0-0)',
      'Text2 in sight',
      'Command1 in sight',
    ]);
    await context.close();
  });

  test('on a wide screen the window stands in the middle, below the top', async () => {
    const { context, page } = await open({ viewport: { width: 1280, height: 800 } });
    const { left, right, top } = await page.locator('#Form1').boundingBox().then((box) => ({
      left: box.x,
      right: 1280 - box.x - box.width,
      top: box.y,
    }));
    assert.ok(Math.abs(left - right) <= 1, `as far from the left (${left} px) as from the right (${right} px)`);
    assert.ok(top >= 32, `${top} px below the top`);
    await context.close();
  });
});

describe('the input box keeps its bound', () => {
  const notice = 'Tekst jest za długi i nie został wstawiony: to pole mieści najwyżej 32\u00a0767 znaków.';
  const mebibyte = 2 ** 20;
  const box = (page) => page.locator('#Text1').evaluate((input) => [input.value, input.selectionStart, input.selectionEnd]);

  test('pastes of 10 MiB and 100 MiB are refused whole; text, selection and undo stay, the tab goes on', async () => {
    const { context, page, errors } = await open({ locale: 'pl-PL', permissions: ['clipboard-read', 'clipboard-write'] });
    await page.click('#Text1');
    await page.keyboard.type('125');
    await page.locator('#Text1').evaluate((input) => input.setSelectionRange(1, 2));
    for (const size of [10, 100]) {
      await page.evaluate((length) => navigator.clipboard.writeText('9'.repeat(length)), size * mebibyte);
      await page.keyboard.press('Control+V');
      assert.deepEqual(await box(page), ['125', 1, 2], `${size} MiB`);
      await announced(page, notice);
    }
    await page.keyboard.type('3');
    assert.deepEqual(await box(page), ['135', 2, 2], 'typing goes on');
    await page.keyboard.press('Control+Z');
    assert.equal(await value(page, 'Text1'), '125', 'undo takes back the typed key');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Text2'), '50,688', 'the model has what the box shows');
    assert.deepEqual(errors, []);
    await context.close();
  });

  test('32 767 characters go in whole; one more is refused, typed or given by an input method', async () => {
    const { context, page, errors } = await open({ locale: 'pl-PL', permissions: ['clipboard-read', 'clipboard-write'] });
    await page.evaluate(() => navigator.clipboard.writeText('4'.repeat(32767)));
    await page.click('#Text1');
    await page.keyboard.press('Control+V');
    assert.equal((await value(page, 'Text1')).length, 32767);
    await page.keyboard.press('Enter');
    assert.notEqual(await value(page, 'Text2'), '', 'the model has the whole text');

    await page.keyboard.type('1');
    assert.deepEqual(await box(page), ['4'.repeat(32767), 32767, 32767], 'a typed key beyond the bound');
    await announced(page, notice);
    // An input method's commit or an assistive tool's text: all selected, still too long.
    await page.keyboard.press('Control+A');
    const session = await context.newCDPSession(page);
    await session.send('Input.insertText', { text: '5'.repeat(10 * mebibyte) });
    assert.deepEqual(await box(page), ['4'.repeat(32767), 0, 32767], 'an inserted text beyond the bound');
    assert.deepEqual(errors, []);
    await context.close();
  });

  // A drop from another program, as the browser hands it over.
  async function drop(page, text) {
    const session = await page.context().newCDPSession(page);
    const { x, y, width, height } = await page.locator('#Text1').boundingBox();
    const data = { items: [{ mimeType: 'text/plain', data: text }], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop'])
      await session.send('Input.dispatchDragEvent', { type, x: x + width - 4, y: y + height / 2, data });
    await session.detach();
  }

  test('a refused drop changes neither the text nor the caret nor the selection', async () => {
    const { context, page, errors } = await open({ locale: 'pl-PL' });
    const cases = [
      { name: 'onto a selection', text: '125', selection: [1, 2], dropped: 40000 },
      { name: 'into a full box', text: '7'.repeat(32767), selection: [3, 3], dropped: 1 },
    ];
    for (const { name, text, selection, dropped } of cases) {
      await page.locator('#Text1').evaluate((input, [value, start, end]) => {
        input.value = value;
        input.dispatchEvent(new Event('input', { bubbles: true }));
        input.setSelectionRange(start, end);
      }, [text, ...selection]);
      await page.evaluate(() => (document.getElementById('status').textContent = ''));
      await drop(page, '9'.repeat(dropped));
      assert.deepEqual(await box(page), [text, ...selection], name);
      await announced(page, notice);
    }
    await page.keyboard.press('Enter');
    assert.notEqual(await value(page, 'Text2'), '', 'the model has what the box shows');
    assert.deepEqual(errors, []);
    await context.close();
  });

  // The way browser extensions and some assistive tools put text in, with no
  // beforeinput event.
  const insertByCommand = (page, text) =>
    page.evaluate((inserted) => document.execCommand('insertText', false, inserted), text);

  test('text put in by execCommand goes through the key filter and is refused whole at the bound', async () => {
    const { context, page, errors } = await open({ locale: 'pl-PL' });
    await page.click('#Text1');
    await page.keyboard.type('12');
    await insertByCommand(page, '3e-4');
    assert.deepEqual(await box(page), ['1234', 4, 4], 'the small e and the minus are filtered out, as typed');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Text2'), '500,391936', 'the model has what the box shows');

    for (const [name, length, inserted] of [
      ['a full box', 32767, '5'],
      ['room for one of three', 32766, '555'],
    ]) {
      await page.locator('#Text1').evaluate((input, size) => {
        input.value = '4'.repeat(size);
        input.dispatchEvent(new Event('input', { bubbles: true }));
        input.setSelectionRange(size, size);
      }, length);
      await page.evaluate(() => (document.getElementById('status').textContent = ''));
      await insertByCommand(page, inserted);
      assert.deepEqual(await box(page), ['4'.repeat(length), length, length], name);
      await announced(page, notice);
    }
    assert.deepEqual(errors, []);
    await context.close();
  });
});

// axe-core's audit, run by the page itself: the published folder with the
// audit's script beside it, loaded as the page's own scripts are, under its
// security policy.
describe('the accessibility audit', () => {
  const auditScript = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

  test('axe-core finds no violation in any state that the tests reach', async () => {
    const folder = await mkdtemp(join(tmpdir(), 'merotron-site-'));
    await cp(site, folder, { recursive: true });
    await copyFile(auditScript, join(folder, 'axe.min.js'));
    const copy = await serve(folder);
    try {
      const found = [];
      const context = await browser.newContext({
        locale: 'pl-PL',
        viewport: { width: 800, height: 600 },
        permissions: ['clipboard-read', 'clipboard-write'],
      });
      await context.addInitScript(() => {
        window.violations = [];
        document.addEventListener('securitypolicyviolation', (event) => window.violations.push(event.effectiveDirective));
      });
      const load = async (page) => {
        await page.goto(copy.url);
        await page.waitForSelector('html[data-ready="true"]');
        await page.addScriptTag({ url: 'axe.min.js' });
      };
      const audit = async (page, state) => {
        const violations = await page.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] })).violations);
        for (const { id, impact, nodes } of violations)
          found.push(`${state}: ${id} (${impact}) at ${nodes.map((node) => node.target.join(' ')).join(', ')}`);
      };
      const page = await context.newPage();
      await load(page);
      await audit(page, 'start');
      const measures = await page.locator('button.picture').count();
      for (let measure = measures; measure >= 1; --measure) {
        await page.click(`#Image${measure}`);
        await audit(page, `category ${measure}`);
      }
      assert.equal(await typeAndCalculate(page, '5'), '2,02752');
      await audit(page, 'a result');
      await page.keyboard.press('Control+A');
      await page.keyboard.type('2,5');
      await page.keyboard.press('Enter');
      await audit(page, 'a partial read');
      await page.evaluate(() => navigator.clipboard.writeText('9'.repeat(40000)));
      await page.keyboard.press('Control+V');
      await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('Tekst jest za długi'));
      await audit(page, 'a refused paste');
      for (const menu of ['mnuPlik', 'mnuMiara', 'mnuPomoc']) {
        await page.click(`#${menu}`);
        await audit(page, `the menu ${menu}`);
        await page.keyboard.press('Escape');
      }
      await page.keyboard.press('F1');
      await page.locator('#frmAbout').waitFor();
      await audit(page, 'About');
      await page.click('#cmdSysInfo');
      await audit(page, 'the unavailable system tool');
      await page.click('#sysInfoOK');
      await page.click('#cmdOK');
      await page.click('#mnuPlik');
      await page.click('#mnuPlikWyj');
      await audit(page, 'the exit question');
      await page.click('#exitNo');

      await page.setViewportSize({ width: 360, height: 740 });
      await load(page);
      await audit(page, 'start at phone width');
      await typeAndCalculate(page, '2,5');
      await audit(page, 'a partial read at phone width');

      assert.deepEqual(found, []);
      assert.deepEqual(await page.evaluate(() => window.violations), [], 'the audit runs under the page\'s policy');
      await context.close();
    } finally {
      await copy.close();
      await rm(folder, { recursive: true, force: true });
    }
  });
});

describe('the security policy', () => {
  test('the page works under its policy, and an injected inline script does not run', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(() => {
      window.violations = [];
      document.addEventListener('securitypolicyviolation', (event) => window.violations.push(event.effectiveDirective));
    });
    await page.goto(server.url);
    await page.waitForSelector('html[data-ready="true"]');
    const policy = await page.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    assert.equal(policy, "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; object-src 'none'; base-uri 'none'");
    assert.equal(await typeAndCalculate(page, '5'), '2.02752');
    await page.click('#Image5');
    await page.click('#mnuPomoc');
    await page.click('#mnuPomocO');
    await page.locator('#picIcon').evaluate((img) => img.decode());
    await page.keyboard.press('Escape');
    await kept(page);
    assert.deepEqual(await page.evaluate(() => window.violations), [], 'nothing of the page is refused');

    await page.evaluate(() => {
      const script = document.createElement('script');
      script.textContent = 'window.injected = "script"';
      document.body.append(script);
      document.body.insertAdjacentHTML('beforeend', '<img src="pictures/mass.svg" onload="window.injected = \'handler\'">');
    });
    await page.waitForFunction(() => window.violations.length >= 2);
    assert.equal(await page.evaluate(() => window.injected), undefined);
    assert.deepEqual(await page.evaluate(() => window.violations), ['script-src-elem', 'script-src-attr']);
    await context.close();
  });

  test('a module out of memory says so on the page', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    // The module as it would be with no memory left to give.
    await page.addInitScript(() => {
      const starved = ({ module, instance }) => ({
        module,
        instance: { exports: { ...instance.exports, merotron_alloc: () => 0 } },
      });
      const streaming = WebAssembly.instantiateStreaming;
      const plain = WebAssembly.instantiate;
      WebAssembly.instantiateStreaming = async (...args) => starved(await streaming(...args));
      WebAssembly.instantiate = async (...args) => starved(await plain(...args));
    });
    await page.goto(server.url);
    await page.waitForSelector('html[data-ready="failed"]');
    assert.equal(await page.getByRole('alert').textContent(), 'Zabrakło pamięci i Merotron nie może działać dalej.');
    await context.close();
  });
});

// After the first visit the service worker has the version whole.
const kept = (page) =>
  page.evaluate(async () => {
    const { active } = await navigator.serviceWorker.ready;
    if (active.state !== 'activated')
      await new Promise((resolve) => active.addEventListener('statechange', () => active.state === 'activated' && resolve()));
  });

// A new build published into `folder`: each file changed, its digest in the
// service worker and in site.json with it, and so a new version.
async function publishNewVersion(folder, changes, version = 'next') {
  let worker = await readFile(join(folder, 'sw.js'), 'utf8');
  let manifest = await readFile(join(folder, 'site.json'), 'utf8');
  for (const [file, change] of Object.entries(changes)) {
    const path = join(folder, file);
    const before = await readFile(path);
    const after = Buffer.concat([before, Buffer.from(change)]);
    await writeFile(path, after);
    worker = worker.replace(sha256(before), sha256(after));
    manifest = manifest.replace(sha256(before), sha256(after));
  }
  await writeFile(join(folder, 'site.json'), manifest.replace(/"version": "[^"]*"/, `"version": "${version}"`));
  await writeFile(join(folder, 'sw.js'), worker.replace(/const version = '[^']*'/, `const version = '${version}'`));
}

describe('installed and offline', () => {
  test('after one visit the page opens and converts with no network', async () => {
    const { context, page } = await open({ locale: 'pl-PL' });
    await kept(page);
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.ok(manifest.icons.some((icon) => icon.sizes === '512x512'));
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('html[data-ready="true"]');
    assert.equal(await typeAndCalculate(page, '5'), '2,02752');
    assert.equal(await page.locator('#Image2 img').evaluate((img) => img.naturalWidth > 0), true, 'pictures kept');
    await context.close();
  });

  test('an open page keeps its version while a new one is published; the first reload of its last tab takes the new one whole', async () => {
    const folder = await mkdtemp(join(tmpdir(), 'merotron-site-'));
    await cp(site, folder, { recursive: true });
    const copy = await serve(folder);
    const text = (page, file) => page.evaluate(async (path) => (await fetch(path)).text(), file);
    const build = (page) =>
      page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue('--build').trim());
    try {
      const { context, page } = await open({}, copy.url);
      await kept(page);
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      const [oldCache] = await page.evaluate(() => caches.keys());
      const oldPicture = await readFile(join(folder, 'pictures/mass.svg'), 'utf8');
      const oldIcon = await readFile(join(folder, 'icons/merotron.svg'), 'utf8');

      await publishNewVersion(folder, {
        'merotron.css': '\n:root { --build: 2; }\n',
        'pictures/mass.svg': '\n<!-- build 2 -->\n',
        'icons/merotron.svg': '\n<!-- build 2 -->\n',
      });
      await page.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        const worker = registration.installing ?? registration.waiting;
        if (worker.state !== 'installed')
          await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state === 'installed' && resolve()));
      });
      // The open page fetches again: a picture, the About dialog's icon.
      copy.requests.length = 0;
      assert.equal(await text(page, 'pictures/mass.svg'), oldPicture);
      await page.click('#mnuPomoc');
      await page.click('#mnuPomocO');
      await page.locator('#picIcon').evaluate((img) => img.decode());
      assert.equal(await text(page, 'icons/merotron.svg'), oldIcon);
      assert.equal(await build(page), '', 'the style sheet it started with');
      assert.deepEqual(copy.requests, [], 'all from the version it started with');

      // While a second tab shows the old version, a reload keeps it too.
      const second = await context.newPage();
      await second.goto(copy.url);
      await second.waitForSelector('html[data-ready="true"]');
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.deepEqual([await build(page), await build(second)], ['', ''], 'both tabs keep the old version');
      await second.close();

      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await build(page), '2', 'the new style sheet');
      assert.equal(await text(page, 'pictures/mass.svg'), `${oldPicture}\n<!-- build 2 -->\n`);
      assert.equal(await text(page, 'icons/merotron.svg'), `${oldIcon}\n<!-- build 2 -->\n`);
      await kept(page);
      assert.deepEqual(await page.evaluate(() => caches.keys()), ['merotron-next'], `${oldCache} removed`);

      // A build published while the tab is open, and nothing told of it:
      // the one reload finds it, and shows it.
      await publishNewVersion(folder, { 'merotron.css': '\n:root { --build: 3; }\n' }, 'third');
      await page.reload();
      await page.waitForSelector('html[data-ready="true"]');
      assert.equal(await build(page), '3', 'the first reload shows the newest build');
      // Its worker takes over once the browser has it, and the older cache goes.
      await page.waitForFunction(async () => (await caches.keys()).join() === 'merotron-third');
      await context.close();
    } finally {
      await copy.close();
      await rm(folder, { recursive: true, force: true });
    }
  });

  test('a first visit downloads each file once, within 150 kB', async () => {
    const folder = await mkdtemp(join(tmpdir(), 'merotron-site-'));
    await cp(site, folder, { recursive: true });
    const copy = await serve(folder);
    try {
      const context = await browser.newContext();
      // What the browser itself reports: the page's requests and its service worker's.
      const finished = [];
      context.on('requestfinished', (request) => finished.push(request));
      const page = await context.newPage();
      await page.goto(copy.url);
      await page.waitForSelector('html[data-ready="true"]');
      await kept(page);
      // A file the browser has already is asked for again at most with no body back (304).
      const paths = copy.requests.filter((request) => request.bytes > 0).map((request) => request.path);
      assert.deepEqual(paths.filter((path, index) => paths.indexOf(path) !== index), [], 'no file twice');
      const bytes = copy.requests.reduce((sum, request) => sum + request.bytes, 0);
      console.log(paths.join(' '));
      console.log(
        `first visit: ${copy.requests.length} requests, ${paths.length} of them with a body,` +
          ` ${bytes} bytes of bodies (gzip where the host gzips)`,
      );
      // Chromium does not always report a request's sizes: those that do not
      // come within a second are left out of the sum.
      const unreported = new Promise((resolve) => setTimeout(() => resolve(null), 1000));
      const seen = await Promise.all(
        finished.map(async (request) => {
          const sizes = await Promise.race([request.sizes(), unreported]);
          const bytes = sizes ? sizes.responseBodySize + sizes.responseHeadersSize : 0;
          return { worker: request.serviceWorker() !== null, bytes, reported: sizes !== null };
        }),
      );
      const workers = seen.filter((entry) => entry.worker).length;
      const seenBytes = seen.reduce((sum, entry) => sum + entry.bytes, 0);
      const left = seen.filter((entry) => !entry.reported).length;
      console.log(
        `as the browser saw it: ${seen.length} requests, ${workers} of them the service worker's, ${seenBytes} bytes` +
          (left ? ` (${left} of them with no sizes reported)` : ''),
      );
      assert.ok(bytes <= 150_000, `${bytes} bytes`);
      await context.close();
    } finally {
      await copy.close();
      await rm(folder, { recursive: true, force: true });
    }
  });
});
