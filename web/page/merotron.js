// SPDX-License-Identifier: GPL-3.0-or-later
// The page: draws MainForm's state with native controls and forwards what
// the user does to it. Every result, filter decision, caption, visibility
// and selection comes from the module; the page only shows and forwards.
import { askExit, endProgram, renewBeforeClosing, showAbout } from './dialogs.js';
import { captionedButton, element, place, plainCaption } from './dom.js';
import { wireInputBox } from './input-box.js';
import { announce } from './live-region.js';
import { loadMerotron, ModuleOutOfMemory } from './loader.js';
import { buildMenuBar } from './menus.js';

const form = document.getElementById('Form1');

// Out of memory the module cannot go on: the window makes way for a notice.
addEventListener('error', (event) => {
  if (!(event.error instanceof ModuleOutOfMemory)) return;
  form.replaceChildren(
    element('p', { className: 'ended', role: 'alert' }, 'Zabrakło pamięci i Merotron nie może działać dalej.'),
    captionedButton('restart', 'Uruchom ponownie', () => location.reload()),
  );
  form.removeAttribute('aria-busy');
  document.documentElement.dataset.ready = 'failed';
});

const bridge = await loadMerotron(new URL('merotron.wasm', import.meta.url));
const design = bridge.design();

const controls = {};
let inputBox;
// The model revision of the input text that the box shows.
let shownText1 = -1;

// The separator of the browser's language, as the desktop takes the one of
// the user's regional settings.
function decimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

// ---- What the user does ----------------------------------------------------

// The caption names the new category; nothing else would say it.
function chooseMeasure(index) {
  bridge.chooseMeasure(index);
  announce(render().caption);
}

function calculate() {
  bridge.calculate();
  showResult();
}

// After a calculation: the result, read out to screen readers as well, and
// with it what was read of the input when only part of it was.
function showResult() {
  announce(render().announcement);
}

function menuAction(item, position) {
  if (item.name === 'mnuMiaraM') return () => chooseMeasure(position + 1);
  if (item.name === 'mnuPlikWyj') return () => askExit(design.exitQuestion, () => endProgram(form));
  return () => showAbout(design.about);
}

// ---- The window ------------------------------------------------------------

function buildPictures() {
  return design.pictures.map((picture, position) => {
    const button = element(
      'button',
      {
        id: `Image${position + 1}`,
        type: 'button',
        className: 'picture',
        title: picture.toolTip,
        tabIndex: -1,
        'aria-label': picture.toolTip,
      },
      element('img', { src: `pictures/${picture.art}.svg`, alt: '', width: 32, height: 32 }),
    );
    button.addEventListener('click', () => chooseMeasure(position + 1));
    return place(button, picture.box);
  });
}

// Each separator is a dark line over a light one.
function buildSeparators() {
  return design.separators.flatMap((y, row) =>
    ['dark', 'light'].map((shade, half) =>
      element('div', {
        id: `Line${2 * row + half + 1}`,
        className: `separator ${shade}`,
        style: { '--top': y },
        'aria-hidden': 'true',
      }),
    ),
  );
}

function buildList(side) {
  const name = side ? 'Combo2' : 'Combo1';
  const list = element('select', { id: name, 'aria-label': design.names[name] });
  list.addEventListener('change', () => {
    bridge.pickSystem(side, list.selectedIndex);
    render();
  });
  controls[name] = list;
  return place(list, design.listBox);
}

// While a modal dialog is open the browser rebuilds the page's accessible
// tree but keeps each list's popup, still under the list it replaced: Orca
// then takes the popup for something else and says nothing of the list's
// changes. The lists are made anew before a dialog closes.
renewBeforeClosing(() => {
  const old = [controls.Combo1, controls.Combo2];
  buildList(0);
  buildList(1);
  render();
  old[0].replaceWith(controls.Combo1);
  old[1].replaceWith(controls.Combo2);
});

// The eight slots of a side are one radio group: arrows move among the
// visible ones, and the group is one tab stop.
function buildSlots(side) {
  return design.slots[side].map((box, slot) => {
    const number = side * design.slotsPerSide + slot + 1;
    const radio = element('input', { type: 'radio', id: `Option${number}`, name: side ? 'Frame2' : 'Frame1' });
    radio.addEventListener('change', () => {
      bridge.pickSlot(number);
      render();
    });
    controls[radio.id] = radio;
    return place(element('label', { className: 'slot', htmlFor: radio.id }, radio, element('span')), box);
  });
}

function buildTextBox(name, properties = {}) {
  const box = element('input', {
    id: name,
    type: 'text',
    autocomplete: 'off',
    spellcheck: false,
    'aria-label': design.names[name],
    ...properties,
  });
  controls[name] = box;
  return place(box, design.textBox);
}

// The input box's hint, when a calculation read only part of the input: a
// line of text just after the box. It is no live region: the calculation's
// announcement says it once, with the result, and typing clears it without
// a word. Nor is it the box's description, which Orca reads out again
// whenever it changes under the focus, just after the result has said it.
function buildInputBox() {
  controls.Text1Hint = element('p', { id: 'Text1Hint', className: 'input-hint', hidden: true });
  // In the window's layout: under the panel, from the input box's left edge
  // across to the same margin on the right; its top is counted from the
  // frame's bottom edge.
  const [clientWidth, clientHeight] = design.client;
  const [frameLeft, frameTop, , frameHeight] = design.frames[0].box;
  const left = design.textBox[0];
  const belowFrame = clientHeight - frameTop - frameHeight;
  place(controls.Text1Hint, [left, belowFrame, clientWidth - 2 * (frameLeft + left), 0]);
  return [buildTextBox('Text1'), controls.Text1Hint];
}

function renderInputHint(hint) {
  if (controls.Text1Hint.textContent === hint) return;
  controls.Text1Hint.textContent = hint;
  controls.Text1Hint.hidden = !hint;
}

function buildFrame(side) {
  const frame = design.frames[side];
  const fieldset = element('fieldset', { id: side ? 'Frame2' : 'Frame1' }, element('legend', {}, frame.title));
  // Children in the desktop's focus order: list, slots, box on the source
  // side; box, list, slots on the target side.
  if (side === 0) fieldset.append(buildList(0), ...buildSlots(0), ...buildInputBox());
  else fieldset.append(buildTextBox('Text2'), buildList(1), ...buildSlots(1));
  return place(fieldset, frame.box);
}

function buildWindow() {
  const { bar, measureItems } = buildMenuBar(design.menus, menuAction, () =>
    controls.Combo1.disabled ? nextAfterList(0) : controls.Combo1,
  );
  measureItems.forEach((item, index) => (controls[`mnuMiaraM${index + 1}`] = item));
  controls.Command1 = place(captionedButton('Command1', design.button.caption, calculate), design.button.box);
  const [width, height] = design.client;
  // The style sheet's twip: the viewport's width shared out over the window's.
  document.documentElement.style.setProperty('--client-width', width);
  const client = element(
    'div',
    { className: 'client', style: { '--width': width, '--height': height } },
    ...buildSeparators(),
    ...buildPictures(),
    buildFrame(0),
    buildFrame(1),
    controls.Command1,
  );
  // The page's heading names the program; the window's caption shows it.
  const heading = element('h1', { className: 'visually-hidden' }, design.about.title);
  form.replaceChildren(heading, bar, client);
  // In the window's layout the hint stands under the panel, which grows by
  // as much as the line takes.
  new ResizeObserver(() => client.style.setProperty('--hint-room', `${controls.Text1Hint.offsetHeight}px`)).observe(
    controls.Text1Hint,
  );
  controls.Text2.readOnly = true;
  inputBox = wireInputBox(controls.Text1, bridge, design.input, {
    changed: () => {
      // The box already shows the text: it is not set again from the model.
      const state = bridge.state({ inputShown: true });
      shownText1 = state.text1Revision;
      render(state);
    },
    entered: showResult,
    refused: () => announce(design.input.tooLong),
  });
}

// ---- Rendering -------------------------------------------------------------

// The control that Tab reaches after a side's list: its selected slot, or
// the next box or button when no slot is selected.
function nextAfterList(side) {
  const radios = design.slots[side].map((_, slot) => controls[`Option${side * design.slotsPerSide + slot + 1}`]);
  return radios.find((radio) => radio.checked && radio.checkVisibility()) ?? (side ? controls.Command1 : controls.Text1);
}

// A list with no entries (temperature has no systems) is shown unavailable,
// under its own name. Focus in it moves on, as the desktop toolkit moves it
// from a control that is turned off: what this returns moves it, once the
// slots are drawn.
// The entries change in place: a screen reader follows the list's chosen
// entry, and loses the list when that entry is taken away.
function renderList(list, model, side) {
  const { options } = list;
  model.entries.forEach((entry, index) => {
    if (index >= options.length) list.add(new Option(entry));
    else if (options[index].text !== entry) options[index].text = entry;
  });
  while (options.length > model.entries.length) options[options.length - 1].remove();
  list.selectedIndex = model.position;
  const empty = model.entries.length === 0;
  if (list.disabled === empty) return;
  const focused = document.activeElement === list;
  list.disabled = empty;
  if (empty && focused) return () => nextAfterList(side).focus();
}

// Returns the state it drew, for callers that need more of it.
function render(state = bridge.state()) {
  document.title = state.caption;
  state.checked.forEach((checked, index) =>
    controls[`mnuMiaraM${index + 1}`].setAttribute('aria-checked', String(checked)),
  );
  const focusNext = [renderList(controls.Combo1, state.lists[0], 0), renderList(controls.Combo2, state.lists[1], 1)];
  state.options.forEach((option, index) => {
    const radio = controls[`Option${index + 1}`];
    radio.nextElementSibling.textContent = option.caption;
    radio.checked = option.selected;
    radio.disabled = !option.enabled;
    radio.parentElement.hidden = !option.visible;
  });
  // After the slots are drawn: the next control may be one of them.
  focusNext.find(Boolean)?.();
  if (state.text1Revision !== shownText1) {
    inputBox.show(state.text1);
    shownText1 = state.text1Revision;
  }
  controls.Text2.value = state.text2;
  renderInputHint(state.inputHint);
  return state;
}

// ---- Fitting the captions ----------------------------------------------------

// Below the design's width for it the controls flow in one column: the
// style sheet lays the page out by the root's data-layout.
const wide = matchMedia(`(min-width: ${design.phoneLayoutBelow}px)`);
function applyLayout() {
  document.documentElement.dataset.layout = wide.matches ? 'window' : 'phone';
}

// The font, in twips, at which every caption a slot can show fits it and the
// button's caption fits the button: the desktop window scales for the same
// reason. At phone width the controls grow with their text instead.
function fitFont() {
  if (!wide.matches) return;
  const probe = element('span', { className: 'probe' });
  form.querySelector('.client').append(probe);
  const widthOf = (text) => {
    probe.textContent = text;
    return probe.getBoundingClientRect().width;
  };
  // The probe's font is 150 twips, whatever the window's font is now.
  const twip = parseFloat(getComputedStyle(probe).fontSize) / 150;
  const slot = controls.Option1.parentElement;
  const radio = controls.Option1.getBoundingClientRect().width + parseFloat(getComputedStyle(slot).columnGap) + 2;
  let scale = 1;
  design.slots.forEach((boxes) =>
    boxes.forEach((box, index) => {
      for (const caption of design.slotCaptions[index])
        scale = Math.min(scale, (box[2] * twip - radio) / widthOf(caption));
    }),
  );
  scale = Math.min(scale, (design.button.box[2] * twip - 8) / widthOf(plainCaption(design.button.caption)));
  probe.remove();
  form.style.setProperty('--font', String(Math.floor(150 * scale)));
}

// ---- Start-up --------------------------------------------------------------

applyLayout();
buildWindow();
fitFont();
const relayout = () => {
  applyLayout();
  fitFont();
};
wide.addEventListener('change', relayout);
addEventListener('resize', relayout);
bridge.load(decimalSeparator());
render();
controls.Combo1.focus();
form.removeAttribute('aria-busy');
document.documentElement.dataset.ready = 'true';
performance.mark('interactive');

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
