// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

// The line box on its own: keys, mouse, clipboard and undo as a line edit
// has them, and the same at any length.
class LineBoxTest : public QObject {
    Q_OBJECT

  private slots:
    // QTest pairs this slot with the one below by its _data suffix: it fills the table first, and
    // the test then runs once for each row.
    void keysEditAndMove_data();
    void keysEditAndMove();
    void typingIsUndoneAsOneEditAndRedone();
    void anEditTooLargeToKeepDropsTheHistoryButNotTheText();
    void readOnlyBoxSelectsAndCopiesOnly();
    void mousePlacesTheCursorAndSelectsWords();
    void cursorStaysInSightOfAVeryLongLine();
};

namespace {

// A key press as a test table writes it.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Empty by default, so the keys that only move or delete carry no character.
    QString text = {};
};

// Owns a LineBox that is already shown, focused and 200 pixels wide, so that keys, clicks and
// character rectangles act on a box with a real size.
struct Box {
    LineBox box;
    explicit Box(const QString& text) : box(text) {
        box.resize(200, box.sizeHint().height());
        box.show();
        box.setFocus();
        // A box that never appears only gives a warning here; the checks that follow still run.
        if (!QTest::qWaitForWindowExposed(&box)) qWarning("box not shown");
    }
    // The text goes out as the table wrote it, not derived from the key code, so a row can give a
    // chord a character of its own, as Ctrl+5 with "5" does.
    void press(const Key& key) { QTest::sendKeyEvent(QTest::Click, &box, key.key, key.text, key.modifiers); }
    void pressAll(const QList<Key>& keys) {
        for (const Key& key : keys)
            press(key);
    }
};

// "Ab" + a pair of surrogates + "e" with a combining acute accent.
const QString mixed = QString::fromUtf8("Ab\U0001F600e\u0301");

} // namespace

// QTest keeps table cells by their meta type, so the list of keys has to be known as one before it
// can be a column.
Q_DECLARE_METATYPE(QList<Key>)

void LineBoxTest::keysEditAndMove_data() {
    // Rows give their values in the order of these columns. A new box has its cursor at the end of
    // the text, and the rows that don't begin with Home count on that.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("selected");
    const Key home{Qt::Key_Home};
    const Key left{Qt::Key_Left};
    const Key right{Qt::Key_Right};
    const Key shiftLeft{Qt::Key_Left, Qt::ShiftModifier};
    const Key shiftRight{Qt::Key_Right, Qt::ShiftModifier};
    const Key wordRight{Qt::Key_Right, Qt::ControlModifier};
    const Key wordLeft{Qt::Key_Left, Qt::ControlModifier};
    const Key backspace{Qt::Key_Backspace};
    const Key del{Qt::Key_Delete};
    // clang-format off
    QTest::newRow("typing inserts at the cursor")             << "15" << QList<Key>{left, {Qt::Key_2, {}, "2"}}          << "125"  << 2 << "";
    // From "1234|" Left gives "123|4", Backspace takes the 3, Home goes to 0 and Delete takes the
    // 1, which leaves "24".
    QTest::newRow("Backspace and Delete")                     << "1234" << QList<Key>{left, backspace, home, del}    << "24"   << 0 << "";
    // Positions count UTF-16 units: mixed has six, and the pair fills 2 and 3. Three steps from
    // the start therefore stop at 1, 2 and 4.
    QTest::newRow("a surrogate pair moves as one")            << mixed << QList<Key>{home, right, right, right}     << mixed  << 4 << "";
    QTest::newRow("a combined letter moves as one")           << mixed << QList<Key>{left}                           << mixed  << 4 << "";
    QTest::newRow("Backspace takes a pair, not half of it")   << mixed << QList<Key>{left, backspace}                << QString::fromUtf8("Abe\u0301") << 2 << "";
    // Deleting is finer than moving: Left jumps over the letter and its accent together, but
    // Backspace takes the accent alone and leaves the e, five units in all.
    QTest::newRow("Backspace takes the last mark only")       << mixed << QList<Key>{backspace}                      << QString::fromUtf8("Ab\U0001F600e") << 5 << "";
    QTest::newRow("Shift+arrows select")                      << "12345" << QList<Key>{shiftLeft, shiftLeft}        << "12345" << 3 << "45";
    // The two Shift+Left select 3 to 5. The plain Left only drops the selection and stays at 3; it
    // does not go on to 2.
    QTest::newRow("an arrow ends a selection at its edge")    << "12345" << QList<Key>{shiftLeft, shiftLeft, left}  << "12345" << 3 << "";
    QTest::newRow("Shift+Home selects to the start")          << "12345" << QList<Key>{left, {Qt::Key_Home, Qt::ShiftModifier}} << "12345" << 0 << "1234";
    // The first jump passes the space and stops at 3, the second stops at 6, before the comma,
    // which ends the word 345.
    QTest::newRow("Ctrl+arrows move by words")                << "12 345,6" << QList<Key>{home, wordRight, wordRight} << "12 345,6" << 6 << "";
    QTest::newRow("Ctrl+Left goes to a word's start")         << "12 345" << QList<Key>{wordLeft}                   << "12 345" << 3 << "";
    QTest::newRow("Ctrl+Backspace deletes a word")            << "12 345" << QList<Key>{{Qt::Key_Backspace, Qt::ControlModifier}} << "12 " << 3 << "";
    // The space after the word goes with it, so "12 345" becomes "345".
    QTest::newRow("Ctrl+Delete deletes a word")               << "12 345" << QList<Key>{home, {Qt::Key_Delete, Qt::ControlModifier}} << "345" << 0 << "";
    QTest::newRow("typing replaces the selection")            << "12345" << QList<Key>{shiftLeft, shiftLeft, {Qt::Key_9, {}, "9"}} << "1239" << 4 << "";
    QTest::newRow("Ctrl+A selects all, Backspace clears")     << "12345" << QList<Key>{{Qt::Key_A, Qt::ControlModifier}, backspace} << "" << 0 << "";
    QTest::newRow("a Ctrl chord types nothing")               << "1" << QList<Key>{{Qt::Key_5, Qt::ControlModifier, "5"}} << "1" << 1 << "";
    QTest::newRow("Shift+Right at the end stays")             << "12" << QList<Key>{shiftRight}                     << "12"   << 2 << "";
    // clang-format on
}

void LineBoxTest::keysEditAndMove() {
    QFETCH(QString, before);
    QFETCH(QList<Key>, keys);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(QString, selected);
    // A new box for each row, so no cursor, selection or undo step is carried over.
    Box b(before);
    b.pressAll(keys);
    QCOMPARE(b.box.text(), after);
    QCOMPARE(b.box.cursorPosition(), cursor);
    QCOMPARE(b.box.selectedText(), selected);
}

void LineBoxTest::typingIsUndoneAsOneEditAndRedone() {
    Box b("1");
    // Three key presses that must merge into one undo step; the paste below has to stay a step of
    // its own.
    QTest::keyClicks(&b.box, "234");
    QApplication::clipboard()->setText("-5");
    b.press({Qt::Key_V, Qt::ControlModifier});
    QCOMPARE(b.box.text(), QString("1234-5"));
    const Key undo{Qt::Key_Z, Qt::ControlModifier};
    b.press(undo);
    QCOMPARE(b.box.text(), QString("1234"));
    b.press(undo);
    QCOMPARE(b.box.text(), QString("1"));
    QCOMPARE(b.box.cursorPosition(), 1);
    // Nothing is left to undo, so this one must change nothing.
    b.press(undo);
    QCOMPARE(b.box.text(), QString("1"));
    // Each of the two redo shortcuts brings back one step: Ctrl+Y the typed 234, then Ctrl+Shift+Z
    // the pasted -5.
    for (const Key& redo : {
             Key{Qt::Key_Y, Qt::ControlModifier                    },
             Key{Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}
    })
        b.press(redo);
    QCOMPARE(b.box.text(), QString("1234-5"));
    // An edit after undoing forgets what could be redone.
    b.press(undo);
    // The undo above left "1234" with the paste waiting to be redone; typing the 7 must discard
    // it.
    QTest::keyClick(&b.box, '7');
    QVERIFY(!b.box.isRedoAvailable());
    QCOMPARE(b.box.text(), QString("12347"));
}

void LineBoxTest::anEditTooLargeToKeepDropsTheHistoryButNotTheText() {
    Box b("1");
    QTest::keyClick(&b.box, '2');
    // One character over the limit, the smallest paste that can't be kept for undo.
    const QString huge(LineBox::undoLimit + 1, QChar('7'));
    QApplication::clipboard()->setText(huge);
    b.press({Qt::Key_V, Qt::ControlModifier});
    QVERIFY(b.box.text() == "12" + huge);
    // The typed 2 could be undone before the paste; its step is gone too, since undoing it without
    // the paste would not fit the text.
    QVERIFY(!b.box.isUndoAvailable());
    b.press({Qt::Key_Z, Qt::ControlModifier});
    QVERIFY(b.box.text() == "12" + huge);
    // Editing goes on undoably after it.
    QTest::keyClick(&b.box, '3');
    // Takes back only the 3: the history starts again from the text as the large paste left it.
    b.press({Qt::Key_Z, Qt::ControlModifier});
    QVERIFY(b.box.text() == "12" + huge);
    QCOMPARE(b.box.cursorPosition(), b.box.text().size());
}

void LineBoxTest::readOnlyBoxSelectsAndCopiesOnly() {
    Box b("2,02752");
    b.box.setReadOnly(true);
    QApplication::clipboard()->setText("-3");
    const QList<Key> edits{
        {Qt::Key_5,            {}, "5"},
        {Qt::Key_Backspace                   },
        {Qt::Key_Delete      },
        {Qt::Key_V, Qt::ControlModifier     },
        {Qt::Key_Insert,   Qt::ShiftModifier  },
        {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Z, Qt::ControlModifier}
    };
    for (const Key& key : edits) {
        // With everything selected, a key that did edit would replace or remove the whole text and
        // could not go unnoticed.
        b.press({Qt::Key_A, Qt::ControlModifier});
        b.press(key);
    }
    // The refusal also covers a direct call, not only keys.
    b.box.replaceRange(0, 1, "9");
    QCOMPARE(b.box.text(), QString("2,02752"));
    b.press({Qt::Key_A, Qt::ControlModifier});
    b.press({Qt::Key_C, Qt::ControlModifier});
    QCOMPARE(QApplication::clipboard()->text(), QString("2,02752"));

    // The caller owns the menu, so it is deleted at the end of the test.
    std::unique_ptr<QMenu> menu(b.box.createStandardContextMenu());
    QStringList enabled;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) enabled << action->text().section('\t', 0, 0);
    // Only the shortcut after the tab was cut off, so the accelerator's ampersand is still in the
    // text.
    QCOMPARE(enabled, QStringList{"S&kopiuj"});
}

void LineBoxTest::mousePlacesTheCursorAndSelectsWords() {
    Box b("123 456");
    const QRect four = b.box.characterRect(4);
    QVERIFY(!four.isEmpty());
    // One pixel inside the left edge, so the nearest gap between characters is the one before the
    // 4, not after it.
    QTest::mouseClick(&b.box, Qt::LeftButton, {}, QPoint(four.left() + 1, four.center().y()));
    QCOMPARE(b.box.cursorPosition(), 4);
    QTest::mouseDClick(&b.box, Qt::LeftButton, {}, four.center());
    QCOMPARE(b.box.selectedText(), QString("456"));
    QTest::mouseClick(&b.box, Qt::LeftButton, Qt::ShiftModifier,
                      QPoint(b.box.characterRect(1).left() + 1, four.center().y()));
    // The double click selected 4 to 7. Shift+click at 1 keeps the word's start as the anchor, so
    // the selection becomes 1 to 4.
    QCOMPARE(b.box.selectedText(), QString("23 "));
}

// Ten million characters: the cursor and the character before it can
// always be seen, after a jump to either end, into the middle and a step.
void LineBoxTest::cursorStaysInSightOfAVeryLongLine() {
    const QString digits = QString(5'000'000, QChar('1')) + QString(5'000'000, QChar('2'));
    Box b(digits);
    auto cursorInSight = [&] {
        const qsizetype at = b.box.cursorPosition();
        // At position 0 there is no character before the cursor, so the first one is looked at
        // instead.
        const QRect shown = b.box.characterRect(at > 0 ? at - 1 : 0);
        return !shown.isEmpty() && b.box.rect().contains(shown);
    };
    QVERIFY(cursorInSight());
    QCOMPARE(b.box.positionAt(QPoint(b.box.width() - 6, b.box.height() / 2)), digits.size());
    b.press({Qt::Key_Home});
    QVERIFY(cursorInSight());
    // The view must have scrolled all the way back: the left edge now maps to position 0.
    QCOMPARE(b.box.positionAt(QPoint(0, b.box.height() / 2)), 0);
    // The cursor is already at the start, so this step has nowhere to go and must not disturb the
    // view.
    b.press({Qt::Key_Left});
    QVERIFY(cursorInSight());
    // The border between the ones and the twos, reached by a call and not by a key.
    b.box.setCursorPosition(5'000'000);
    QVERIFY(cursorInSight());
    b.press({Qt::Key_End});
    b.press({Qt::Key_Backspace});
    QVERIFY(cursorInSight());
    QCOMPARE(b.box.text().size(), digits.size() - 1);
}

// Creates the QApplication that widgets and the clipboard need, then runs the private slots in the
// order of their declaration.
QTEST_MAIN(LineBoxTest)
#include "line_box_test.moc"
