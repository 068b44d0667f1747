// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include "bounded_line_edit.h"
#include "polish_translations.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

// The input box holds at most 32 767 characters. Text that would make it
// longer, however it comes, is refused whole: the box keeps its text,
// cursor, selection and undo, the result stays, and a notice at the box
// says why, to screen readers too.
class TooLongTest : public QObject {
    Q_OBJECT

  private slots:
    // The program's own: the context menu is found in Polish.
    void initTestCase() { QVERIFY(installPolishTranslations(*QCoreApplication::instance())); }
    void everyWayInTakesWhatFitsAndRefusesMore_data();
    void everyWayInTakesWhatFitsAndRefusesMore();
    void tenMebibytesOverFiveLeaveFiveAndSayWhy();
    void aFullBoxRefusesTypingButStillFilters();
};

namespace {

constexpr int bound = 32767;

using Insertion = void (*)(QLineEdit* box, const QString& text);

void pasteByCtrlV(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

void pasteByShiftInsert(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

void pasteByMenu(QLineEdit* box, const QString& text) {
    QApplication::clipboard()->setText(text);
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    auto* paste = menu->findChild<QAction*>("edit-paste");
    QVERIFY(paste && paste->isEnabled());
    QCOMPARE(paste->text().section(u'\t', 0, 0), QString("&Wklej"));
    paste->trigger();
    menu->close();
}

void drop(QLineEdit* box, const QString& text) {
    QMimeData data;
    data.setText(text);
    QDropEvent event(QPointF(2, box->height() / 2.0), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the box: the application delivers a drop only inside a drag.
    static_cast<QObject*>(box)->event(&event);
}

void commitByInputMethod(QLineEdit* box, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

void insertByAssistiveTool(QLineEdit* box, const QString& text) {
    accessible(box)->editableTextInterface()->insertText(1, text);
}

void replaceByAssistiveTool(QLineEdit* box, const QString& text) {
    accessible(box)->editableTextInterface()->replaceText(1, 3, text);
}

void setValueByAssistiveTool(QLineEdit* box, const QString& text) {
    accessible(box)->setText(QAccessible::Value, text);
}

QString noticeShown(QLineEdit* box) { return qobject_cast<BoundedLineEdit*>(box)->noticeShown(); }

} // namespace

// The box holds "1234" with "23" selected, the cursor after it, and 1234
// funty converted. `removed` is how much of it the way in replaces.
void TooLongTest::everyWayInTakesWhatFitsAndRefusesMore_data() {
    QTest::addColumn<void*>("insertion");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("inserted");
    struct Way {
        const char* name;
        Insertion insertion;
        int removed;
    };
    const Way ways[] = {
        {"Ctrl+V",                            pasteByCtrlV,            2},
        {"Shift+Insert",                      pasteByShiftInsert,      2},
        {"the context menu's paste",          pasteByMenu,             2},
        {"a drop, which keeps the selection", drop,                    0},
        {"an input method's text",            commitByInputMethod,     2},
        {"an assistive tool's insertion",     insertByAssistiveTool,   0},
        {"an assistive tool's replacement",   replaceByAssistiveTool,  2},
        {"an assistive tool's new value",     setValueByAssistiveTool, 4},
    };
    for (const Way& way : ways) {
        const int fits = bound - 4 + way.removed;
        QTest::addRow("%s, just fits", way.name)
            << reinterpret_cast<void*>(way.insertion) << way.removed << fits;
        QTest::addRow("%s, one too many", way.name)
            << reinterpret_cast<void*>(way.insertion) << way.removed << fits + 1;
    }
}

void TooLongTest::everyWayInTakesWhatFitsAndRefusesMore() {
    QFETCH(void*, insertion);
    QFETCH(int, removed);
    QFETCH(int, inserted);
    WindowDriver d;
    QLineEdit* input = d.text(1);
    d.typeInput("1234");
    input->undo();
    const QString undone = input->text();
    input->redo();
    const QString result = d.calculateByEnter();
    input->setSelection(1, 2);

    reinterpret_cast<Insertion>(insertion)(input, QString(inserted, QChar('7')));
    if (4 - removed + inserted <= bound) {
        QCOMPARE(input->text().size(), bound);
        QVERIFY(d.text(2)->text().isEmpty());
        QVERIFY(noticeShown(input).isEmpty());
        return;
    }
    QCOMPARE(input->text(), QString("1234"));
    QCOMPARE(input->selectedText(), QString("23"));
    QCOMPARE(input->selectionStart(), 1);
    QCOMPARE(input->cursorPosition(), 3);
    QCOMPARE(d.text(2)->text(), result);
    QCOMPARE(d.window->model().panel.input.text(), std::string("1234"));
    QVERIFY(!noticeShown(input).isEmpty());
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->text(), undone);
}

void TooLongTest::tenMebibytesOverFiveLeaveFiveAndSayWhy() {
    WindowDriver d;
    QLineEdit* input = d.text(1);
    d.typeInput("5");
    QCOMPARE(d.calculateByEnter(), QString("2,02752"));
    pasteByCtrlV(input, QString(10 << 20, QChar('1')));
    QCOMPARE(input->text(), QString("5"));
    QCOMPARE(d.text(2)->text(), QString("2,02752"));

    // Seen under the box, without taking the focus from it.
    const QString says = QString::fromUtf8(
        "Tekst jest za długi i nie został wstawiony: to pole mieści najwyżej 32\u00a0767 znaków.");
    auto* notice = input->findChild<QLabel*>("tooLongNotice");
    QVERIFY(notice && notice->isVisible());
    QCOMPARE(notice->text(), says);
    const int below =
        notice->mapToGlobal(QPoint(0, 0)).y() - input->mapToGlobal(QPoint(0, input->height())).y();
    QVERIFY2(below >= 0 && below < input->height(), qPrintable(QString::number(below)));
    QCOMPARE(QApplication::focusWidget(), input);
    QVERIFY(!QApplication::activeModalWidget());

    // An alert to screen readers, and part of the box's description.
    QAccessibleInterface* alert = accessible(notice);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QCOMPARE(alert->text(QAccessible::Name), says);
    QVERIFY(accessible(input)->text(QAccessible::Description).contains(says));

    // The next edit puts it away.
    QTest::keyClick(input, Qt::Key_Backspace);
    QVERIFY(!notice->isVisible());
    QVERIFY(!accessible(input)->text(QAccessible::Description).contains(says));
}

// Typed keys and composed characters still pass the filter first: what it
// discards is not announced, what it keeps but does not fit is.
void TooLongTest::aFullBoxRefusesTypingButStillFilters() {
    WindowDriver d;
    QLineEdit* input = d.text(1);
    input->setFocus();
    pasteByCtrlV(input, QString(bound, QChar('1')));
    QCOMPARE(input->text().size(), bound);
    QTest::keyClick(input, Qt::Key_A);
    commitByInputMethod(input, QString::fromUtf8("É"));
    QVERIFY(noticeShown(input).isEmpty());
    QTest::keyClick(input, Qt::Key_5);
    QVERIFY(!noticeShown(input).isEmpty());
    input->findChild<QLabel*>("tooLongNotice")->hide();
    commitByInputMethod(input, "5");
    QVERIFY(!noticeShown(input).isEmpty());
    QCOMPARE(input->text(), QString(bound, QChar('1')));
}

QTEST_MAIN(TooLongTest)
#include "too_long_test.moc"
