// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMessageBox>

// "Wyjść?" with "Tak" and "Nie", "Tak" the default: only an answer ends it.
// Escape, a close request on the question's own window and a rejection
// without an answer are refused; T and N answer, as Alt+T and Alt+N do.
class ExitQuestion : public QMessageBox {
  public:
    explicit ExitQuestion(QWidget* parent);

    // True when the user answered "Tak".
    bool askedAndConfirmed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void reject() override;
};
