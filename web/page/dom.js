// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers to build the page's elements from the module's design.

// An element with properties (or attributes, for ARIA and unknown names),
// data attributes under `dataset`, style properties under `style` (set one
// by one: the page's security policy refuses style attributes), and children.
export function element(tag, properties = {}, ...children) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(properties)) {
    if (name === 'dataset') Object.assign(node.dataset, value);
    else if (name === 'style') for (const [property, text] of Object.entries(value)) node.style.setProperty(property, text);
    else if (name in node && !name.startsWith('aria')) node[name] = value;
    else node.setAttribute(name, value);
  }
  node.append(...children);
  return node;
}

// "&" marks the accelerator letter: shown underlined, reached with Alt.
export const acceleratorOf = (caption) => /&(.)/.exec(caption)?.[1].toLowerCase() ?? '';
export const plainCaption = (caption) => caption.replace(/&(.)/, '$1');

export function captionNodes(caption) {
  const match = /^(.*?)&(.)(.*)$/.exec(caption);
  if (!match) return [caption];
  return [match[1], element('u', {}, match[2]), match[3]];
}

// A push button whose caption may carry an accelerator letter.
export function captionedButton(id, caption, onClick, properties = {}) {
  const accelerator = acceleratorOf(caption);
  const button = element('button', { id, type: 'button', dataset: { accelerator }, ...properties }, ...captionNodes(caption));
  if (accelerator) button.setAttribute('aria-keyshortcuts', `Alt+${accelerator.toUpperCase()}`);
  button.addEventListener('click', onClick);
  return button;
}

// The button or top menu within `scope` whose accelerator letter the key
// is; letters are read from the key's place, so that any layout works.
export function acceleratorTarget(scope, event) {
  const letter = event.code.startsWith('Key') ? event.code.slice(3).toLowerCase() : event.key.toLowerCase();
  return [...scope.querySelectorAll('button[data-accelerator]')].find(
    (button) =>
      button.dataset.accelerator === letter && button.closest('[role="menu"]') === null && button.checkVisibility(),
  );
}

// Design boxes are twips (left, top, width, height); the style sheet turns
// them into lengths, and drops them at phone width.
export function place(node, [left, top, width, height]) {
  node.classList.add('placed');
  node.style.setProperty('--left', left);
  node.style.setProperty('--top', top);
  node.style.setProperty('--width', width);
  node.style.setProperty('--height', height);
  return node;
}
