// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include "category.h"

#include <QGroupBox>
#include <QLabel>
#include <QScopeGuard>

// Drives the converter's window the way a user would, with key presses, clicks and menu actions
// sent through WindowDriver, and compares what the widgets then show with fixed Polish captions or
// with the measures registry and model. The class has no fields: each test builds its own window,
// so the tests don't depend on their order. Most calculations rest on the start-up state for mass,
// funty to kilogramy, where 5 gives 2.02752. The exit tests replace the window's endProgram
// callback, so that an answer of "Tak" is recorded by the test, and they register the handler for
// the question before opening it.
class Form1Test : public QObject {
    Q_OBJECT

  private slots:
    void startsSetUpForMass();
    void controlsStandWhereTheDesignPutsThem();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row added there, so the two must be renamed together.
    void calculatesByEnterAndByTheButton_data();
    void calculatesByEnterAndByTheButton();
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

// Checks the state that other tests take for granted: option 3 (funty) and option 12 (kilogramy)
// are the selected units behind the result 2,02752, and the focus starts on the first list.
void Form1Test::startsSetUpForMass() {
    WindowDriver d;
    QCOMPARE(d.window->windowTitle(), QString("Merotron - masa"));
    QCOMPARE(d.list(1)->currentText(), QString("polskie"));
    QCOMPARE(d.list(2)->currentText(), QString("metryczne"));
    QCOMPARE(d.list(1)->count(), static_cast<int>(measures::categories().front().systems.size()));
    QVERIFY(d.option(3)->isChecked());
    QCOMPARE(d.option(3)->text(), QString("funty"));
    QVERIFY(d.option(12)->isChecked());
    QCOMPARE(d.option(12)->text(), QString("kilogramy"));
    QCOMPARE(d.option(14)->text(), QString("tony"));
    // The slots show what the model holds; which ones mass hides is its own
    // tests' business.
    const measures::Panel& panel = d.window->model().panel;
    // Option numbers run through both sides in one sequence: the source slots come first, then the
    // target slots, so the upper bound is twice the slots of one side.
    for (int number = 1; number <= 2 * measures::slotsPerSide; ++number) {
        QCOMPARE(d.option(number)->isVisible(), panel.Option(number).visible);
        QCOMPARE(d.option(number)->isEnabled(), panel.Option(number).enabled);
        // The caption is compared just for visible slots; for a hidden one only visibility and the
        // enabled state have to agree with the model.
        if (panel.Option(number).visible)
            QCOMPARE(d.option(number)->text(), QString::fromStdString(panel.Option(number).caption));
    }
    QVERIFY(d.text(1)->text().isEmpty());
    QVERIFY(d.text(2)->text().isEmpty());
    QVERIFY(d.text(2)->isReadOnly());
    QVERIFY(d.text(1)->dragEnabled() && d.text(2)->dragEnabled());
    QCOMPARE(d.find<QGroupBox>("Frame1")->title(), QString("Z:"));
    QCOMPARE(d.find<QGroupBox>("Frame2")->title(), QString("Na:"));
    // The ampersand makes L the mnemonic, which is what lets Alt+L press the button in the
    // calculation test.
    QCOMPARE(d.find<QPushButton>("Command1")->text(), QString("Ob&liczenia"));
    const QList<QAction*> items = d.measureItems();
    QCOMPARE(items.size(), static_cast<qsizetype>(measures::categories().size()));
    QVERIFY(items[0]->isChecked());
    QCOMPARE(QApplication::focusWidget(), d.list(1));
    QVERIFY(!(d.window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean that the window cannot be resized.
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
    // Left and top count from the container, not from the window: Text1 at 120, 240 inside Frame1
    // at 120, 600 stands at 240, 840 in the window's central area. All numbers are in twips.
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
    // The expected geometry goes through the window's own scale, so the table holds at whatever
    // scale the window was built with.
    const TwipScale& scale = d.window->scale();
    for (const Placement& p : placements) {
        QWidget* control = d.find<QWidget>(p.name);
        QCOMPARE(control->parentWidget()->objectName(), QString(p.container));
        QCOMPARE(control->geometry(), scale.rect(p.left, p.top, p.width, p.height));
    }
    // The central widget is measured rather than the window, whose size also takes in the menu
    // bar.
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

// The locale is handed to the driver when it is built; the same 5 funty must then show a comma
// under pl_PL and a point under en_US.
void Form1Test::calculatesByEnterAndByTheButton() {
    QFETCH(QString, locale);
    QFETCH(bool, byButton);
    QFETCH(QString, result);
    WindowDriver d{QLocale(locale)};
    d.typeInput("5");
    // Alt+L goes to the window rather than to the button, so the test covers the mnemonic being
    // found from there.
    if (byButton)
        QTest::keyClick(d.window.get(), Qt::Key_L, Qt::AltModifier);
    else
        d.calculateByEnter();
    // A mnemonic press animates the button and clicks it a moment later.
    QTRY_COMPARE(d.text(2)->text(), result);
    QCOMPARE(d.text(1)->text(), QString("5"));
}

// The result belongs to the input last calculated. Changing the target to gramy would make it
// 2027,52 if it were recalculated, yet 2,02752 has to stay until the input text itself changes.
void Form1Test::editClearsTheResultButAPickDoesNot() {
    WindowDriver d;
    d.typeInput("5");
    QCOMPARE(d.calculateByEnter(), QString("2,02752"));
    d.choose(2, "gramy");
    QCOMPARE(d.text(2)->text(), QString("2,02752"));
    d.pick(1, "angielskie");
    QCOMPARE(d.text(2)->text(), QString("2,02752"));
    // Picking another system also selects a unit of that system, here slot 7.
    QVERIFY(d.option(7)->isChecked());
    QTest::keyClick(d.text(1), Qt::Key_Backspace);
    QVERIFY(d.text(2)->text().isEmpty());
}

void Form1Test::switchesCategoryByMenuShortcutAndPicture() {
    WindowDriver d;
    // Compares every menu item, so it fails both when the wanted one is unchecked and when a
    // second one is checked. The index counts from 1 while the list counts from 0: index 5 stands
    // for items[4].
    auto exactlyChecked = [&](int index) {
        const QList<QAction*> items = d.measureItems();
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->isChecked() != (i + 1 == index)) return false;
        return true;
    };
    // Temperature has no systems of measures, hence the empty list.
    QTest::keyClick(d.window.get(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(d.window->windowTitle().endsWith(" - temperatura"));
    QCOMPARE(d.list(1)->count(), 0);
    QVERIFY(exactlyChecked(5));

    for (const measures::Category& category : measures::categories()) {
        QLabel* picture = d.find<QLabel>(QStringLiteral("Image%1").arg(category.number));
        QCOMPARE(picture->toolTip(), QString::fromUtf8(category.picture.toolTip));
        QTest::mouseClick(picture, Qt::LeftButton);
        QVERIFY(d.window->windowTitle().endsWith(QString::fromUtf8(category.captionSuffix)));
        QVERIFY(exactlyChecked(category.number));
    }
    QCOMPARE(d.find<QLabel>("Image4")->toolTip(), QString("Miary objętości"));

    d.measureItems()[1]->trigger();
    QVERIFY(d.window->windowTitle().endsWith(" - długość"));
    QVERIFY(exactlyChecked(2));

    // Choosing the current category again returns to its defaults.
    QTest::keyClick(d.window.get(), Qt::Key_M, Qt::ControlModifier);
    // Moves the system and the input away from their defaults first; otherwise the checks after
    // the second Ctrl+M would pass even if it did nothing.
    d.pick(1, "angielskie");
    d.typeInput("7");
    QTest::keyClick(d.window.get(), Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(d.list(1)->currentText(), QString("polskie"));
    QVERIFY(d.option(3)->isChecked());
    QVERIFY(d.text(1)->text().isEmpty());
    QVERIFY(exactlyChecked(1));
}

// The keys are sent to the text boxes themselves, so a box that kept Ctrl+D or Ctrl+P for its own
// editing would leave the title unchanged. The second half repeats this in the read-only result
// box.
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
    // Selects slot 2 in place of the default 3, so that the Tab order is seen to follow the
    // selection.
    d.choose(1, "łuty");
    d.list(1)->setFocus();
    const QList<QWidget*> expected{d.option(2), d.text(1),    d.text(2),
                                   d.list(2),   d.option(12), d.find<QPushButton>("Command1"),
                                   d.list(1)};
    // Each Tab is sent to whatever holds the focus at that moment, so the list is one chain: a
    // wrong stop makes the comparison fail there. The last entry is the starting point, which
    // shows that the order wraps round.
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), d.find<QPushButton>("Command1"));
}

void Form1Test::arrowsMoveAmongVisibleSlots() {
    WindowDriver d;
    // The last shown source slot: below it the side hides its slots.
    const measures::Panel& panel = d.window->model().panel;
    int last = 0;
    for (int slot = 1; slot <= measures::slotsPerSide; ++slot)
        if (panel.slot(measures::Side::Source, slot).visible) last = slot;
    // There must be a visible slot above the last one for Up to reach, and a hidden one below it;
    // without a hidden one the loop further down would check nothing.
    QVERIFY(last > 1 && last < measures::slotsPerSide);
    d.option(last)->setFocus();
    d.choose(1, QString::fromStdString(panel.slot(measures::Side::Source, last).caption));
    QTest::keyClick(d.option(last), Qt::Key_Down);
    // The selection skips the hidden slots.
    for (int hidden = last + 1; hidden <= measures::slotsPerSide; ++hidden)
        QVERIFY(!d.option(hidden)->isChecked());
    // Two outcomes are accepted because Down at the last slot may stay or wrap. If it stayed, Up
    // selects the slot before the last; if it went round to the top, Up goes back round to the
    // last.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(d.option(last - 1)->isChecked() || d.option(last)->isChecked());
}

void Form1Test::exitQuestionAnsweredNoKeepsEverything() {
    WindowDriver d;
    bool ended = false;
    d.window->endProgram = [&] { ended = true; };
    d.typeInput("5");
    d.calculateByEnter();
    // Registered before close(), because the question is modal and close() does not return until
    // it has been answered.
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
    // A counter rather than a flag, so that ending the program twice would show as 2.
    int ended = 0;
    d.window->endProgram = [&] { ++ended; };
    WindowDriver::whenModalShown(
        [](QWidget* modal) { qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Yes)->click(); });
    d.find<QAction>("mnuPlikWyj")->trigger();
    QCOMPARE(ended, 1);
}

// Escape, a close request and a rejection leave the question open; then a
// key answers it. The test waits for the question to close (a mnemonic
// clicks its button a moment after the key); a question left open, by a key
// that did not answer it or by a failed check, is closed by "Nie", so that a
// failure cannot hang the test.
void Form1Test::exitQuestionEndsOnlyWithAnAnswer_data() {
    // The column "ends" tells whether the answer means leaving: true expects one call of
    // endProgram, false expects none.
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
        bool keySent = false;
        // Runs however the lambda is left, including by a failed QVERIFY, which returns from the
        // lambda alone and not from the test. With no key sent it answers at once; after a key it
        // first waits up to 30 seconds for the box to disappear. keySent is declared before the
        // guard because the guard reads it on the way out.
        const auto closeUnanswered = qScopeGuard([&answered, &keySent, box] {
            if (!keySent || !QTest::qWaitFor([box] { return !box->isVisible(); }, 30000)) {
                answered = false;
                box->button(QMessageBox::No)->click();
            }
        });
        // The application's focus widget, read below, belongs to the active window, so the box has
        // to be active first.
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        box->reject();
        // Lets the event loop run, so that a closing which is merely delayed would be noticed by
        // the next check.
        QTest::qWait(50);
        QVERIFY(box->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Set only after the key has gone out: from here on the guard waits for the box instead of
        // answering it.
        keySent = true;
    });
    d.find<QAction>("mnuPlikWyj")->trigger();
    QVERIFY(answered);
    QCOMPARE(ended, ends ? 1 : 0);
    // Holds after "Tak" as well, since endProgram has been replaced by the counter.
    QVERIFY(d.window->isVisible());
}

// Covers two ways out of the double range, which ends near 1.8E308. 1E999 is already too large as
// input; 1E308 fits, but tony to miligramy multiplies by 1E9 and would give 1E317. The final 2
// gives 2000000000, so the message does not stick.
void Form1Test::numbersBeyondTheRangeShowAMessage() {
    WindowDriver d;
    d.typeInput("1E999");
    QCOMPARE(d.calculateByEnter(), QString("poza zakresem"));
    // Returns to the defaults of mass; the source list then has to be moved to metryczne, because
    // tony is not among the Polish units it starts with.
    QTest::keyClick(d.window.get(), Qt::Key_M, Qt::ControlModifier);
    d.pick(1, "metryczne");
    d.choose(1, "tony");
    d.choose(2, "miligramy");
    d.typeInput("1E308");
    QCOMPARE(d.calculateByEnter(), QString("poza zakresem"));
    d.typeInput("2");
    QCOMPARE(d.calculateByEnter(), QString("2000000000"));
}

// Supplies main() with a QApplication, which widgets need. The moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Form1Test)
#include "form1_test.moc"
