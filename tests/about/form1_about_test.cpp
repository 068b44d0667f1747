// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog as the user reaches it: from the main window's Help item.
#include "form1.h"
#include "frm_about.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

struct Opened {
    bool seen = false;
    QStringList texts;
    bool sharesTheIcon = false;
    double measureAfterCtrlM = 0;
    int dialogsAfterF1 = 0;
};

QStringList textsOf(QWidget* dialog) {
    QStringList texts{dialog->windowTitle()};
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"})
        texts << dialog->findChild<QLabel*>(QString::fromLatin1(name))->text();
    return texts;
}

} // namespace

class Form1AboutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Form1> window;

    // Does what opens the dialog and, while it is modal, records what it shows,
    // presses the main window's shortcuts into it, then presses OK.
    Opened openWith(const std::function<void()>& open) {
        Opened opened;
        // Bound to this call, so a check whose dialog never opened cannot run later.
        QObject call;
        QTimer::singleShot(0, &call, [&] {
            auto* dialog = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            if (!dialog) return;
            opened.seen = true;
            opened.texts = textsOf(dialog);
            opened.sharesTheIcon = dialog->windowIcon().cacheKey() == window->windowIcon().cacheKey();
            QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            QTest::keyClick(focus, Qt::Key_M, Qt::ControlModifier);
            opened.measureAfterCtrlM = window->model().currentMeasure;
            QTest::keyClick(focus, Qt::Key_F1);
            opened.dialogsAfterF1 = int(window->findChildren<frmAbout*>().size());
            dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        open();
        // As a window manager would, give the keyboard back to the main window.
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("main window not active again");
        return opened;
    }

  private slots:
    void init() {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        window = std::make_unique<Form1>();
        window->endProgram = [] {};
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Away from mass, so that a Ctrl+M that got through would show.
        QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(window->model().currentMeasure, 2.0);
    }
    void cleanup() { window.reset(); }

    void f1AndTheMenuItemOpenTheSameDialog() {
        QAction* item = window->findChild<QAction*>(QStringLiteral("mnuPomocO"));
        QVERIFY(item);
        const Opened byKey = openWith([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
        const Opened byMenu = openWith([&] { item->trigger(); });
        const Opened again = openWith([&] { QTest::keyClick(window.get(), Qt::Key_F1); });

        for (const Opened* opened : {&byKey, &byMenu, &again}) {
            QVERIFY(opened->seen);
            QVERIFY(opened->sharesTheIcon);
        }
        QCOMPARE(byKey.texts.mid(0, 3), QStringList({"O Merotron", "Merotron", "Wersja 1.0.1"}));
        QCOMPARE(byKey.texts[3].split("\r\n").size(), 5);
        QCOMPARE(byKey.texts[4].split("\r\n").size(), 3);
        QCOMPARE(byMenu.texts, byKey.texts);
        QCOMPARE(again.texts, byKey.texts);
        // OK discarded the dialog each time.
        QVERIFY(window->findChildren<frmAbout*>().isEmpty());
    }

    void mainWindowShortcutsDoNothingWhileItIsOpen() {
        const Opened opened = openWith([&] { QTest::keyClick(window.get(), Qt::Key_F1); });
        QVERIFY(opened.seen);
        QCOMPARE(opened.measureAfterCtrlM, 2.0);
        QCOMPARE(opened.dialogsAfterF1, 1);
        QCOMPARE(window->model().currentMeasure, 2.0);

        QTest::keyClick(window.get(), Qt::Key_M, Qt::ControlModifier);
        QCOMPARE(window->model().currentMeasure, 1.0);
    }
};

QTEST_MAIN(Form1AboutTest)
#include "form1_about_test.moc"
