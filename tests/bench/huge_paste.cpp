// SPDX-License-Identifier: GPL-3.0-or-later
// What the input box's bound costs in the real window, offscreen: pastes of
// 10 MiB over "5", which the box refuses; a paste of the most it holds,
// 32 767 characters; keys at that length; then the copy path, which puts the
// whole input into the result box. Each step is timed until the window has
// handled it and painted itself; memory is the resident size after the steps
// and the peak of the process.
// Usage: huge_paste [MiB per refused paste, default 10]
#include "form1.h"

#include "bounded_line_edit.h"
#include "panel.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr double keyTargetMs = 100;

// VmRSS or VmHWM of this process, in MiB.
double memoryMiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field) + 1).trimmed().split(' ')[0].toDouble() / 1024;
    return -1;
}

// Runs one step and lets the window handle and paint what it caused.
template <typename Step> double millisecondsFor(Form1& window, Step step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    window.repaint();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qsizetype mebibytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10;
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));

    Form1 window;
    window.show();
    QApplication::processEvents();
    auto* input = window.findChild<BoundedLineEdit*>("Text1");
    auto* result = window.findChild<BoundedLineEdit*>("Text2");
    input->setFocus();
    const double startMiB = memoryMiB("VmRSS:");
    auto paste = [&] {
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    };

    std::printf("refused pastes of %lld MiB of digits, %lld characters, over \"5\"\n",
                static_cast<long long>(mebibytes), static_cast<long long>(mebibytes << 20));
    QTest::keyClick(input, Qt::Key_5);
    for (int round = 1; round <= 3; ++round) {
        // A different text each time, so that no step can take a shortcut.
        QString text(mebibytes << 20, QChar('0' + round));
        QApplication::clipboard()->setText(text);
        text.clear();
        const double ms = millisecondsFor(window, paste);
        std::printf("refused paste %d    %8.1f ms  (the box holds \"%s\"%s)\n", round, ms,
                    qPrintable(input->text().left(20)),
                    input->noticeShown().isEmpty() ? "" : ", the notice shown");
    }

    const qsizetype bound = measures::textBoxMaxLength;
    QApplication::clipboard()->setText(QString(bound, QChar('7')));
    const double fullMs = millisecondsFor(window, paste);
    std::printf("paste of %lld      %8.1f ms  (%lld characters in the box)\n", static_cast<long long>(bound),
                fullMs, static_cast<long long>(input->text().size()));

    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {
        {"Enter",             Qt::Key_Return,    Qt::NoModifier     },
        {"Backspace",         Qt::Key_Backspace, Qt::NoModifier     },
        {"a typed digit",     Qt::Key_5,         Qt::NoModifier     },
        {"a digit, box full", Qt::Key_6,         Qt::NoModifier     },
        {"Home",              Qt::Key_Home,      Qt::NoModifier     },
        {"Delete",            Qt::Key_Delete,    Qt::NoModifier     },
        {"Ctrl+Right",        Qt::Key_Right,     Qt::ControlModifier},
        {"Shift+End",         Qt::Key_End,       Qt::ShiftModifier  },
        {"Ctrl+Z",            Qt::Key_Z,         Qt::ControlModifier},
        {"End",               Qt::Key_End,       Qt::NoModifier     },
    };
    double slowest = 0;
    for (const Key& key : keys) {
        const double ms = millisecondsFor(window, [&] { QTest::keyClick(input, key.key, key.modifiers); });
        slowest = std::max(slowest, ms);
        std::printf("%-18s %8.1f ms  (%lld characters)\n", key.name, ms,
                    static_cast<long long>(input->text().size()));
    }
    std::printf("slowest key        %8.1f ms  (target at most %.0f ms) %s\n", slowest, keyTargetMs,
                slowest <= keyTargetMs ? "ok" : "MISSED");

    // Temperature, Fahrenheit on both sides: the result is the input itself.
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    window.findChild<QRadioButton*>("Option3")->click();
    window.findChild<QRadioButton*>("Option11")->click();
    input->setFocus();
    QApplication::clipboard()->setText(QString(bound, QChar('4')));
    const double copyPasteMs = millisecondsFor(window, paste);
    std::printf("paste, copy path   %8.1f ms\n", copyPasteMs);
    const double copyMs = millisecondsFor(window, [&] { QTest::keyClick(input, Qt::Key_Return); });
    std::printf("Enter, copy path   %8.1f ms  (%lld characters in the result box, %s)\n", copyMs,
                static_cast<long long>(result->text().size()),
                result->text() == input->text() ? "the input whole" : "NOT the input");

    QApplication::clipboard()->clear();
    const double endMiB = memoryMiB("VmRSS:");
    std::printf("resident at start  %8.1f MiB\n", startMiB);
    std::printf("resident at end    %8.1f MiB  (%.1f MiB above the start)\n", endMiB, endMiB - startMiB);
    std::printf(
        "peak resident      %8.1f MiB  (%.1f MiB above the start; one refused paste's text is %.1f MiB)\n",
        memoryMiB("VmHWM:"), memoryMiB("VmHWM:") - startMiB,
        static_cast<double>(mebibytes << 20) * 2 / (1 << 20));
    return 0;
}
