// SPDX-License-Identifier: GPL-3.0-or-later
#include "exit_question.h"

#include "form1_texts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

ExitQuestion::ExitQuestion(QWidget* parent)
    : QMessageBox(QMessageBox::Question, QString::fromUtf8(form1::exitQuestion.title),
                  QString::fromUtf8(form1::exitQuestion.text), QMessageBox::Yes | QMessageBox::No, parent) {
    // Set here so the question reads right even without the toolkit's
    // Polish translations.
    button(QMessageBox::Yes)->setText(QString::fromUtf8(form1::exitQuestion.yes));
    button(QMessageBox::No)->setText(QString::fromUtf8(form1::exitQuestion.no));
    setDefaultButton(QMessageBox::Yes);
}

bool ExitQuestion::askedAndConfirmed() { return exec() == QMessageBox::Yes; }

void ExitQuestion::keyPressEvent(QKeyEvent* event) {
    // The message box would take Escape for "Nie".
    if (event->matches(QKeySequence::Cancel)) return event->accept();
    QMessageBox::keyPressEvent(event);
}

void ExitQuestion::closeEvent(QCloseEvent* event) {
    if (!clickedButton()) return event->ignore();
    QMessageBox::closeEvent(event);
}

void ExitQuestion::reject() {
    if (clickedButton()) QMessageBox::reject();
}
