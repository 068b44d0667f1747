// SPDX-License-Identifier: GPL-3.0-or-later
// The input box: every typed character goes through the module's key
// filter; pasted and dropped text does not, as on the desktop.

// bridge: the module; changed(): the box's text was handed to the model;
// entered(): Enter went through the filter (and calculated).
export function wireInputBox(box, bridge, changed, entered) {
  const forward = () => {
    bridge.setInput(box.value);
    changed();
  };
  const insertTyped = (typed, start, end) => {
    const kept = bridge.type(typed);
    if (kept) box.setRangeText(kept, start, end, 'end');
    forward();
  };

  // Any phone keyboard offers the full stop in this mode.
  box.inputMode = 'text';
  box.enterKeyHint = 'go';
  box.setAttribute('autocapitalize', 'off');
  box.setAttribute('autocorrect', 'off');

  box.addEventListener('keydown', (event) => {
    if (event.isComposing || event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      bridge.type('\r');
      entered();
    } else if (event.key === 'Backspace' && !bridge.type('\b')) {
      event.preventDefault();
    }
  });

  // Typing: a key, a phone keyboard's word, a correction.
  box.addEventListener('beforeinput', (event) => {
    if (event.inputType !== 'insertText' && event.inputType !== 'insertReplacementText') return;
    const typed = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    if (bridge.type(typed) === typed) return;
    event.preventDefault();
    insertTyped(typed, box.selectionStart, box.selectionEnd);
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
    insertTyped(event.data ?? '', start, end);
  });
  box.addEventListener('input', (event) => {
    if (event.isComposing || before) return;
    forward();
  });
}
