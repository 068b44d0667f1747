// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// Finds the main window's controls by their names and works them as a user
// would: mouse clicks, typed keys and shortcuts.
struct WindowDriver {
    std::unique_ptr<Form1> window;

    explicit WindowDriver(QLocale locale = QLocale(QLocale::Polish, QLocale::Poland)) {
        QLocale::setDefault(locale);
        window = std::make_unique<Form1>();
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("window not active");
    }

    template <typename T> T* find(const QString& name) const {
        T* widget = window->findChild<T*>(name);
        if (!widget) qFatal("no control named %s", qPrintable(name));
        return widget;
    }
    QLineEdit* text(int number) const { return find<QLineEdit>(QStringLiteral("Text%1").arg(number)); }
    QComboBox* list(int number) const { return find<QComboBox>(QStringLiteral("Combo%1").arg(number)); }
    QRadioButton* option(int number) const {
        return find<QRadioButton>(QStringLiteral("Option%1").arg(number));
    }

    QList<QAction*> measureItems() const {
        QList<QAction*> items = window->findChildren<QAction*>("mnuMiaraM");
        std::sort(items.begin(), items.end(), [](QAction* a, QAction* b) {
            return a->property("Index").toInt() < b->property("Index").toInt();
        });
        return items;
    }

    // Picks a list entry with the keyboard: opens nothing, just moves to it.
    void pick(int listNumber, const QString& entry) const {
        QComboBox* combo = list(listNumber);
        const int index = combo->findText(entry);
        if (index < 0) qFatal("no entry %s", qPrintable(entry));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    // The Option number of the visible slot with this caption on a side (1
    // source, 2 target).
    int optionWithCaption(int side, const QString& caption) const {
        const int first = side == 1 ? 1 : 9;
        for (int number = first; number < first + 8; ++number)
            if (option(number)->isVisible() && option(number)->text() == caption) return number;
        qFatal("no visible slot %s", qPrintable(caption));
    }

    // Clicks the visible slot with this caption on a side (1 source, 2 target).
    void choose(int side, const QString& caption) const {
        const int first = side == 1 ? 1 : 9;
        for (int number = first; number < first + 8; ++number) {
            QRadioButton* slot = option(number);
            if (slot->isVisible() && slot->text() == caption) {
                QTest::mouseClick(slot, Qt::LeftButton, {}, QPoint(8, slot->height() / 2));
                return;
            }
        }
        qFatal("no visible slot %s", qPrintable(caption));
    }

    void typeInput(const QString& keys) const {
        QLineEdit* input = text(1);
        input->setFocus();
        input->selectAll();
        QTest::keyClick(input, Qt::Key_Backspace);
        for (QChar c : keys) {
            if (c.unicode() < 128) {
                QTest::keyClick(input, c.toLatin1());
            } else {
                // Typed characters outside ASCII arrive as key events with text only.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(input, &press);
            }
        }
    }

    QString calculateByEnter() const {
        QTest::keyClick(text(1), Qt::Key_Return);
        return text(2)->text();
    }

    // Runs `answer` on the next modal box once it is shown.
    static void whenModalShown(std::function<void(QWidget*)> answer) {
        QTimer::singleShot(0, [answer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) qFatal("no modal box shown");
            answer(modal);
        });
    }
};
