// SPDX-License-Identifier: GPL-3.0-or-later
// The ways into the input box at its bound, tried as an attacker would: a
// clipboard whose text changes between reads, an input method's commit
// that replaces more than there is, a drop onto a selection that does not
// fit, and an assistive tool's calls at and inside a surrogate pair. Each
// leaves the box as it was (with the notice when the text was too long) or
// puts its text in whole, and none leaves half of a pair.
#include "window_driver.h"

#include "bounded_line_edit.h"
#include "changing_text.h"
#include "text_edit.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>

class WholeOrRefusedTest : public QObject {
    Q_OBJECT

  private slots:
    void aPasteReadsTheClipboardOnce_data();
    void aPasteReadsTheClipboardOnce();
    void aPasteIsAnUndoStepOfItsOwn();
    void anInputMethodCommitIsJudgedByWhatItReplaces_data();
    void anInputMethodCommitIsJudgedByWhatItReplaces();
    void aRefusedDropChangesNothing_data();
    void aRefusedDropChangesNothing();
    void assistiveToolsKeepPairsWhole_data();
    void assistiveToolsKeepPairsWhole();
};

namespace {

constexpr int bound = 32767;
const QString smile = QString::fromUtf8("😀");

// What the user sees of a box and can get back with undo.
struct BoxState {
    QString text;
    int cursor = 0;
    int selectionStart = -1;
    int selectionLength = 0;

    static BoxState of(const QLineEdit* box) {
        return {box->text(), box->cursorPosition(), box->selectionStart(),
                static_cast<int>(box->selectedText().size())};
    }
    bool operator==(const BoxState&) const = default;
};

char* toString(const BoxState& state) {
    return QTest::toString(QStringLiteral("%1 units ending %2, cursor %3, selection %4+%5")
                               .arg(state.text.size())
                               .arg(state.text.right(3))
                               .arg(state.cursor)
                               .arg(state.selectionStart)
                               .arg(state.selectionLength));
}

QString noticeShown(QLineEdit* box) { return qobject_cast<BoundedLineEdit*>(box)->noticeShown(); }

std::u16string_view units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool splitsPair(const QString& text, int position) {
    return measures::characterBoundary(units(text), static_cast<std::size_t>(position)) !=
           static_cast<std::size_t>(position);
}

// No half of a pair in the text, and no cursor or selection end between two.
void expectWholeCharacters(const QLineEdit* box) {
    const BoxState state = BoxState::of(box);
    QVERIFY(!measures::hasLoneSurrogate(units(state.text)));
    QVERIFY(!splitsPair(state.text, state.cursor));
    if (state.selectionStart >= 0) {
        QVERIFY(!splitsPair(state.text, state.selectionStart));
        QVERIFY(!splitsPair(state.text, state.selectionStart + state.selectionLength));
    }
}

// Puts `text` in the box by a paste, so that undo takes it out again.
void pasteWhole(QLineEdit* box, const QString& text) {
    box->setFocus();
    QApplication::clipboard()->setText(text);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(box->text().size(), text.size());
}

using Paste = void (*)(QLineEdit* box, ChangingText* owner);

void pasteByCtrlV(QLineEdit* box, ChangingText*) { QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier); }

void pasteByShiftInsert(QLineEdit* box, ChangingText*) {
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
}

void pasteByMenu(QLineEdit* box, ChangingText* owner) {
    QContextMenuEvent request(QContextMenuEvent::Keyboard, QPoint(4, 4), box->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(box, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // The toolkit reads the clipboard to enable the item; the paste is the
    // read that counts.
    owner->startOver();
    menu->findChild<QAction*>("edit-paste")->trigger();
    menu->close();
}

} // namespace

// The box holds 32 760 characters; the owner answers its first read with
// one text and every later read with the other.
void WholeOrRefusedTest::aPasteReadsTheClipboardOnce_data() {
    QTest::addColumn<void*>("paste");
    QTest::addColumn<QString>("firstRead");
    QTest::addColumn<QString>("laterReads");
    const std::pair<const char*, Paste> ways[] = {
        {"Ctrl+V",                   pasteByCtrlV      },
        {"Shift+Insert",             pasteByShiftInsert},
        {"the context menu's paste", pasteByMenu       },
    };
    const QString fits(5, u'2');
    const QString tooLong(40000, u'3');
    for (const auto& [name, paste] : ways) {
        QTest::addRow("%s, five characters first", name) << reinterpret_cast<void*>(paste) << fits << tooLong;
        QTest::addRow("%s, 40 000 first", name) << reinterpret_cast<void*>(paste) << tooLong << fits;
    }
}

void WholeOrRefusedTest::aPasteReadsTheClipboardOnce() {
    QFETCH(void*, paste);
    QFETCH(QString, firstRead);
    QFETCH(QString, laterReads);
    WindowDriver d;
    QLineEdit* input = d.text(1);
    const QString held(32760, u'1');
    pasteWhole(input, held);
    const BoxState before = BoxState::of(input);
    auto* owner = new ChangingText({firstRead, laterReads});
    QApplication::clipboard()->setMimeData(owner);

    reinterpret_cast<Paste>(paste)(input, owner);
    QCOMPARE(owner->reads(), 1);
    if (held.size() + firstRead.size() <= bound) {
        QVERIFY(input->text() == held + firstRead);
        QVERIFY(noticeShown(input).isEmpty());
    } else {
        QCOMPARE(BoxState::of(input), before);
        QVERIFY(!noticeShown(input).isEmpty());
    }
    // Undo takes out the paste, or the text before it.
    const bool pasted = input->text().size() > held.size();
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(input->text() == (pasted ? held : QString()));
}

// As the toolkit's own paste: typing before and after it is undone apart.
void WholeOrRefusedTest::aPasteIsAnUndoStepOfItsOwn() {
    WindowDriver d;
    QLineEdit* input = d.text(1);
    d.typeInput("12");
    QApplication::clipboard()->setText("34");
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_5);
    QCOMPARE(input->text(), QString("12345"));
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->text(), QString("1234"));
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->text(), QString("12"));
}

// The box holds `held`, the cursor at `cursor`; the input method commits
// `commit` in place of `length` characters from `start` after the cursor.
void WholeOrRefusedTest::anInputMethodCommitIsJudgedByWhatItReplaces_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("selectionAt");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursorAfter");
    const QString ones(32760, u'1');
    const QString nearlyFull(32762, u'1');
    const QString pairAtEnd = QString(32764, u'1') + smile;
    const QString ten("1234567890");
    const QString refused; // the box as it was, and the notice
    // clang-format off
    QTest::newRow("a replacement past the end replaces nothing: refused")
        << ones << 32760 << ten << 0 << 10 << -1 << refused << 32760;
    QTest::newRow("the same ten in place of the ten before the cursor")
        << ones << 32760 << ten << -10 << 10 << -1 << QString(32750, u'1') + ten << 32760;
    QTest::newRow("a replacement clipped at the end, to the bound exactly")
        << nearlyFull << 32757 << ten << 0 << 10 << -1 << QString(32757, u'1') + ten << bound;
    QTest::newRow("one more than the bound after clipping: refused")
        << nearlyFull << 32757 << ten + "1" << 0 << 10 << -1 << refused << 32757;
    QTest::newRow("a replacement of half a pair takes the whole character")
        << pairAtEnd << 32766 << "5" << -1 << 1 << -1 << QString(32764, u'1') + "5" << 32765;
    QTest::newRow("a cursor set inside a pair stands before it")
        << pairAtEnd << 0 << "" << 0 << 0 << 32765 << pairAtEnd << 32764;
    // clang-format on
}

void WholeOrRefusedTest::anInputMethodCommitIsJudgedByWhatItReplaces() {
    QFETCH(QString, held);
    QFETCH(int, cursor);
    QFETCH(QString, commit);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(int, selectionAt);
    QFETCH(QString, after);
    QFETCH(int, cursorAfter);
    WindowDriver d;
    QLineEdit* input = d.text(1);
    pasteWhole(input, held);
    input->setCursorPosition(cursor);
    const BoxState before = BoxState::of(input);

    QList<QInputMethodEvent::Attribute> attributes;
    if (selectionAt >= 0)
        attributes << QInputMethodEvent::Attribute(QInputMethodEvent::Selection, selectionAt, 0);
    QInputMethodEvent event(QString(), attributes);
    event.setCommitString(commit, start, length);
    QApplication::sendEvent(input, &event);
    if (after.isNull()) {
        QCOMPARE(BoxState::of(input), before);
        QVERIFY(!noticeShown(input).isEmpty());
        return;
    }
    QVERIFY(input->text() == after);
    QCOMPARE(input->cursorPosition(), cursorAfter);
    QVERIFY(noticeShown(input).isEmpty());
    expectWholeCharacters(input);
}

// The box holds "1111" with "11" selected from 1 to 3. A drag from another
// program comes in at the box's left end and is dropped there; its source
// answers its reads with `reads` in turn.
void WholeOrRefusedTest::aRefusedDropChangesNothing_data() {
    QTest::addColumn<QStringList>("reads");
    QTest::addColumn<bool>("comesIn");
    QTest::addColumn<bool>("taken");
    const QString tooLong(bound - 3, u'7');
    const QString fits(bound - 4, u'7');
    QTest::newRow("too long: turned away as it comes in") << QStringList{tooLong} << false << false;
    QTest::newRow("fits as it comes in, too long at the drop") << QStringList{"7", tooLong} << true << false;
    QTest::newRow("fits: goes in whole at the drop point") << QStringList{fits} << true << true;
}

void WholeOrRefusedTest::aRefusedDropChangesNothing() {
    QFETCH(QStringList, reads);
    QFETCH(bool, comesIn);
    QFETCH(bool, taken);
    WindowDriver d;
    QLineEdit* input = d.text(1);
    d.typeInput("1111");
    input->undo();
    const QString undone = input->text();
    input->redo();
    input->setSelection(1, 2);
    const BoxState before = BoxState::of(input);

    // As the platform delivers a drag to the window: in, over, dropped.
    ChangingText source(reads);
    QWindow* window = d.window->windowHandle();
    const QPoint at = input->mapTo(d.window.get(), QPoint(1, input->height() / 2));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &source, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &source, Qt::LeftButton, Qt::NoModifier);
    if (enter.isAccepted()) move.accept();
    QApplication::sendEvent(window, &move);
    QCOMPARE(move.isAccepted() && move.dropAction() != Qt::IgnoreAction, comesIn);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &source, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);

    // What the source is told: whether the text was taken, and how.
    QCOMPARE(drop.isAccepted(), taken);
    if (taken) {
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        QVERIFY(input->text() == reads.last() + "1111");
        QVERIFY(noticeShown(input).isEmpty());
        return;
    }
    QCOMPARE(BoxState::of(input), before);
    QVERIFY(!noticeShown(input).isEmpty());
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input->text(), undone);
}

namespace {

// The box holds 32 764 ones and a pair, 32 766 units, with the cursor at
// the end. The calls are the assistive tool's, as the platform's bridge
// makes them: an insertion is cut to the length the tool names.
QAccessibleInterface* accessible(QLineEdit* box) { return QAccessible::queryAccessibleInterface(box); }

void insertCut(QLineEdit* box, int offset, const QString& text, int length) {
    accessible(box)->editableTextInterface()->insertText(offset, text.left(length));
}

struct AssistiveCall {
    const char* name;
    std::function<void(QLineEdit*)> call;
    QString after; // null: the box as it was
    int cursor;
    int selectionStart = -1;
    int selectionLength = 0;
    bool notice = false;
};

const QString held = QString(32764, u'1') + smile;

const std::vector<AssistiveCall>& assistiveCalls() {
    using Box = QLineEdit*;
    const QString ones(32764, u'1');
    const QString refused;
    // clang-format off
    static const std::vector<AssistiveCall> calls = {
        {"half a pair inserted inside a pair",     [](Box b) { insertCut(b, 32765, smile, 1); }, refused, 32766},
        {"half a pair inserted at the end",        [](Box b) { insertCut(b, 32766, smile, 1); }, refused, 32766},
        {"a whole pair inserted inside a pair",    [](Box b) { insertCut(b, 32765, smile, 2); }, refused, 32766, -1, 0, true},
        {"a whole pair inserted at the end",       [](Box b) { insertCut(b, 32766, smile, 2); }, refused, 32766, -1, 0, true},
        {"a digit inserted inside a pair",         [](Box b) { insertCut(b, 32765, "5", 1); }, ones + "5" + smile, 32765},
        {"a digit inserted at the end",            [](Box b) { insertCut(b, 32766, "5", 1); }, held + "5", 32767},
        {"the caret set inside a pair",            [](Box b) { accessible(b)->textInterface()->setCursorPosition(32765); }, held, 32764},
        {"the caret set at the end",               [](Box b) { accessible(b)->textInterface()->setCursorPosition(32766); }, held, 32766},
        {"a selection ending inside a pair",       [](Box b) { accessible(b)->textInterface()->setSelection(0, 32763, 32765); }, held, 32766, 32763, 3},
        {"a selection starting inside a pair",     [](Box b) { accessible(b)->textInterface()->setSelection(0, 32765, 32766); }, held, 32766, 32764, 2},
        {"a deletion of the second half",          [](Box b) { accessible(b)->editableTextInterface()->deleteText(32765, 32766); }, ones, 32764},
        {"a deletion across the first half",       [](Box b) { accessible(b)->editableTextInterface()->deleteText(32763, 32765); }, QString(32763, u'1'), 32763},
        {"a new value ending in half a pair",      [ones](Box b) { accessible(b)->setText(QAccessible::Value, ones + smile.left(1)); }, refused, 32766},
        {"a new value one unit too long",          [](Box b) { accessible(b)->setText(QAccessible::Value, QString(32766, u'1') + smile); }, refused, 32766, -1, 0, true},
    };
    // clang-format on
    return calls;
}

} // namespace

void WholeOrRefusedTest::assistiveToolsKeepPairsWhole_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < assistiveCalls().size(); ++row)
        QTest::newRow(assistiveCalls()[row].name) << static_cast<int>(row);
}

void WholeOrRefusedTest::assistiveToolsKeepPairsWhole() {
    QFETCH(int, row);
    const AssistiveCall& call = assistiveCalls()[static_cast<std::size_t>(row)];
    WindowDriver d;
    QLineEdit* input = d.text(1);
    pasteWhole(input, held);
    call.call(input);
    const BoxState expected{call.after.isNull() ? held : call.after, call.cursor, call.selectionStart,
                            call.selectionLength};
    QCOMPARE(BoxState::of(input), expected);
    QCOMPARE(!noticeShown(input).isEmpty(), call.notice);
    expectWholeCharacters(input);
}

QTEST_MAIN(WholeOrRefusedTest)
#include "whole_or_refused_test.moc"
