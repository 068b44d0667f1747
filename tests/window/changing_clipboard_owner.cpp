// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the X display that owns the clipboard, or with the
// argument "selection" the primary selection, and answers its first read
// (or as many as the second argument says) with five 2s and every later
// read with 40 000 3s. It prints "ready" once it owns it and "read" at each
// read.
#include "changing_text.h"

#include <QClipboard>
#include <QGuiApplication>

#include <charconv>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const bool selection = argc > 1 && QByteArray(argv[1]) == "selection";
    int shortAnswers = 1;
    if (argc > 2) std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), shortAnswers);
    QStringList answers(std::max(shortAnswers, 0), QString(5, u'2'));
    auto* text = new ChangingText(answers << QString(40000, u'3'));
    text->onRead = [](int) {
        std::fputs("read\n", stdout);
        std::fflush(stdout);
    };
    QGuiApplication::clipboard()->setMimeData(text,
                                              selection ? QClipboard::Selection : QClipboard::Clipboard);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return application.exec();
}
