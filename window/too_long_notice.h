// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QTimer>

// Says at a text box, in a small pop-up that takes no focus and blocks
// nothing, that the text the user tried to put there was too long and how
// long it may be. Screen readers hear it as an alert. It goes when the box
// is edited or left, when the window moves, or after a while.
class TooLongNotice : public QLabel {
    Q_OBJECT
  public:
    explicit TooLongNotice(QWidget* box);

    static QString message();

    // Shows the notice under the box, or keeps it there a while longer.
    void showAtBox();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void announce(QWidget* object, int event);

    QWidget* box_;
    QTimer hideTimer_;
};
