// SPDX-License-Identifier: GPL-3.0-or-later
// What a huge paste costs in the real window, offscreen: three pastes of
// 10 MiB over the whole input (Ctrl+A, Ctrl+V), then Enter, Backspace and a
// typed digit; then the copy path, which puts the whole input into the
// result box. Each step is timed until the window has handled it and
// painted itself; memory is the resident size after the steps and the peak
// of the process.
// Usage: huge_paste [MiB per paste, default 10]
#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

namespace {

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
    auto* input = window.findChild<QLineEdit*>("Text1");
    auto* result = window.findChild<QLineEdit*>("Text2");
    input->setFocus();
    const double startMiB = memoryMiB("VmRSS:");

    std::printf("paste of %lld MiB of digits, %lld characters\n", static_cast<long long>(mebibytes),
                static_cast<long long>(mebibytes << 20));
    for (int round = 1; round <= 3; ++round) {
        // A different text each time, so that no step can take a shortcut.
        QString text(mebibytes << 20, QChar('0' + round));
        QApplication::clipboard()->setText(text);
        text.clear();
        const double ms = millisecondsFor(window, [&] {
            QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
        });
        std::printf("paste %d            %8.1f ms  (%lld characters in the box)\n", round, ms,
                    static_cast<long long>(input->text().size()));
    }
    const double enterMs = millisecondsFor(window, [&] { QTest::keyClick(input, Qt::Key_Return); });
    std::printf("Enter              %8.1f ms  (result: %s)\n", enterMs, qPrintable(result->text().left(20)));
    const double backspaceMs = millisecondsFor(window, [&] { QTest::keyClick(input, Qt::Key_Backspace); });
    std::printf("Backspace          %8.1f ms\n", backspaceMs);
    const double typeMs = millisecondsFor(window, [&] { QTest::keyClick(input, Qt::Key_5); });
    std::printf("a typed digit      %8.1f ms\n", typeMs);

    std::printf("resident after it  %8.1f MiB  (%.1f MiB above the start; the text itself is %.1f MiB)\n",
                memoryMiB("VmRSS:"), memoryMiB("VmRSS:") - startMiB,
                static_cast<double>(input->text().size()) * 2 / (1 << 20));

    // Temperature, Fahrenheit on both sides: the result is the input itself.
    QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);
    window.findChild<QRadioButton*>("Option3")->click();
    window.findChild<QRadioButton*>("Option11")->click();
    input->setFocus();
    QApplication::clipboard()->setText(QString(mebibytes << 20, QChar('4')));
    const double copyPasteMs = millisecondsFor(window, [&] {
        QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    });
    std::printf("paste, copy path   %8.1f ms\n", copyPasteMs);
    const double copyMs = millisecondsFor(window, [&] { QTest::keyClick(input, Qt::Key_Return); });
    std::printf("Enter, copy path   %8.1f ms  (%lld characters in the result box)\n", copyMs,
                static_cast<long long>(result->text().size()));

    QApplication::clipboard()->clear();
    // Both boxes now hold the text, in UTF-16.
    const double textMiB = static_cast<double>(input->text().size() + result->text().size()) * 2 / (1 << 20);
    const double endMiB = memoryMiB("VmRSS:");
    std::printf("resident at start  %8.1f MiB\n", startMiB);
    std::printf(
        "resident at end    %8.1f MiB  (%.1f MiB above the start; the texts themselves are %.1f MiB)\n",
        endMiB, endMiB - startMiB, textMiB);
    std::printf("peak resident      %8.1f MiB  (%.1f MiB above the start)\n", memoryMiB("VmHWM:"),
                memoryMiB("VmHWM:") - startMiB);
    return 0;
}
