// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window's two text boxes take from the user: the key filter
// of the input box for typed and composed text, the editing and window keys
// inside it, pastes, and the result box that can only be read and copied.
#include "window_driver.h"

#include "bounded_line_edit.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>

// Sends keys, composed text, clipboard shortcuts and a drop to the window's input box, text(1),
// and result box, text(2), then compares the text left in them. Each test builds its own
// WindowDriver, so no box content carries over. The slots ending in _data fill tables, and the
// slot of the same name without that ending runs once per row. The clipboard is shared by the
// whole application, so a test that pastes puts its own text there first.
class TextBoxesTest : public QObject {
    Q_OBJECT

  private slots:
    void keyFilter_data();
    void keyFilter();
    void typedCharactersAreFilteredWhateverTheModifiers_data();
    void typedCharactersAreFilteredWhateverTheModifiers();
    void inputMethodTextIsFiltered_data();
    void inputMethodTextIsFiltered();
    void editingAndWindowShortcutsWorkInTheInputBox();
    void theResultBoxCanOnlyBeReadAndCopied();
    void pastedTextIsNotFiltered();
    void toolkitKeysStillEdit();
};

void TextBoxesTest::keyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The filter drops single characters and keeps the rest, so 2e3 becomes 23 and is not refused
    // as a whole.
    QTest::newRow("small e is discarded") << "2e3"
                                          << "23";
    QTest::newRow("capital E passes") << "2E3"
                                      << "2E3";
    QTest::newRow("minus and plus are discarded") << "-1+2"
                                                  << "12";
    // Two separators in one number are kept: the filter judges each character by itself, not
    // whether the text forms a valid number.
    QTest::newRow("comma and full stop pass") << "1,5.2"
                                              << "1,5.2";
    QTest::newRow("space and letters are discarded") << "1 a b2"
                                                     << "12";
    QTest::newRow("characters outside ASCII are discarded") << "1ą€2"
                                                            << "12";
}

void TextBoxesTest::keyFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowDriver d;
    d.typeInput(typed);
    QCOMPARE(d.text(1)->text(), shown);
}

// A key that types a character runs the filter whatever is held with it;
// the input box holds 1 before each.
void TextBoxesTest::typedCharactersAreFilteredWhateverTheModifiers_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The modifiers keep their Qt type here, so the rows can combine flags; they become int when
    // added to the table, whose column is int, and are turned back before the key is sent.
    struct Row {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        const char* shown;
    };
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    // AltGr can arrive as Ctrl and Alt together or, in the X11 row, as GroupSwitchModifier. Both
    // forms are in the table, and a comma typed with Ctrl+Alt must still be inserted, turning 1
    // into "1,".
    const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
    // clang-format off
    const Row rows[] = {
        {"Alt+minus",                         Qt::Key_Minus,      alt,                                  "-",  "1" },
        {"Alt+a",                             Qt::Key_A,          alt,                                  "a",  "1" },
        {"Alt+space",                         Qt::Key_Space,      alt,                                  " ",  "1" },
        {"Alt+e",                             Qt::Key_E,          alt,                                  "e",  "1" },
        {"Alt+plus",                          Qt::Key_Plus,       alt,                                  "+",  "1" },
        {"Alt+slash",                         Qt::Key_Slash,      alt,                                  "/",  "1" },
        {"Alt+Shift+1 types !",               Qt::Key_Exclam,     alt | Qt::ShiftModifier,              "!",  "1" },
        {"Alt+keypad minus",                  Qt::Key_Minus,      alt | Qt::KeypadModifier,             "-",  "1" },
        {"keypad minus",                      Qt::Key_Minus,      Qt::KeypadModifier,                   "-",  "1" },
        {"Super+minus",                       Qt::Key_Minus,      Qt::MetaModifier,                     "-",  "1" },
        {"Meta+minus types _",                Qt::Key_Underscore, Qt::MetaModifier,                     "_",  "1" },
        {"Ctrl+Alt+minus",                    Qt::Key_Minus,      altGr,                                "-",  "1" },
        {"Alt with a Cyrillic letter",        0x0416,             alt,                                  "ж",  "1" },
        {"Alt with a Polish letter",          0x0104,             alt,                                  "ą",  "1" },
        {"AltGr+a as X11 sends it",           0x0104,             Qt::GroupSwitchModifier,              "ą",  "1" },
        {"AltGr+a as Ctrl+Alt",               0x0104,             altGr,                                "ą",  "1" },
        {"Super with the euro sign",          Qt::Key_unknown,    Qt::MetaModifier,                     "€",  "1" },
        {"Ctrl+minus types nothing",          Qt::Key_Minus,      Qt::ControlModifier,                  "-",  "1" },
        {"Alt+5 types the digit",             Qt::Key_5,          alt,                                  "5",  "15"},
        {"keypad 5 types the digit",          Qt::Key_5,          Qt::KeypadModifier,                   "5",  "15"},
        {"Alt+Shift+E types the capital E",   Qt::Key_E,          alt | Qt::ShiftModifier,              "E",  "1E"},
        {"AltGr with a comma types it",       Qt::Key_Comma,      altGr,                                ",",  "1,"},
    };
    // clang-format on
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.key << int(row.modifiers) << QString::fromUtf8(row.typed)
                                << QString(row.shown);
}

void TextBoxesTest::typedCharactersAreFilteredWhateverTheModifiers() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowDriver d;
    d.typeInput("1");
    // sendKeyEvent takes the text apart from the key code, so a row can pair Key_unknown with the
    // euro sign or Key_Exclam with "!". keyClick would work out the text from the key alone.
    QTest::sendKeyEvent(QTest::Click, d.text(1), Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(d.text(1)->text(), shown);
    // The title shows the current category, so an unchanged one means the key press did not also
    // set off a shortcut that switches it.
    QCOMPARE(d.window->windowTitle(), QString("Merotron - masa"));
}

// What an input method commits (a dead key and a letter, a compose
// sequence, a phone's keyboard) is typed text: the filter sees each of its
// characters. What it shows while composing is not the box's text yet.
void TextBoxesTest::inputMethodTextIsFiltered_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a composed capital E with acute is discarded") << QString::fromUtf8("É") << "1";
    QTest::newRow("digits pass") << "25"
                                 << "125";
    QTest::newRow("a capital E passes") << "E"
                                        << "1E";
    // From "5é,x-" the filter keeps the 5 and the comma, which join the 1 already in the box to
    // make "15,".
    QTest::newRow("only what the filter takes") << QString::fromUtf8("5é,x-") << "15,";
}

void TextBoxesTest::inputMethodTextIsFiltered() {
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    WindowDriver d;
    d.typeInput("1");
    QLineEdit* input = d.text(1);
    // The events below are sent straight to the box and would arrive even with input methods
    // switched off, so these two checks establish separately that the box accepts them.
    QVERIFY(input->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(input->inputMethodQuery(Qt::ImEnabled).toBool());
    // This event carries only preedit text and no commit string, so neither the box nor the model
    // may change from 1.
    QInputMethodEvent composing(QString::fromUtf8("´"), {});
    QApplication::sendEvent(input, &composing);
    QCOMPARE(input->text(), QString("1"));
    QCOMPARE(d.window->model().panel.input.text(), std::string("1"));
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(input, &commit);
    QCOMPARE(input->text(), shown);
    // The model has to hold the filtered text too, not the raw committed string.
    QCOMPARE(QString::fromStdString(d.window->model().panel.input.text()), shown);
}

// With the focus in the input box: the clipboard and undo shortcuts, the
// accelerators of the button and the menus, the Measure shortcuts and F1.
void TextBoxesTest::editingAndWindowShortcutsWorkInTheInputBox() {
    WindowDriver d;
    QLineEdit* input = d.text(1);
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(input, key, modifiers);
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    d.typeInput("12");
    press(Qt::Key_A, ctrl);
    press(Qt::Key_C, ctrl);
    QCOMPARE(QApplication::clipboard()->text(), QString("12"));
    press(Qt::Key_X, ctrl);
    QCOMPARE(input->text(), QString(""));
    press(Qt::Key_Z, ctrl);
    QCOMPARE(input->text(), QString("12"));
    press(Qt::Key_Y, ctrl);
    QCOMPARE(input->text(), QString(""));
    // Undo brings 12 back and Ctrl+Shift+Z, the second redo key, empties the box again. The two
    // pastes below therefore start from nothing, and the 12 left on the clipboard gives 1212.
    press(Qt::Key_Z, ctrl);
    press(Qt::Key_Z, ctrl | Qt::ShiftModifier);
    QCOMPARE(input->text(), QString(""));
    press(Qt::Key_V, ctrl);
    press(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(input->text(), QString("1212"));

    press(Qt::Key_L, Qt::AltModifier);
    // 1212 times 0,405504 is 491,470848. The comparison waits because the mnemonic clicks the
    // button a moment after the key press.
    QTRY_COMPARE(d.text(2)->text(), QString("491,470848"));
    press(Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("mnuMiara"));
    // The menu must be gone before the Ctrl shortcuts are tried, since an open popup holds back
    // the shortcuts of the window beneath it.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    const char* suffixes[5] = {" - masa", " - długość", " - powierzchnia", " - objętość", " - temperatura"};
    const Qt::Key measures[5] = {Qt::Key_M, Qt::Key_D, Qt::Key_P, Qt::Key_O, Qt::Key_T};
    // Categories count from 1 and the arrays from 0, so category 2 uses index 1: Ctrl+D and " -
    // długość". The window starts in category 1, which comes last so that every press has to
    // change the title.
    for (int category : {2, 3, 4, 5, 1}) {
        d.typeInput("7");
        press(measures[category - 1], ctrl);
        QCOMPARE(d.window->windowTitle(), "Merotron" + QString::fromUtf8(suffixes[category - 1]));
    }
    bool aboutShown = false;
    // Set up before F1 is pressed, because the dialog has to be shown and closed within that key
    // press: aboutShown is checked right after it, without waiting.
    WindowDriver::whenModalShown([&](QWidget* modal) {
        aboutShown = modal->objectName() == "frmAbout";
        modal->close();
    });
    d.text(1)->setFocus();
    press(Qt::Key_F1, Qt::NoModifier);
    QVERIFY(aboutShown);
}

// No key, paste, drop or input method changes the result; it can be
// selected and copied, and its menu offers nothing else.
void TextBoxesTest::theResultBoxCanOnlyBeReadAndCopied() {
    WindowDriver d;
    d.typeInput("5");
    QCOMPARE(d.calculateByEnter(), QString("2,02752"));
    QLineEdit* result = d.text(2);
    result->setFocus();
    // Differs from the result, so a paste that got through would show in the comparison below.
    QApplication::clipboard()->setText("-3");
    const QKeyCombination edits[] = {
        Qt::Key_5,
        Qt::Key_Backspace,
        Qt::Key_Delete,
        Qt::ControlModifier | Qt::Key_V,
        Qt::ShiftModifier | Qt::Key_Insert,
        Qt::ControlModifier | Qt::Key_X,
        Qt::ControlModifier | Qt::Key_Z,
    };
    for (QKeyCombination key : edits) {
        // Selecting everything first gives each key something to act on: Backspace, Delete and cut
        // would empty the box, and a digit or paste would replace its text.
        QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(result, key.key(), key.keyboardModifiers());
    }
    QVERIFY(!result->testAttribute(Qt::WA_InputMethodEnabled));
    QInputMethodEvent commit;
    commit.setCommitString("9");
    QApplication::sendEvent(result, &commit);
    QMimeData data;
    data.setText("9");
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // QApplication delivers a drop only during a drag, so the event goes to the object directly.
    // QObject::event is public and virtual, so the call still reaches the box's own handler.
    static_cast<QObject*>(result)->event(&drop);
    QCOMPARE(result->text(), QString("2,02752"));
    // The box's own editing call has to report the refusal by returning false, as well as leave
    // the text alone.
    QVERIFY(!qobject_cast<BoundedLineEdit*>(result)->replaceRange(0, 1, "9"));
    QCOMPARE(result->text(), QString("2,02752"));

    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("2,02752"));
    // The test owns the menu it gets here, and the unique_ptr deletes it at the end.
    std::unique_ptr<QMenu> menu(qobject_cast<BoundedLineEdit*>(result)->createContextMenu());
    QStringList items;
    // An action's text may carry its shortcut after a tab; only the part before it is compared.
    // Separators have no label and are skipped.
    for (QAction* item : menu->actions())
        if (!item->isSeparator()) items << item->text().section(u'\t', 0, 0);
    QCOMPARE(items, (QStringList{"&Copy", "Select All"}));
}

// Typing -3 would leave 3, as the filter drops the minus. Pasted, the sign stays and reaches the
// conversion: -3 times 0,405504 is -1,216512.
void TextBoxesTest::pastedTextIsNotFiltered() {
    WindowDriver d;
    QApplication::clipboard()->setText("-3");
    d.text(1)->setFocus();
    QTest::keyClick(d.text(1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.text(1)->text(), QString("-3"));
    QCOMPARE(d.calculateByEnter(), QString("-1,216512"));
}

// Keys that edit without typing a character must get past the filter. From 1234, Home and Delete
// leave 234; End, Left and Backspace then remove the 3, leaving 24 with the cursor between the
// digits.
void TextBoxesTest::toolkitKeysStillEdit() {
    WindowDriver d;
    d.typeInput("1234");
    QLineEdit* input = d.text(1);
    QTest::keyClick(input, Qt::Key_Home);
    QTest::keyClick(input, Qt::Key_Delete);
    QCOMPARE(input->text(), QString("234"));
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_Left);
    QTest::keyClick(input, Qt::Key_Backspace);
    QCOMPARE(input->text(), QString("24"));
    // Shift+Home selects the 2 before the cursor, and the typed 9 replaces it, so 24 becomes 94.
    QTest::keyClick(input, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(input, Qt::Key_9);
    QCOMPARE(input->text(), QString("94"));
}

QTEST_MAIN(TextBoxesTest)
#include "text_boxes_test.moc"
