// SPDX-License-Identifier: GPL-3.0-or-later
// The page: draws MainForm's state with native controls and forwards what
// the user does to it. Every result, filter decision, caption, visibility
// and selection comes from the module; this file only shows and forwards.
import { loadMerotron } from './loader.js';

const bridge = await loadMerotron(new URL('merotron.wasm', import.meta.url));
const design = bridge.design();

// The separator of the browser's language, as the desktop takes the one of
// the user's regional settings.
function decimalSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

function element(tag, properties = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(properties)) {
    if (name === 'dataset') Object.assign(node.dataset, value);
    else if (name in node && !name.startsWith('aria')) node[name] = value;
    else node.setAttribute(name, value);
  }
  node.append(...children);
  return node;
}

// "&" marks the accelerator letter: shown underlined, reached with Alt.
const acceleratorOf = (caption) => /&(.)/.exec(caption)?.[1].toLowerCase() ?? '';
const plainCaption = (caption) => caption.replace(/&(.)/, '$1');
function captionNodes(caption) {
  const match = /^(.*?)&(.)(.*)$/.exec(caption);
  if (!match) return [caption];
  return [match[1], element('u', {}, match[2]), match[3]];
}

// Design boxes are twips (left, top, width, height); the style sheet turns
// them into lengths, and drops them at phone width.
function place(node, [left, top, width, height]) {
  node.classList.add('placed');
  node.style.setProperty('--left', left);
  node.style.setProperty('--top', top);
  node.style.setProperty('--width', width);
  node.style.setProperty('--height', height);
  return node;
}

const form = document.getElementById('Form1');
const status = document.getElementById('status');
const controls = {};
let shownText1 = -1;

// ---- Menus ---------------------------------------------------------------

const actions = new Map();
const shortcuts = [];

function closeMenus() {
  for (const button of form.querySelectorAll('[aria-haspopup="menu"][aria-expanded="true"]')) {
    button.setAttribute('aria-expanded', 'false');
    button.nextElementSibling.hidden = true;
  }
}

let focusBeforeMenu = null;

function openMenu(button, focusItem) {
  const wasOpen = form.querySelector('[aria-haspopup="menu"][aria-expanded="true"]');
  if (!wasOpen && document.activeElement && !document.activeElement.closest('.menubar'))
    focusBeforeMenu = document.activeElement;
  closeMenus();
  button.setAttribute('aria-expanded', 'true');
  const list = button.nextElementSibling;
  list.hidden = false;
  const items = [...list.querySelectorAll('[role^="menuitem"]')];
  (focusItem === 'last' ? items.at(-1) : items[0]).focus();
}

function leaveMenus() {
  closeMenus();
  const target = focusBeforeMenu?.isConnected ? focusBeforeMenu : controls.Combo1;
  focusBeforeMenu = null;
  target.focus();
}

function activate(item) {
  leaveMenus();
  actions.get(item)();
}

function menuKeys(event, button) {
  const list = button.nextElementSibling;
  const items = [...list.querySelectorAll('[role^="menuitem"]')];
  const tops = [...form.querySelectorAll('.menubar > li > button')];
  const here = items.indexOf(document.activeElement);
  const top = tops.indexOf(button);
  const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
  const across = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
  if (move) items[(here + move + items.length) % items.length].focus();
  else if (across) openMenu(tops[(top + across + tops.length) % tops.length]);
  else if (event.key === 'Home') items[0].focus();
  else if (event.key === 'End') items.at(-1).focus();
  else if (event.key === 'Escape') {
    closeMenus();
    button.focus();
  } else if (event.key === 'Tab') return leaveMenus();
  else {
    const item = items.find((candidate) => candidate.dataset.accelerator === event.key.toLowerCase());
    if (!item || event.ctrlKey || event.altKey || event.metaKey) return;
    activate(item);
  }
  event.preventDefault();
}

function buildMenus() {
  const bar = element('ul', { role: 'menubar', className: 'menubar', 'aria-label': 'Menu' });
  for (const { menu, items } of design.menus) {
    const top = element('button', {
      id: menu.name,
      type: 'button',
      role: 'menuitem',
      tabIndex: -1,
      dataset: { accelerator: acceleratorOf(menu.caption) },
      'aria-keyshortcuts': `Alt+${acceleratorOf(menu.caption).toUpperCase()}`,
      'aria-haspopup': 'menu',
      'aria-expanded': 'false',
    }, ...captionNodes(menu.caption));
    const list = element('ul', { role: 'menu', hidden: true, 'aria-label': plainCaption(menu.caption) });
    items.forEach((design, position) => {
      const measure = design.name === 'mnuMiaraM' ? position + 1 : 0;
      const item = element('button', {
        id: measure ? `${design.name}${measure}` : design.name,
        type: 'button',
        role: measure ? 'menuitemcheckbox' : 'menuitem',
        tabIndex: -1,
        dataset: { accelerator: acceleratorOf(design.caption) },
      }, element('span', { className: 'caption' }, ...captionNodes(design.caption)),
      element('span', { className: 'shortcut' }, design.shortcut));
      if (design.shortcut) item.setAttribute('aria-keyshortcuts', design.shortcut.replace('Ctrl', 'Control'));
      const action = measure ? () => chooseMeasure(measure) : design.name === 'mnuPlikWyj' ? askExit : showAbout;
      actions.set(item, action);
      if (design.shortcut) shortcuts.push({ ...parseShortcut(design.shortcut), action });
      item.addEventListener('click', () => activate(item));
      if (measure) controls[`mnuMiaraM${measure}`] = item;
      list.append(element('li', { role: 'none' }, item));
    });
    top.addEventListener('click', () => (top.getAttribute('aria-expanded') === 'true' ? leaveMenus() : openMenu(top)));
    top.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        openMenu(top);
      }
    });
    list.addEventListener('keydown', (event) => menuKeys(event, top));
    bar.append(element('li', { role: 'none' }, top, list));
  }
  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.menubar')) closeMenus();
  });
  return bar;
}

function parseShortcut(text) {
  const parts = text.split('+');
  return { ctrl: parts.includes('Ctrl'), key: parts.at(-1) };
}

// Shortcuts work from anywhere in the window, and not while a dialog is
// open. A key the browser keeps for itself (Ctrl+T) never arrives here.
// The button or top menu whose accelerator letter the key is, within `scope`.
function acceleratorTarget(scope, event) {
  const letter = event.code.startsWith('Key') ? event.code.slice(3).toLowerCase() : event.key.toLowerCase();
  return [...scope.querySelectorAll('button[data-accelerator]')].find(
    (button) => button.dataset.accelerator === letter && button.closest('[role="menu"]') === null && button.checkVisibility(),
  );
}

document.addEventListener('keydown', (event) => {
  const openDialog = document.querySelector('dialog[open]');
  // Alt plus an accelerator letter: a top menu opens, a button is pressed.
  if (event.altKey && !event.ctrlKey && !event.metaKey) {
    const target = acceleratorTarget(openDialog ?? form, event);
    if (!target) return;
    event.preventDefault();
    if (target.getAttribute('aria-haspopup') === 'menu') openMenu(target);
    else target.click();
    return;
  }
  if (openDialog) return;
  if (event.key === 'F10' && !event.ctrlKey && !event.altKey) {
    event.preventDefault();
    return openMenu(form.querySelector('.menubar > li > button'));
  }
  const letter = event.code.startsWith('Key') ? event.code.slice(3) : event.key;
  const match = shortcuts.find(
    ({ ctrl, key }) => ctrl === event.ctrlKey && !event.altKey && !event.metaKey && !event.shiftKey &&
      (key === event.key || key === event.key.toUpperCase() || (ctrl && key === letter)),
  );
  if (!match) return;
  event.preventDefault();
  closeMenus();
  match.action();
}, true);

// ---- The window ----------------------------------------------------------

function chooseMeasure(index) {
  bridge.chooseMeasure(index);
  render();
}

function calculate() {
  bridge.calculate();
  render();
  announceResult();
}

function announceResult() {
  const { text2 } = bridge.state();
  status.textContent = text2 ? `${design.names.Text2}: ${text2}` : '';
}

function buildPictures() {
  return design.pictures.map((picture, position) => {
    const button = element('button', {
      id: `Image${position + 1}`,
      type: 'button',
      className: 'picture',
      title: picture.toolTip,
      tabIndex: -1,
      'aria-label': picture.toolTip,
    }, element('img', { src: `pictures/${picture.art}.svg`, alt: '', width: 32, height: 32 }));
    button.addEventListener('click', () => chooseMeasure(position + 1));
    return place(button, picture.box);
  });
}

function buildSeparators() {
  return design.separators.flatMap((y, row) =>
    [0, 1].map((half) =>
      element('div', {
        id: `Line${2 * row + half + 1}`,
        className: half ? 'separator light' : 'separator dark',
        style: `--top: ${y}`,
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

function buildSlots(side) {
  return design.slots[side].map((box, slot) => {
    const number = side * 8 + slot + 1;
    const radio = element('input', { type: 'radio', id: `Option${number}`, name: side ? 'Frame2' : 'Frame1' });
    const caption = element('span');
    radio.addEventListener('change', () => {
      bridge.pickSlot(number);
      render();
    });
    controls[`Option${number}`] = radio;
    return place(element('label', { className: 'slot', htmlFor: radio.id }, radio, caption), box);
  });
}

function buildTextBox(name) {
  const box = element('input', {
    id: name,
    type: 'text',
    autocomplete: 'off',
    spellcheck: false,
    'aria-label': design.names[name],
  });
  controls[name] = box;
  return place(box, design.textBox);
}

function buildFrame(side) {
  const frame = design.frames[side];
  const fieldset = element('fieldset', { id: side ? 'Frame2' : 'Frame1' }, element('legend', {}, frame.title));
  // Children in the desktop's focus order: list, slots, box on the source
  // side; box, list, slots on the target side.
  if (side === 0) fieldset.append(buildList(0), ...buildSlots(0), buildTextBox('Text1'));
  else fieldset.append(buildTextBox('Text2'), buildList(1), ...buildSlots(1));
  return place(fieldset, frame.box);
}

function buildButton() {
  const button = element('button', {
    id: 'Command1',
    type: 'button',
    dataset: { accelerator: acceleratorOf(design.button.caption) },
    'aria-keyshortcuts': `Alt+${acceleratorOf(design.button.caption).toUpperCase()}`,
  }, ...captionNodes(design.button.caption));
  button.addEventListener('click', calculate);
  controls.Command1 = button;
  return place(button, design.button.box);
}

// ---- The input box: every typed character goes through the key filter ----

function insertTyped(box, typed, start, end) {
  const kept = bridge.type(typed);
  if (kept) box.setRangeText(kept, start, end, 'end');
  forwardInput(box);
  return kept;
}

function forwardInput(box) {
  bridge.setInput(box.value);
  // The box already shows the text: it is not set again from the model.
  shownText1 = bridge.state().text1Revision;
  render();
}

function wireInput(box) {
  box.inputMode = 'text';
  box.enterKeyHint = 'go';
  box.setAttribute('autocapitalize', 'off');
  box.setAttribute('autocorrect', 'off');
  box.addEventListener('keydown', (event) => {
    if (event.isComposing || event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      bridge.type('\r');
      render();
      announceResult();
    } else if (event.key === 'Backspace' && !bridge.type('\b')) {
      event.preventDefault();
    }
  });
  box.addEventListener('beforeinput', (event) => {
    // Typing (a key, a phone keyboard's word, a correction) is filtered;
    // pasting and dropping are not, as on the desktop.
    if (event.inputType !== 'insertText' && event.inputType !== 'insertReplacementText') return;
    const typed = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    if (bridge.type(typed) === typed) return;
    event.preventDefault();
    insertTyped(box, typed, box.selectionStart, box.selectionEnd);
  });
  // A composition (phone keyboards, input methods) cannot be cancelled while
  // it runs: when it ends, the box returns to what it held before and only
  // what the key filter lets through is inserted.
  let before = null;
  box.addEventListener('compositionstart', () => {
    before = { value: box.value, start: box.selectionStart, end: box.selectionEnd };
  });
  box.addEventListener('compositionend', (event) => {
    if (!before) return;
    const { value, start, end } = before;
    before = null;
    box.value = value;
    insertTyped(box, event.data ?? '', start, end);
  });
  box.addEventListener('input', (event) => {
    if (event.isComposing || before) return;
    forwardInput(box);
  });
}

// ---- Dialogs -------------------------------------------------------------

function dialog(id, label, ...children) {
  const node = element('dialog', { id, 'aria-label': label }, ...children);
  document.body.append(node);
  return node;
}

function dialogButton(id, caption, onClick) {
  const accelerator = acceleratorOf(caption);
  const button = element('button', { id, type: 'button', dataset: { accelerator } }, ...captionNodes(caption));
  if (accelerator) button.setAttribute('aria-keyshortcuts', `Alt+${accelerator.toUpperCase()}`);
  button.addEventListener('click', onClick);
  return button;
}

const lines = (text) => text.replaceAll('\r\n', '\n');

// A closed dialog gives the focus back to the control that had it.
function returnFocusOnClose(node) {
  const focusBefore = document.activeElement;
  node.addEventListener('close', () => focusBefore?.focus?.(), { once: true });
}

let aboutDialog;
function showAbout() {
  const { about } = design;
  if (!aboutDialog) {
    const message = dialog('sysInfoMessage', about.sysInfoUnavailable,
      element('p', {}, about.sysInfoUnavailable),
      dialogButton('sysInfoOK', 'OK', () => message.close()));
    message.setAttribute('role', 'alertdialog');
    aboutDialog = dialog('frmAbout', about.caption,
      element('h2', { className: 'dialog-caption' }, about.caption),
      element('img', { id: 'picIcon', src: 'icons/merotron.svg', alt: '', width: 32, height: 32 }),
      element('p', { id: 'lblTitle' }, about.title),
      element('p', { id: 'lblVersion' }, about.version),
      element('p', { id: 'lblDescription' }, lines(about.credits)),
      element('div', { id: 'Line1', className: 'etched', 'aria-hidden': 'true' }),
      element('p', { id: 'lblDisclaimer' }, lines(about.notice)),
      element('p', { id: 'keysHelp' },
        'W przeglądarce niektóre skróty należą do niej samej: Ctrl+T otwiera nową kartę. ' +
        'Miarę wybierzesz wtedy z menu „Miara” albo klikając jej obrazek.'),
      element('div', { className: 'buttons' },
        dialogButton('cmdOK', 'OK', () => aboutDialog.close()),
        // The page starts no program: the tool is always unavailable.
        dialogButton('cmdSysInfo', '&System Info...', () => message.showModal())));
  }
  returnFocusOnClose(aboutDialog);
  aboutDialog.showModal();
  aboutDialog.querySelector('#cmdOK').focus();
}

let exitDialog;
function askExit() {
  const { exitQuestion } = design;
  if (!exitDialog) {
    const answerNo = () => exitDialog.close();
    exitDialog = dialog('exitQuestion', exitQuestion.title,
      element('h2', { className: 'dialog-caption' }, exitQuestion.title),
      element('p', { className: 'question' }, exitQuestion.text),
      element('div', { className: 'buttons' },
        dialogButton('exitYes', exitQuestion.yes, () => {
          exitDialog.close();
          endProgram();
        }),
        dialogButton('exitNo', exitQuestion.no, answerNo)));
    exitDialog.setAttribute('role', 'alertdialog');
    exitDialog.setAttribute('aria-describedby', 'exitQuestionText');
    exitDialog.querySelector('.question').id = 'exitQuestionText';
    // Only an answer ends the question, as on the desktop.
    exitDialog.addEventListener('cancel', (event) => event.preventDefault());
    // T and N answer, as Alt+T and Alt+N do.
    exitDialog.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.metaKey) return;
      const button = acceleratorTarget(exitDialog, event);
      if (!button) return;
      event.preventDefault();
      button.click();
    });
  }
  returnFocusOnClose(exitDialog);
  exitDialog.showModal();
  exitDialog.querySelector('#exitYes').focus();
}

// A page can close only a window that a script opened (or an installed
// app's); elsewhere the program ends by leaving its window empty.
function endProgram() {
  window.close();
  setTimeout(() => {
    form.replaceChildren(
      element('p', { className: 'ended' }, 'Merotron zakończył pracę. Kartę można zamknąć.'),
      dialogButton('restart', 'Uruchom ponownie', () => location.reload()),
    );
    document.title = 'Merotron';
  }, 100);
}

// ---- Rendering -----------------------------------------------------------

function renderList(list, model) {
  const shown = [...list.options].map((option) => option.text);
  if (shown.join('\n') !== model.entries.join('\n') || shown.length !== model.entries.length)
    list.replaceChildren(...model.entries.map((entry) => new Option(entry)));
  list.selectedIndex = model.position;
}

function render() {
  const state = bridge.state();
  document.title = state.caption;
  state.checked.forEach((checked, index) =>
    controls[`mnuMiaraM${index + 1}`].setAttribute('aria-checked', String(checked)));
  renderList(controls.Combo1, state.lists[0]);
  renderList(controls.Combo2, state.lists[1]);
  state.options.forEach((option, index) => {
    const radio = controls[`Option${index + 1}`];
    radio.nextElementSibling.textContent = option.caption;
    radio.checked = option.selected;
    radio.disabled = !option.enabled;
    radio.parentElement.hidden = !option.visible;
  });
  if (state.text1Revision !== shownText1) {
    controls.Text1.value = state.text1;
    shownText1 = state.text1Revision;
  }
  controls.Text2.value = state.text2;
}

// ---- Fitting the captions -------------------------------------------------

// The font, in twips, at which every caption a slot can show fits it, and
// the button's caption fits the button: the desktop window scales for the
// same reason. At phone width the controls grow with their text instead.
function fitFont() {
  const probe = element('span', { className: 'probe' });
  form.querySelector('.client').append(probe);
  const widthOf = (text) => {
    probe.textContent = text;
    return probe.getBoundingClientRect().width;
  };
  const twip = controls.Command1.getBoundingClientRect().width / design.button.box[2];
  const radio = controls.Option1.getBoundingClientRect().width;
  const slotPadding = radio + parseFloat(getComputedStyle(controls.Option1.parentElement).columnGap || 0) + 2;
  let scale = 1;
  design.slots.forEach((boxes, side) =>
    boxes.forEach((box, slot) => {
      for (const caption of design.slotCaptions[slot])
        scale = Math.min(scale, (box[2] * twip - slotPadding) / widthOf(caption));
    }),
  );
  scale = Math.min(scale, (design.button.box[2] * twip - 8) / widthOf(plainCaption(design.button.caption)));
  probe.remove();
  form.style.setProperty('--font', String(Math.floor(150 * scale)));
}

// ---- Start-up ------------------------------------------------------------

form.replaceChildren(
  buildMenus(),
  element('div', { className: 'client', style: `--width: ${design.client[0]}; --height: ${design.client[1]}` },
    ...buildSeparators(), ...buildPictures(), buildFrame(0), buildFrame(1), buildButton()),
);
wireInput(controls.Text1);
controls.Text2.readOnly = true;

fitFont();
bridge.load(decimalSeparator());
render();
controls.Combo1.focus();
form.removeAttribute('aria-busy');
document.documentElement.dataset.ready = 'true';

performance.mark('interactive');

if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
