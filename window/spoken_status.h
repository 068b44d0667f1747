// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// What a screen reader is to say without the focus moving: a result, a
// hint, a refusal, a new system or category. The window shows nothing for
// it; to assistive tools it is a status bar of the window, never shown,
// holding one notification whose text is the last thing said. Orca 43
// speaks a notification as it appears, and one within a status bar by its
// text alone, without the word "notification".
class SpokenStatus : public QWidget {
    Q_OBJECT
  public:
    explicit SpokenStatus(QWidget* window);

    // Says `text` once, also when it is the same as last time; nothing
    // for an empty text.
    void say(const QString& text);

    // The status of `widget`'s window, or nothing where it has none.
    static SpokenStatus* of(const QWidget* widget);

    QString lastSaid() const { return lastSaid_; }
    QObject* notification() const { return notification_; }

  signals:
    // Whenever something is said, whether or not a tool listens.
    void spoken(const QString& text);

  private:
    QObject* notification_;
    QString lastSaid_;
};
