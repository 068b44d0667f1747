// SPDX-License-Identifier: GPL-3.0-or-later
// The bridge under node: what the page sends in reaches MainForm, and what
// comes back out is MainForm's state. Each test loads a fresh module.
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { test } from 'node:test';

const site = process.env.MEROTRON_SITE;
assert.ok(site, 'MEROTRON_SITE names the built page folder');
const { loadMerotron } = await import(new URL('../page/loader.js', import.meta.url));
const wasm = await readFile(join(site, 'merotron.wasm'));

async function loaded(separator = ',') {
  const bridge = await loadMerotron(wasm);
  bridge.load(separator);
  return bridge;
}

const selectedOption = (state, side) =>
  state.options.findIndex((option, index) => option.selected && (index < 8) === (side === 0)) + 1;

test('the window loads set up for mass', async () => {
  const state = (await loaded()).state();
  assert.equal(state.caption, 'Merotron - masa');
  assert.deepEqual(
    state.checked,
    state.checked.map((_, index) => index === 0),
  );
  assert.equal(state.lists[0].entries[state.lists[0].position], 'polskie');
  assert.equal(state.lists[1].entries[state.lists[1].position], 'metryczne');
  assert.equal(state.options[selectedOption(state, 0) - 1].caption, 'funty');
  assert.equal(state.options[selectedOption(state, 1) - 1].caption, 'kilogramy');
  assert.equal(state.text1, '');
  assert.equal(state.text2, '');
});

test('a typed number converts with the separator the page gives', async () => {
  for (const [separator, expected] of [
    [',', '2,02752'],
    ['.', '2.02752'],
  ]) {
    const bridge = await loaded(separator);
    assert.equal(bridge.setInput(bridge.type('5')), 'taken');
    assert.equal(bridge.type('\r'), '', 'Enter inserts nothing');
    assert.equal(bridge.state().text2, expected, `separator ${separator}`);
  }
});

test('the key filter decides what typing inserts', async () => {
  const bridge = await loaded();
  const cases = [
    ['digits, capital E, full stop and comma pass', '0123456789E.,', '0123456789E.,'],
    ['small e, signs, space and letters are dropped', '1e-2+ a3', '123'],
    ['characters beyond ASCII are dropped', 'ą5€x𝟙', '5'],
    ['Backspace passes', '\b', '\b'],
  ];
  for (const [name, typed, kept] of cases) assert.equal(bridge.type(typed), kept, name);
  assert.equal(bridge.state().text2, '', 'nothing typed but Enter calculates');
});

test('an edit of the input empties the result; a paste is read as it stands', async () => {
  const bridge = await loaded('.');
  bridge.setInput('-3');
  bridge.calculate();
  assert.equal(bridge.state().text2, '-1.216512');
  bridge.setInput('-');
  assert.equal(bridge.state().text2, '');
});

test('a calculation that reads only part of the input says what it read; an edit clears it', async () => {
  // The result is the one for what was read: 1 funt is 0,405504 kg.
  const cases = [
    ['a decimal comma, typed', { typed: '2,5' }, '0,811008', 'Odczytano: 2 (separatorem dziesiętnym jest kropka)'],
    ['a letter after the number', { pasted: '1.5E3x' }, '608,256', 'Odczytano: 1.5E3'],
    ['a small e, pasted, is read whole', { pasted: '1e5' }, '40550,4', ''],
    ['an empty box is 0', { typed: '' }, '0', ''],
    ['a typographic minus', { pasted: '\u221240' }, '0', 'Nie odczytano liczby, przyjęto 0 (minusem jest tylko znak „-”)'],
    ['a pasted hyphen-minus is read whole', { pasted: '-40' }, '-16,22016', ''],
  ];
  for (const [name, { typed, pasted }, result, hint] of cases) {
    const bridge = await loaded();
    bridge.setInput(pasted ?? bridge.type(typed));
    bridge.type('\r');
    const state = bridge.state();
    assert.deepEqual([state.text2, state.inputHint], [result, hint], name);
  }

  const bridge = await loaded();
  bridge.setInput('2,5');
  bridge.type('\r');
  assert.notEqual(bridge.state().inputHint, '');
  bridge.setInput('2,');
  assert.equal(bridge.state().inputHint, '', 'an edit clears the hint');
});

test('menu choices, list picks and slot picks reach the category', async () => {
  const bridge = await loaded('.');
  bridge.chooseMeasure(5);
  let state = bridge.state();
  assert.equal(state.caption, 'Merotron - temperatura');
  assert.deepEqual(state.checked, state.checked.map((_, index) => index === 4));
  assert.deepEqual(state.lists, [
    { entries: [], position: -1 },
    { entries: [], position: -1 },
  ]);
  // Temperature hides and disables the slots beyond its scales: the user
  // cannot pick them.
  const hidden = state.options.findIndex(
    (option, index) => index < state.options.length / 2 && !option.visible && !option.enabled,
  );
  assert.notEqual(hidden, -1, 'temperature hides a source slot');
  assert.equal(bridge.pickSlot(hidden + 1), false);
  assert.equal(bridge.pickSlot(0), false, 'no such slot');
  assert.equal(bridge.pickSlot(state.options.length + 1), false, 'no such slot');
  assert.equal(selectedOption(bridge.state(), 0), 1);
  assert.equal(bridge.pickSlot(11), true);
  bridge.setInput('100');
  bridge.calculate();
  assert.equal(bridge.state().text2, '212');

  bridge.chooseMeasure(1);
  bridge.pickSystem(0, 0);
  state = bridge.state();
  assert.equal(state.lists[0].entries[0], 'angielskie');
  assert.equal(state.lists[0].position, 0);
  assert.notEqual(state.options[0].caption, 'Option1');
});

test('edits of the input reach the model as edits, within the bound', async () => {
  const bridge = await loaded('.');
  assert.equal(bridge.setInput('1234'), 'taken');
  assert.equal(bridge.editInput(1, 3, '.5'), 'taken');
  assert.equal(bridge.state().text1, '1.54');
  assert.equal(bridge.editInput(4, 4, 'E2'), 'taken');
  bridge.calculate();
  assert.equal(bridge.state().text2, '62.447616');
  // A pair is one character: an edit that would cut one takes it whole.
  bridge.setInput('a\u{1F600}b');
  assert.equal(bridge.editInput(2, 3, ''), 'taken');
  assert.equal(bridge.state().text1, 'ab');

  const bound = bridge.design().input.maxLength;
  assert.equal(bound, 32767);
  assert.equal(bridge.setInput('7'.repeat(bound)), 'taken');
  const revision = bridge.state().text1Revision;
  assert.equal(bridge.editInput(bound, bound, '7'), 'too long', 'one more than the bound');
  assert.equal(bridge.setInput('7'.repeat(bound + 1)), 'too long');
  assert.equal(bridge.editInput(0, 1, '8'), 'taken', 'a replacement of the same length');
  assert.equal(bridge.state().text1Revision, revision + 1, 'the refused edits changed nothing');
  const shown = bridge.state({ inputShown: true });
  assert.equal('text1' in shown, false, 'the page that shows the input does not get it back');
  assert.equal(shown.text1Revision, revision + 1);

  // The decision on lengths alone, for text the page does not hand over.
  const cases = [
    ['exactly the bound into an empty box', [0, 0, bound], true],
    ['one more', [0, 0, bound + 1], false],
    ['a replacement in a full box', [bound, 5, 5], true],
    ['100 MiB replacing all', [10, 10, 100 * 2 ** 20], false],
  ];
  for (const [name, lengths, fits] of cases) assert.equal(bridge.insertionFits(...lengths), fits, name);
});

// Every entry point reads its bytes as strict UTF-8: a sequence that is not
// UTF-8 is no character at all, changes nothing, and says so.
test('bytes that are not UTF-8 change nothing and are reported', async () => {
  const sequences = [
    ['overlong digit 1 (C0 B1)', [0xc0, 0xb1]],
    ['overlong carriage return (C0 8D)', [0xc0, 0x8d]],
    ['overlong in three bytes (E0 80 B1)', [0xe0, 0x80, 0xb1]],
    ['an encoded surrogate (ED A0 80)', [0xed, 0xa0, 0x80]],
    ['a truncated sequence (E2 82)', [0xe2, 0x82]],
    ['a stray continuation byte (80)', [0x80]],
    ['a byte no UTF-8 has (FF)', [0xff]],
    ['beyond U+10FFFF (F4 90 80 80)', [0xf4, 0x90, 0x80, 0x80]],
  ];
  for (const [name, bytes] of sequences) {
    const bridge = await loaded();
    bridge.setInput('5');
    const before = bridge.state();
    const text = new Uint8Array([0x31, ...bytes, 0x32]);
    assert.equal(bridge.type(text), null, `${name}: typed`);
    assert.equal(bridge.setInput(text), 'invalid', `${name}: set`);
    assert.equal(bridge.editInput(1, 1, text), 'invalid', `${name}: edited`);
    assert.equal(bridge.load(text), 'invalid', `${name}: as the separator`);
    assert.deepEqual(bridge.state(), before, `${name}: nothing changed, nothing calculated`);
  }
  // The same characters, well formed, are taken.
  const bridge = await loaded();
  assert.equal(bridge.type(new Uint8Array([0x31, 0x0d])), '1', 'a real carriage return calculates');
  assert.equal(bridge.state().text2, '0');
  assert.equal(bridge.setInput(new Uint8Array([0x31, 0xf4, 0x8f, 0xbf, 0xbf])), 'taken', 'U+10FFFF itself');
});

test('texts of any kind come back unchanged', async () => {
  const bridge = await loaded();
  const pasted = 'za "cudzysłów" \\ tab\t, nowa\nlinia i łódź ✓';
  bridge.setInput(pasted);
  assert.equal(bridge.state().text1, pasted);
});

test('the design is the desktop window\'s', async () => {
  const design = (await loaded()).design();
  assert.deepEqual(design.client, [4944, 4176]);
  assert.deepEqual(
    design.frames.map((frame) => frame.title),
    ['Z:', 'Na:'],
  );
  assert.equal(design.slots[0].length, 8);
  assert.equal(design.slotsPerSide, design.slots[0].length);
  assert.deepEqual(design.slots[1][7], [120, 960 + 240 * 7, 1692, 252]);
  assert.equal(design.button.caption, 'Ob&liczenia');
  assert.deepEqual(
    design.pictures.map((picture) => picture.toolTip),
    ['Miary masy', 'Miary długości', 'Miary powierzchni', 'Miary objętości', 'Miary temperatury'],
  );
  const menus = design.menus.map(({ menu, items }) => [
    menu.caption,
    items.map((item) => `${item.caption} ${item.shortcut}`.trim()),
  ]);
  assert.deepEqual(menus, [
    ['&Plik', ['&Wyjście']],
    ['&Miara', ['M&asa Ctrl+M', '&Długość Ctrl+D', 'Po&wierzchnia Ctrl+P', 'O&bjętość Ctrl+O', '&Temperatura Ctrl+T']],
    ['P&omoc', ['O programie F1']],
  ]);
  assert.equal(design.about.caption, 'O Merotron');
  assert.match(design.about.version, /^Wersja \d+\.\d+\.\d+$/);
  assert.equal(design.about.credits.split('\r\n').length, 5);
  assert.equal(design.about.notice.split('\r\n').length, 3);
  assert.equal(design.about.sysInfoUnavailable, 'System Information Is Unavailable At This Time');
  assert.deepEqual([design.about.ok, design.about.sysInfo], ['OK', '&System Info...']);
  assert.equal(design.exitQuestion.text, 'Wyjść?');
});
