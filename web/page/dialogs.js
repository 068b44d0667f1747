// SPDX-License-Identifier: GPL-3.0-or-later
// "O programie" with its texts and the unavailable system tool, and the exit
// question, as modal dialogs of the page.
import { acceleratorTarget, captionedButton, element } from './dom.js';
import { forget } from './live-region.js';

const lines = (text) => text.replaceAll('\r\n', '\n');

// A modal dialog named `label`. It opens with the focus on itself: a screen
// reader then reads all its text, once, where the focus on a button within
// is at times taken for a move within the page left behind, and goes
// unsaid. Enter presses its default button, as in the window's dialogs.
// Escape closes it when `cancellable`.
function dialog(id, label, cancellable, ...children) {
  const node = element('dialog', { id, 'aria-label': label, tabIndex: -1 }, ...children);
  node.addEventListener('cancel', (event) => {
    event.preventDefault();
    if (cancellable) closeModal(node);
  });
  node.addEventListener('keydown', (event) => {
    if (event.target !== node || event.key !== 'Enter') return;
    event.preventDefault();
    node.querySelector('button.default')?.click();
  });
  document.body.append(node);
  return node;
}

// The live region is emptied first: once the dialog closes, the page is new
// to a screen reader, and an old notice there would be read again.
function openModal(node) {
  forget();
  node.focusBefore = document.activeElement;
  node.showModal();
  node.focus();
}

let renew = () => {};

// `renewal` runs whenever a modal dialog is about to close, while the page
// is still inert and so unheard: a control it makes anew, under the same
// id, takes the focus back in place of the one it replaced.
export function renewBeforeClosing(renewal) {
  renew = renewal;
}

function closeModal(node) {
  const before = node.focusBefore;
  renew();
  node.close();
  if (before && !before.isConnected && before.id) document.getElementById(before.id)?.focus();
}

let aboutDialog;

export function showAbout(about) {
  if (!aboutDialog) {
    const message = dialog(
      'sysInfoMessage',
      about.sysInfoUnavailable,
      true,
      element('p', {}, about.sysInfoUnavailable),
      captionedButton('sysInfoOK', about.ok, () => closeModal(message), { className: 'default' }),
    );
    aboutDialog = dialog(
      'frmAbout',
      about.caption,
      true,
      element('h2', { className: 'dialog-caption' }, about.caption),
      element('img', { id: 'picIcon', src: 'icons/merotron.svg', alt: '', width: 32, height: 32 }),
      element('p', { id: 'lblTitle' }, about.title),
      element('p', { id: 'lblVersion' }, about.version),
      element('p', { id: 'lblDescription' }, lines(about.credits)),
      element('div', { id: 'Line1', className: 'etched', 'aria-hidden': 'true' }),
      element('p', { id: 'lblDisclaimer' }, lines(about.notice)),
      element(
        'p',
        { id: 'keysHelp' },
        'W przeglądarce niektóre skróty należą do niej samej: Ctrl+T otwiera nową kartę. ' +
          'Miarę wybierzesz wtedy z menu „Miara” albo klikając jej obrazek.',
      ),
      element(
        'div',
        { className: 'buttons' },
        captionedButton('cmdOK', about.ok, () => closeModal(aboutDialog), { className: 'default' }),
        // The page starts no program: the tool is always unavailable.
        captionedButton('cmdSysInfo', about.sysInfo, () => openModal(message)),
      ),
    );
  }
  // A modal dialog, once closed, gives the focus back to the control that had it.
  openModal(aboutDialog);
}

let exitDialog;

// The question, with "Tak" the default; onYes runs after "Tak".
export function askExit(question, onYes) {
  if (!exitDialog) {
    exitDialog = dialog(
      'exitQuestion',
      question.title,
      // Only an answer ends the question, as on the desktop.
      false,
      element('h2', { className: 'dialog-caption' }, question.title),
      element('p', { id: 'exitQuestionText', className: 'question' }, question.text),
      element(
        'div',
        { className: 'buttons' },
        captionedButton(
          'exitYes',
          question.yes,
          () => {
            closeModal(exitDialog);
            exitDialog.onYes();
          },
          { className: 'default' },
        ),
        captionedButton('exitNo', question.no, () => closeModal(exitDialog)),
      ),
    );
    // A dialog, not an alert dialog: Orca reads an alert out whole as it
    // appears and again as the focus enters it; the question is heard once.
    // T and N answer, as Alt+T and Alt+N do.
    exitDialog.addEventListener('keydown', (event) => {
      if (event.ctrlKey || event.metaKey || event.altKey) return;
      const button = acceleratorTarget(exitDialog, event);
      if (!button) return;
      event.preventDefault();
      button.click();
    });
  }
  exitDialog.onYes = onYes;
  openModal(exitDialog);
}

// A page can close only a window that a script opened, or an installed
// app's; elsewhere the program ends by leaving its window empty.
export function endProgram(form) {
  window.close();
  setTimeout(() => {
    form.replaceChildren(
      element('p', { className: 'ended' }, 'Merotron zakończył pracę. Kartę można zamknąć.'),
      captionedButton('restart', 'Uruchom ponownie', () => location.reload()),
    );
    document.title = 'Merotron';
  }, 100);
}
