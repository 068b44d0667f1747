// SPDX-License-Identifier: GPL-3.0-or-later
// "O programie" with its texts and the unavailable system tool, and the exit
// question, as modal dialogs of the page.
import { acceleratorTarget, captionedButton, element } from './dom.js';

const lines = (text) => text.replaceAll('\r\n', '\n');

function dialog(id, label, ...children) {
  const node = element('dialog', { id, 'aria-label': label }, ...children);
  document.body.append(node);
  return node;
}

let aboutDialog;

export function showAbout(about) {
  if (!aboutDialog) {
    const message = dialog(
      'sysInfoMessage',
      about.sysInfoUnavailable,
      element('p', {}, about.sysInfoUnavailable),
      captionedButton('sysInfoOK', about.ok, () => message.close()),
    );
    message.setAttribute('role', 'alertdialog');
    aboutDialog = dialog(
      'frmAbout',
      about.caption,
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
        captionedButton('cmdOK', about.ok, () => aboutDialog.close()),
        // The page starts no program: the tool is always unavailable.
        captionedButton('cmdSysInfo', about.sysInfo, () => message.showModal()),
      ),
    );
  }
  // A modal dialog, once closed, gives the focus back to the control that had it.
  aboutDialog.showModal();
  aboutDialog.querySelector('#cmdOK').focus();
}

let exitDialog;

// The question, with "Tak" the default; onYes runs after "Tak".
export function askExit(question, onYes) {
  if (!exitDialog) {
    exitDialog = dialog(
      'exitQuestion',
      question.title,
      element('h2', { className: 'dialog-caption' }, question.title),
      element('p', { id: 'exitQuestionText', className: 'question' }, question.text),
      element(
        'div',
        { className: 'buttons' },
        captionedButton('exitYes', question.yes, () => {
          exitDialog.close();
          exitDialog.onYes();
        }),
        captionedButton('exitNo', question.no, () => exitDialog.close()),
      ),
    );
    exitDialog.setAttribute('role', 'alertdialog');
    exitDialog.setAttribute('aria-describedby', 'exitQuestionText');
    // Only an answer ends the question, as on the desktop.
    exitDialog.addEventListener('cancel', (event) => event.preventDefault());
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
  exitDialog.showModal();
  exitDialog.querySelector('#exitYes').focus();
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
