// SPDX-License-Identifier: GPL-3.0-or-later
// The page's polite live region: what screen readers are told without the
// focus moving. It holds a notice only while it is being read and then
// forgets it, so that nothing old is read again when the page shows the
// region anew (a modal dialog closing makes the page's content new to a
// screen reader, live region included).

const region = document.getElementById('status');
// Long enough for a screen reader to have taken the change, short enough
// that the region is empty again before a user reaches for a dialog.
const heldFor = 2000;
// The emptying must reach the accessibility tree before the new text does,
// or the same text said twice is no change; one frame is not always enough.
const emptiedFor = 100;
let pending = 0;

export function forget() {
  clearTimeout(pending);
  region.textContent = '';
}

// Orca 43 takes a text put into a live region for a repeat, and says
// nothing, when it is the same as the one before; a no-break space at the
// end, every other time, makes it new and is not heard.
let marked = false;

// Says `text` once, also when it is what was said last; nothing for none.
export function announce(text) {
  forget();
  if (!text) return;
  marked = !marked;
  pending = setTimeout(() => {
    region.textContent = marked ? `${text}\u00a0` : text;
    pending = setTimeout(forget, heldFor);
  }, emptiedFor);
}
