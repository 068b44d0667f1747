// SPDX-License-Identifier: GPL-3.0-or-later
// The input box: every typed character goes through the module's key
// filter; pasted and dropped text does not, as on the desktop. An insertion
// that would not fit is refused whole before it reaches the box, as the
// module decides from the lengths alone, so that no text beyond the bound
// ever crosses over; and each edit hands the module only what it changed.
// Text that a script puts in with document.execCommand (browser extensions
// and some assistive tools do) comes with no beforeinput to refuse it by:
// it is taken out again and put in by the same rules.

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

  // A phone keyboard in any other mode may offer only a comma, or no E.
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

  // A drop that would not fit is refused before the browser moves the caret
  // to the drop point: text, caret and selection stay, and the notice shows
  // at the box. A move within the box takes its text away first.
  let draggedFromBox = false;
  box.addEventListener('dragstart', () => (draggedFromBox = true));
  box.addEventListener('dragend', () => (draggedFromBox = false));
  box.addEventListener('drop', (event) => {
    const dropped = event.dataTransfer?.getData('text/plain') ?? '';
    const moved = draggedFromBox ? box.selectionEnd - box.selectionStart : 0;
    if (bridge.insertionFits(box.value.length, moved, dropped.length)) return;
    event.preventDefault();
    refuse();
  });

  // The kind of the insertion that beforeinput let through, until its input
  // event comes.
  let letThrough = null;

  // Every insertion: a key, a phone keyboard's word, a correction, a paste,
  // a drop, an autocomplete, an assistive tool's text. A composition's own
  // steps cannot be cancelled: its end is handled below.
  box.addEventListener('beforeinput', (event) => {
    letThrough = null;
    if (!event.inputType.startsWith('insert') || event.inputType === 'insertCompositionText') return;
    const inserted = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
    if (!fits(inserted, box.selectionStart, box.selectionEnd)) {
      event.preventDefault();
      refuse();
      return;
    }
    if (typing.has(event.inputType)) {
      const kept = bridge.type(inserted);
      if (kept !== inserted) {
        event.preventDefault();
        if (kept) box.setRangeText(kept, box.selectionStart, box.selectionEnd, 'end');
        forward();
        return;
      }
    }
    letThrough = event.inputType;
  });

  // An insertion that no beforeinput announced (document.execCommand) is
  // already in the box: the box goes back to the model's text and the
  // insertion is made again as its kind is, typed text through the filter.
  const insertAgain = (kind) => {
    const edit = difference(shown, box.value);
    box.value = shown;
    if (!edit) return;
    const { start, end, inserted } = edit;
    box.setSelectionRange(start, end);
    if (typing.has(kind)) return insertTyped(inserted, start, end);
    if (!fits(inserted, start, end)) return refuse();
    box.setRangeText(inserted, start, end, 'end');
    forward();
  };

  // A composition (phone keyboards, input methods) cannot be cancelled while
  // it runs: when it ends, the box returns to what it held before and only
  // what the key filter lets through is inserted. While it runs, the box's
  // maxLength holds its steps to the bound; at other times the box has none,
  // since the browser would cut an execCommand's text to it without a word.
  let before = null;
  box.addEventListener('compositionstart', () => {
    before = { value: box.value, start: box.selectionStart, end: box.selectionEnd };
    box.maxLength = input.maxLength;
  });
  box.addEventListener('compositionend', (event) => {
    box.removeAttribute('maxlength');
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
    const kind = event.inputType ?? '';
    const announced = letThrough === kind;
    letThrough = null;
    if (kind.startsWith('insert') && kind !== 'insertCompositionText' && !announced) return insertAgain(kind);
    forward();
  });

  return {
    show(text) {
      box.value = text;
      shown = text;
    },
  };
}
