// SPDX-License-Identifier: GPL-3.0-or-later
// Another program on the X display, for the checks that need one.
//   another_program clipboard|selection [N]
//     owns the clipboard or the primary selection and answers its first read
//     (or its first N) with five 2s and every later read with 40 000 3s; it
//     prints "read" at each read.
//   another_program drag N
//     shows a small window at the bottom right of the screen; a press there
//     drags N sevens, and when the drag ends it prints "dropped: " and how
//     the target took them (ignored, copied or moved).
// Either prints "ready" first, once it owns the text or its window is shown.
#include "changing_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <charconv>
#include <cstdio>
#include <cstring>

namespace {

void say(const char* line) {
    std::fputs(line, stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}

int count(const char* argument, int otherwise) {
    int value = otherwise;
    if (argument) std::from_chars(argument, argument + std::strlen(argument), value);
    return value;
}

class DragSource : public QWidget {
  public:
    explicit DragSource(int length) : length_(length) {}

  protected:
    void mousePressEvent(QMouseEvent*) override {
        auto* drag = new QDrag(this);
        drag->setMimeData(new ChangingText({QString(length_, u'7')}));
        const Qt::DropAction taken = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
        say(taken == Qt::IgnoreAction ? "dropped: ignored"
            : taken == Qt::MoveAction ? "dropped: moved"
                                      : "dropped: copied");
    }

  private:
    int length_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QByteArray mode = argc > 1 ? argv[1] : "";
    if (mode == "drag") {
        DragSource source(count(argc > 2 ? argv[2] : nullptr, 1));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        source.setGeometry(screen.right() - 120, screen.bottom() - 80, 100, 60);
        source.show();
        if (!QTest::qWaitForWindowExposed(&source)) return 1;
        say("ready");
        return application.exec();
    }
    QStringList answers(std::max(count(argc > 2 ? argv[2] : nullptr, 1), 0), QString(5, u'2'));
    auto* text = new ChangingText(answers << QString(40000, u'3'));
    text->onRead = [](int) { say("read"); };
    QGuiApplication::clipboard()->setMimeData(text, mode == "selection" ? QClipboard::Selection
                                                                        : QClipboard::Clipboard);
    say("ready");
    return application.exec();
}
