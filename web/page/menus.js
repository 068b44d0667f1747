// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar: top menus that open with a click, Alt plus their letter or
// F10; items chosen by click, arrows and Enter, or their letter; and the
// items' shortcuts from anywhere in the window.
import { acceleratorOf, acceleratorTarget, captionNodes, element, plainCaption } from './dom.js';

const openTop = (bar) => bar.querySelector('[aria-haspopup="menu"][aria-expanded="true"]');
const itemsOf = (top) => [...top.nextElementSibling.querySelectorAll('[role^="menuitem"]')];

// design: the module's menus; actionFor(item design, position) gives what an
// item does; fallbackFocus() where the focus goes when a menu is left and the
// control that had it is gone. Returns the bar and the measure items by index.
export function buildMenuBar(menus, actionFor, fallbackFocus) {
  const bar = element('ul', { role: 'menubar', className: 'menubar', 'aria-label': 'Menu' });
  const actions = new Map();
  const shortcuts = [];
  const measureItems = [];
  let focusBefore = null;

  function close() {
    const top = openTop(bar);
    if (!top) return;
    top.setAttribute('aria-expanded', 'false');
    top.nextElementSibling.hidden = true;
  }

  function open(top) {
    if (!openTop(bar) && !document.activeElement?.closest('.menubar')) focusBefore = document.activeElement;
    close();
    top.setAttribute('aria-expanded', 'true');
    top.nextElementSibling.hidden = false;
    itemsOf(top)[0].focus();
  }

  function leave() {
    close();
    (focusBefore?.isConnected ? focusBefore : fallbackFocus()).focus();
    focusBefore = null;
  }

  function activate(item) {
    leave();
    actions.get(item)();
  }

  function menuKeys(event, top) {
    const items = itemsOf(top);
    const tops = [...bar.querySelectorAll(':scope > li > button')];
    const here = items.indexOf(document.activeElement);
    const move = { ArrowDown: 1, ArrowUp: -1 }[event.key];
    const across = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
    if (move) items[(here + move + items.length) % items.length].focus();
    else if (across) open(tops[(tops.indexOf(top) + across + tops.length) % tops.length]);
    else if (event.key === 'Home') items[0].focus();
    else if (event.key === 'End') items.at(-1).focus();
    else if (event.key === 'Escape') {
      close();
      top.focus();
    } else if (event.key === 'Tab') return leave();
    else {
      const item = items.find((candidate) => candidate.dataset.accelerator === event.key.toLowerCase());
      if (!item || event.ctrlKey || event.altKey || event.metaKey) return;
      activate(item);
    }
    event.preventDefault();
  }

  for (const { menu, items } of menus) {
    const top = element(
      'button',
      {
        id: menu.name,
        type: 'button',
        role: 'menuitem',
        tabIndex: -1,
        dataset: { accelerator: acceleratorOf(menu.caption) },
        'aria-keyshortcuts': `Alt+${acceleratorOf(menu.caption).toUpperCase()}`,
        'aria-haspopup': 'menu',
        'aria-expanded': 'false',
      },
      ...captionNodes(menu.caption),
    );
    const list = element('ul', { role: 'menu', hidden: true, 'aria-label': plainCaption(menu.caption) });
    items.forEach((design, position) => {
      // The measure items are one item array: mnuMiaraM with its index.
      const measure = design.name === 'mnuMiaraM' ? position + 1 : 0;
      const item = element(
        'button',
        {
          id: measure ? `${design.name}${measure}` : design.name,
          type: 'button',
          role: measure ? 'menuitemcheckbox' : 'menuitem',
          tabIndex: -1,
          dataset: { accelerator: acceleratorOf(design.caption) },
        },
        element('span', { className: 'caption' }, ...captionNodes(design.caption)),
        element('span', { className: 'shortcut' }, design.shortcut),
      );
      const action = actionFor(design, position);
      actions.set(item, action);
      if (design.shortcut) {
        item.setAttribute('aria-keyshortcuts', design.shortcut.replace('Ctrl', 'Control'));
        const parts = design.shortcut.split('+');
        shortcuts.push({ ctrl: parts.includes('Ctrl'), key: parts.at(-1), action });
      }
      item.addEventListener('click', () => activate(item));
      if (measure) measureItems.push(item);
      list.append(element('li', { role: 'none' }, item));
    });
    top.addEventListener('click', () => (openTop(bar) === top ? leave() : open(top)));
    top.addEventListener('keydown', (event) => {
      if (event.key !== 'ArrowDown' && event.key !== 'Enter' && event.key !== ' ') return;
      event.preventDefault();
      open(top);
    });
    list.addEventListener('keydown', (event) => menuKeys(event, top));
    bar.append(element('li', { role: 'none' }, top, list));
  }

  document.addEventListener('pointerdown', (event) => {
    if (!event.target.closest('.menubar')) close();
  });

  // Alt plus a letter opens a top menu or presses a button, also in a
  // dialog; shortcuts work from anywhere in the window and not while a
  // dialog is open. A key the browser keeps for itself (Ctrl+T) never
  // arrives here: the menu and the pictures reach every category.
  document.addEventListener(
    'keydown',
    (event) => {
      const dialog = document.querySelector('dialog[open]');
      if (event.altKey && !event.ctrlKey && !event.metaKey) {
        const target = acceleratorTarget(dialog ?? bar.parentElement, event);
        if (!target) return;
        event.preventDefault();
        if (target.getAttribute('aria-haspopup') === 'menu') open(target);
        else target.click();
        return;
      }
      if (dialog) return;
      if (event.key === 'F10' && !event.ctrlKey) {
        event.preventDefault();
        return open(bar.querySelector(':scope > li > button'));
      }
      const letter = event.code.startsWith('Key') ? event.code.slice(3) : event.key;
      const match = shortcuts.find(
        ({ ctrl, key }) =>
          ctrl === event.ctrlKey &&
          !event.altKey &&
          !event.metaKey &&
          !event.shiftKey &&
          (key === event.key || (ctrl && key === letter)),
      );
      if (!match) return;
      event.preventDefault();
      close();
      match.action();
    },
    true,
  );

  return { bar, measureItems };
}
