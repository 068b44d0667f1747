// SPDX-License-Identifier: GPL-3.0-or-later
// The input box: every typed character goes through the module's key
// filter; pasted and dropped text does not, as on the desktop. An insertion
// that would not fit is refused whole before it reaches the box, as the
// module decides from the lengths alone, so that no text beyond the bound
// ever crosses over; and each edit hands the module only what it changed.

const typing = new Set(['insertText', 'insertReplacementText']);

const isHighSurrogate = (unit) => unit >= 0xd800 && unit <= 0xdbff;
const isLowSurrogate = (unit) => unit >= 0xdc00 && unit <= 0xdfff;

// What turned `before` into `after`: the units of `before` from start up to
// end replaced by `inserted`, in whole characters (UTF-8 cannot carry half
// a pair); null when nothing changed.
function difference(before, after) {
  if (before === after) return null;
  const shorter = Math.min(before.length, after.length);
  let start = 0;
  while (start < shorter && before.charCodeAt(start) === after.charCodeAt(start)) ++start;
  let tail = 0;
  while (
    tail < shorter - start &&
    before.charCodeAt(before.length - 1 - tail) === after.charCodeAt(after.length - 1 - tail)
  )
    ++tail;
  if (start > 0 && isHighSurrogate(before.charCodeAt(start - 1))) --start;
  if (tail > 0 && isLowSurrogate(before.charCodeAt(before.length - tail))) --tail;
  return { start, end: before.length - tail, inserted: after.slice(start, after.length - tail) };
}

// bridge: the module; input: the design's bound and notice; on.changed():
// an edit was handed to the model; on.entered(): Enter went through the
// filter (and calculated); on.refused(): an insertion did not fit. Returns
// show(text), for the model's own text.
export function wireInputBox(box, bridge, input, on) {
  // The model's input, as the box last handed it over.
  let shown = box.value;
  const forward = () => {
    const edit = difference(shown, box.value);
    if (edit && bridge.editInput(edit.start, edit.end, edit.inserted) !== 'taken') box.value = shown;
    shown = box.value;
    on.changed();
  };
  const fits = (inserted, start, end) => bridge.insertionFits(box.value.length, end - start, inserted.length);
  const refuse = () => {
    on.refused();
    // The browser's own bubble at the box shows the notice too.
    box.setCustomValidity(input.tooLong);
    box.reportValidity();
  };
  const insertTyped = (typed, start, end) => {
    // Longer than the box can hold, it is refused before the filter sees it.
    if (!fits(typed, start, end)) return refuse();
    const kept = bridge.type(typed);
    if (kept) box.setRangeText(kept, start, end, 'end');
    forward();
  };

  // Whatever slips past the checks below, the browser holds no more.
  box.maxLength = input.maxLength;
  // Any phone keyboard offers the full stop in this mode.
  box.inputMode = 'text';
  box.enterKeyHint = 'go';
  box.setAttribute('autocapitalize', 'off');
  box.setAttribute('autocorrect', 'off');

  const clearNotice = () => box.setCustomValidity('');
  box.addEventListener('blur', clearNotice);
  box.addEventListener('keydown', (event) => {
    clearNotice();
    if (event.isComposing || event.ctrlKey || event.altKey || event.metaKey) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      bridge.type('\r');
      on.entered();
    } else if (event.key === 'Backspace' && !bridge.type('\b')) {
      event.preventDefault();
    }
  });

  // Every insertion: a key, a phone keyboard's word, a correction, a paste,
  // a drop, an autocomplete, an assistive tool's text. A composition's own
  // steps cannot be cancelled: its end is handled below.
  box.addEventListener('beforeinput', (event) => {
    if (!event.inputType.startsWith('insert') || event.inputType === 'insertCompositionText') return;
    const inserted = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    if (!fits(inserted, box.selectionStart, box.selectionEnd)) {
      event.preventDefault();
      refuse();
      return;
    }
    if (!typing.has(event.inputType)) return;
    const kept = bridge.type(inserted);
    if (kept === inserted) return;
    event.preventDefault();
    if (kept) box.setRangeText(kept, box.selectionStart, box.selectionEnd, 'end');
    forward();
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
    box.setSelectionRange(start, end);
    insertTyped(event.data ?? '', start, end);
  });
  box.addEventListener('input', (event) => {
    clearNotice();
    if (event.isComposing || before) return;
    forward();
  });

  return {
    show(text) {
      box.value = text;
      shown = text;
    },
  };
}
