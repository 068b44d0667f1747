// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include "bounded_line_edit.h"

#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>

class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void startsSetUpForMass();
    void controlsStandWhereTheDesignPutsThem();
    void calculatesByEnterAndByTheButton_data();
    void calculatesByEnterAndByTheButton();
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
    void editClearsTheResultButAPickDoesNot();
    void switchesCategoryByMenuShortcutAndPicture();
    void measureShortcutsWinInsideTheTextBoxes();
    void tabVisitsTheSelectedSlotOfEachSide();
    void arrowsMoveAmongVisibleSlots();
    void exitQuestionAnsweredNoKeepsEverything();
    void exitQuestionAnsweredYesEnds();
    void exitQuestionEndsOnlyWithAnAnswer_data();
    void exitQuestionEndsOnlyWithAnAnswer();
    void numbersBeyondTheRangeShowAMessage();
};

void Form1Test::startsSetUpForMass() {
    WindowDriver d;
    QCOMPARE(d.window->windowTitle(), QString("Merotron - masa"));
    QCOMPARE(d.list(1)->currentText(), QString("polskie"));
    QCOMPARE(d.list(2)->currentText(), QString("metryczne"));
    QCOMPARE(d.list(1)->count(), 5);
    QVERIFY(d.option(3)->isChecked());
    QCOMPARE(d.option(3)->text(), QString("funty"));
    QVERIFY(d.option(12)->isChecked());
    QCOMPARE(d.option(12)->text(), QString("kilogramy"));
    QCOMPARE(d.option(14)->text(), QString("tony"));
    const bool sourceVisible[8] = {true, true, true, true, true, false, false, false};
    const bool targetVisible[8] = {true, true, true, true, true, true, false, false};
    for (int slot = 1; slot <= 8; ++slot) {
        QCOMPARE(d.option(slot)->isVisible(), sourceVisible[slot - 1]);
        QCOMPARE(d.option(slot + 8)->isVisible(), targetVisible[slot - 1]);
        QCOMPARE(d.option(slot)->isEnabled(), slot != 8);
        QCOMPARE(d.option(slot + 8)->isEnabled(), slot != 8);
    }
    QVERIFY(d.text(1)->text().isEmpty());
    QVERIFY(d.text(2)->text().isEmpty());
    QVERIFY(d.text(2)->isReadOnly());
    QVERIFY(d.text(1)->dragEnabled() && d.text(2)->dragEnabled());
    QCOMPARE(d.find<QGroupBox>("Frame1")->title(), QString("Z:"));
    QCOMPARE(d.find<QGroupBox>("Frame2")->title(), QString("Na:"));
    QCOMPARE(d.find<QPushButton>("Command1")->text(), QString("Ob&liczenia"));
    const QList<QAction*> items = d.measureItems();
    QCOMPARE(items.size(), 5);
    QVERIFY(items[0]->isChecked());
    QCOMPARE(QApplication::focusWidget(), d.list(1));
    QVERIFY(!(d.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(d.window->minimumSize(), d.window->maximumSize());
    for (int line = 1; line <= 4; ++line)
        QCOMPARE(d.find<QWidget>(QStringLiteral("Line%1").arg(line))->width(), d.window->width());
}

void Form1Test::controlsStandWhereTheDesignPutsThem() {
    WindowDriver d;
    struct Placement {
        const char* name;
        const char* container;
        int left, top, width, height;
    };
    const Placement placements[] = {
        {"Frame1",   "",       120,  600,  2292, 3012},
        {"Text1",    "Frame1", 120,  240,  1812, 288 },
        {"Combo1",   "Frame1", 120,  600,  1812, 288 },
        {"Option1",  "Frame1", 120,  960,  2052, 252 },
        {"Option7",  "Frame1", 120,  2400, 1500, 252 },
        {"Option8",  "Frame1", 120,  2640, 1812, 252 },
        {"Frame2",   "",       2520, 600,  2292, 3012},
        {"Text2",    "Frame2", 120,  240,  1812, 288 },
        {"Combo2",   "Frame2", 120,  600,  1812, 288 },
        {"Option9",  "Frame2", 120,  960,  1932, 252 },
        {"Option16", "Frame2", 120,  2640, 1692, 252 },
        {"Command1", "",       1920, 3720, 972,  372 },
    };
    const TwipScale& scale = d.window->scale();
    for (const Placement& p : placements) {
        QWidget* control = d.find<QWidget>(p.name);
        QCOMPARE(control->parentWidget()->objectName(), QString(p.container));
        QCOMPARE(control->geometry(), scale.rect(p.left, p.top, p.width, p.height));
    }
    QCOMPARE(d.window->centralWidget()->size(), scale.rect(0, 0, 4944, 4176).size());
    QCOMPARE(d.find<QWidget>("Image5")->pos(), QPoint(scale.px(1920), scale.px(36)));
}

void Form1Test::calculatesByEnterAndByTheButton_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<QString>("result");
    QTest::newRow("Polish settings, Enter") << "pl_PL" << false << "2,02752";
    QTest::newRow("Polish settings, Alt+L") << "pl_PL" << true << "2,02752";
    QTest::newRow("English settings, Enter") << "en_US" << false << "2.02752";
}

void Form1Test::calculatesByEnterAndByTheButton() {
    QFETCH(QString, locale);
    QFETCH(bool, byButton);
    QFETCH(QString, result);
    WindowDriver d{QLocale(locale)};
    d.typeInput("5");
    if (byButton)
        QTest::keyClick(d.window.get(), Qt::Key_L, Qt::AltModifier);
    else
        d.calculateByEnter();
    // A mnemonic press animates the button and clicks it a moment later.
    QTRY_COMPARE(d.text(2)->text(), result);
    QCOMPARE(d.text(1)->text(), QString("5"));
}

void Form1Test::keyFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("small e is discarded") << "2e3"
                                          << "23";
    QTest::newRow("capital E passes") << "2E3"
                                      << "2E3";
    QTest::newRow("minus and plus are discarded") << "-1+2"
                                                  << "12";
    QTest::newRow("comma and full stop pass") << "1,5.2"
                                              << "1,5.2";
    QTest::newRow("space and letters are discarded") << "1 a b2"
                                                     << "12";
    QTest::newRow("characters outside ASCII are discarded") << "1ą€2"
                                                            << "12";
}

void Form1Test::keyFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowDriver d;
    d.typeInput(typed);
    QCOMPARE(d.text(1)->text(), shown);
}

// A key that types a character runs the filter whatever is held with it;
// the input box holds 1 before each.
void Form1Test::typedCharactersAreFilteredWhateverTheModifiers_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    struct Row {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* typed;
        const char* shown;
    };
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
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

void Form1Test::typedCharactersAreFilteredWhateverTheModifiers() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowDriver d;
    d.typeInput("1");
    QTest::sendKeyEvent(QTest::Click, d.text(1), Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(d.text(1)->text(), shown);
    QCOMPARE(d.window->windowTitle(), QString("Merotron - masa"));
}

// What an input method commits (a dead key and a letter, a compose
// sequence, a phone's keyboard) is typed text: the filter sees each of its
// characters. What it shows while composing is not the box's text yet.
void Form1Test::inputMethodTextIsFiltered_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a composed capital E with acute is discarded") << QString::fromUtf8("É") << "1";
    QTest::newRow("digits pass") << "25"
                                 << "125";
    QTest::newRow("a capital E passes") << "E"
                                        << "1E";
    QTest::newRow("only what the filter takes") << QString::fromUtf8("5é,x-") << "15,";
}

void Form1Test::inputMethodTextIsFiltered() {
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    WindowDriver d;
    d.typeInput("1");
    QLineEdit* input = d.text(1);
    QVERIFY(input->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(input->inputMethodQuery(Qt::ImEnabled).toBool());
    QInputMethodEvent composing(QString::fromUtf8("´"), {});
    QApplication::sendEvent(input, &composing);
    QCOMPARE(input->text(), QString("1"));
    QCOMPARE(d.window->model().panel.Text1.text(), std::string("1"));
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QApplication::sendEvent(input, &commit);
    QCOMPARE(input->text(), shown);
    QCOMPARE(QString::fromStdString(d.window->model().panel.Text1.text()), shown);
}

// With the focus in the input box: the clipboard and undo shortcuts, the
// accelerators of the button and the menus, the Measure shortcuts and F1.
void Form1Test::editingAndWindowShortcutsWorkInTheInputBox() {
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
    press(Qt::Key_Z, ctrl);
    press(Qt::Key_Z, ctrl | Qt::ShiftModifier);
    QCOMPARE(input->text(), QString(""));
    press(Qt::Key_V, ctrl);
    press(Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(input->text(), QString("1212"));

    press(Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(d.text(2)->text(), QString("491,470848"));
    press(Qt::Key_M, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("mnuMiara"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());

    const char* suffixes[5] = {" - masa", " - długość", " - powierzchnia", " - objętość", " - temperatura"};
    const Qt::Key measures[5] = {Qt::Key_M, Qt::Key_D, Qt::Key_P, Qt::Key_O, Qt::Key_T};
    for (int category : {2, 3, 4, 5, 1}) {
        d.typeInput("7");
        press(measures[category - 1], ctrl);
        QCOMPARE(d.window->windowTitle(), "Merotron" + QString::fromUtf8(suffixes[category - 1]));
    }
    bool aboutShown = false;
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
void Form1Test::theResultBoxCanOnlyBeReadAndCopied() {
    WindowDriver d;
    d.typeInput("5");
    QCOMPARE(d.calculateByEnter(), QString("2,02752"));
    QLineEdit* result = d.text(2);
    result->setFocus();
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
    static_cast<QObject*>(result)->event(&drop);
    QCOMPARE(result->text(), QString("2,02752"));
    QVERIFY(!qobject_cast<BoundedLineEdit*>(result)->replaceRange(0, 1, "9"));
    QCOMPARE(result->text(), QString("2,02752"));

    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("2,02752"));
    std::unique_ptr<QMenu> menu(qobject_cast<BoundedLineEdit*>(result)->createContextMenu());
    QStringList items;
    for (QAction* item : menu->actions())
        if (!item->isSeparator()) items << item->text().section(u'\t', 0, 0);
    QCOMPARE(items, (QStringList{"&Copy", "Select All"}));
}

void Form1Test::pastedTextIsNotFiltered() {
    WindowDriver d;
    QApplication::clipboard()->setText("-3");
    d.text(1)->setFocus();
    QTest::keyClick(d.text(1), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(d.text(1)->text(), QString("-3"));
    QCOMPARE(d.calculateByEnter(), QString("-1,216512"));
}

void Form1Test::toolkitKeysStillEdit() {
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
    QTest::keyClick(input, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(input, Qt::Key_9);
    QCOMPARE(input->text(), QString("94"));
}

void Form1Test::editClearsTheResultButAPickDoesNot() {
    WindowDriver d;
    d.typeInput("5");
    QCOMPARE(d.calculateByEnter(), QString("2,02752"));
    d.choose(2, "gramy");
    QCOMPARE(d.text(2)->text(), QString("2,02752"));
    d.pick(1, "angielskie");
    QCOMPARE(d.text(2)->text(), QString("2,02752"));
    QVERIFY(d.option(7)->isChecked());
    QTest::keyClick(d.text(1), Qt::Key_Backspace);
    QVERIFY(d.text(2)->text().isEmpty());
}

void Form1Test::switchesCategoryByMenuShortcutAndPicture() {
    WindowDriver d;
    auto exactlyChecked = [&](int index) {
        const QList<QAction*> items = d.measureItems();
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked() != (i + 1 == index)) return false;
        return true;
    };
    QTest::keyClick(d.window.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(d.window->windowTitle().endsWith(" - temperatura"));
    QCOMPARE(d.list(1)->count(), 0);
    QVERIFY(exactlyChecked(5));

    const char* suffixes[5] = {" - masa", " - długość", " - powierzchnia", " - objętość", " - temperatura"};
    for (int index = 1; index <= 5; ++index) {
        QLabel* picture = d.find<QLabel>(QStringLiteral("Image%1").arg(index));
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(d.window->windowTitle().endsWith(QString::fromUtf8(suffixes[index - 1])));
        QVERIFY(exactlyChecked(index));
    }
    QCOMPARE(d.find<QLabel>("Image4")->toolTip(), QString("Miary objętości"));

    d.measureItems()[1]->trigger();
    QVERIFY(d.window->windowTitle().endsWith(" - długość"));
    QVERIFY(exactlyChecked(2));

    // Choosing the current category again returns to its defaults.
    QTest::keyClick(d.window.get(), Qt::Key_M, Qt::ControlModifier);
    d.pick(1, "angielskie");
    d.typeInput("7");
    QTest::keyClick(d.window.get(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(d.list(1)->currentText(), QString("polskie"));
    QVERIFY(d.option(3)->isChecked());
    QVERIFY(d.text(1)->text().isEmpty());
    QVERIFY(exactlyChecked(1));
}

void Form1Test::measureShortcutsWinInsideTheTextBoxes() {
    WindowDriver d;
    d.typeInput("12");
    QTest::keyClick(d.text(1), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(d.window->windowTitle().endsWith(" - długość"));
    d.text(2)->setFocus();
    QTest::keyClick(d.text(2), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(d.window->windowTitle().endsWith(" - powierzchnia"));
}

void Form1Test::tabVisitsTheSelectedSlotOfEachSide() {
    WindowDriver d;
    d.choose(1, "łuty");
    d.list(1)->setFocus();
    const QList<QWidget*> expected{d.option(2), d.text(1),    d.text(2),
                                   d.list(2),   d.option(12), d.find<QPushButton>("Command1"),
                                   d.list(1)};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), d.find<QPushButton>("Command1"));
}

void Form1Test::arrowsMoveAmongVisibleSlots() {
    WindowDriver d;
    d.option(5)->setFocus();
    d.choose(1, "centnary");
    QTest::keyClick(d.option(5), Qt::Key_Down);
    // Slots 6 to 8 are hidden for the Polish system: the selection wraps.
    QVERIFY(!d.option(6)->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(d.option(4)->isChecked() || d.option(5)->isChecked());
}

void Form1Test::exitQuestionAnsweredNoKeepsEverything() {
    WindowDriver d;
    bool ended = false;
    d.window->endProgram = [&] { ended = true; };
    d.typeInput("5");
    d.calculateByEnter();
    WindowDriver::whenModalShown([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QString("Potwierdź"));
        QCOMPARE(box->text(), QString("Wyjść?"));
        QCOMPARE(box->icon(), QMessageBox::Question);
        QCOMPARE(box->buttons().size(), 2);
        QCOMPARE(box->defaultButton()->text(), QString("&Tak"));
        QCOMPARE(box->button(QMessageBox::No)->text(), QString("&Nie"));
        box->button(QMessageBox::No)->click();
    });
    d.window->close();
    QVERIFY(!ended);
    QVERIFY(d.window->isVisible());
    QCOMPARE(d.text(1)->text(), QString("5"));
    QCOMPARE(d.text(2)->text(), QString("2,02752"));
    QVERIFY(d.option(3)->isChecked());
}

void Form1Test::exitQuestionAnsweredYesEnds() {
    WindowDriver d;
    int ended = 0;
    d.window->endProgram = [&] { ++ended; };
    WindowDriver::whenModalShown(
        [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    d.find<QAction>("mnuPlikWyj")->trigger();
    QCOMPARE(ended, 1);
}

// Escape, a close request and a rejection leave the question open; then a
// key answers it. An unanswered question is closed by "Nie" after a while,
// so that a failure cannot hang the test.
void Form1Test::exitQuestionEndsOnlyWithAnAnswer_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("ends");
    QTest::newRow("T answers Tak") << int(Qt::Key_T) << int(Qt::NoModifier) << true;
    QTest::newRow("N answers Nie") << int(Qt::Key_N) << int(Qt::NoModifier) << false;
    QTest::newRow("Alt+T answers Tak") << int(Qt::Key_T) << int(Qt::AltModifier) << true;
    QTest::newRow("Alt+N answers Nie") << int(Qt::Key_N) << int(Qt::AltModifier) << false;
    QTest::newRow("Enter takes the default, Tak") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
}

void Form1Test::exitQuestionEndsOnlyWithAnAnswer() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, ends);
    WindowDriver d;
    int ended = 0;
    bool answered = true;
    d.window->endProgram = [&] { ++ended; };
    WindowDriver::whenModalShown([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        box->reject();
        QTest::qWait(50);
        QVERIFY(box->isVisible());
        QTimer::singleShot(2000, box, [&answered, box] {
            answered = false;
            box->button(QMessageBox::No)->click();
        });
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    d.find<QAction>("mnuPlikWyj")->trigger();
    QVERIFY(answered);
    QCOMPARE(ended, ends ? 1 : 0);
    QVERIFY(d.window->isVisible());
}

void Form1Test::numbersBeyondTheRangeShowAMessage() {
    WindowDriver d;
    d.typeInput("1E999");
    QCOMPARE(d.calculateByEnter(), QString("poza zakresem"));
    QTest::keyClick(d.window.get(), Qt::Key_M, Qt::ControlModifier);
    d.pick(1, "metryczne");
    d.choose(1, "tony");
    d.choose(2, "miligramy");
    d.typeInput("1E308");
    QCOMPARE(d.calculateByEnter(), QString("poza zakresem"));
    d.typeInput("2");
    QCOMPARE(d.calculateByEnter(), QString("2000000000"));
}

QTEST_MAIN(Form1Test)
#include "form1_test.moc"
