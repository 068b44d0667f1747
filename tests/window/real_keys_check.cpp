// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a real X server (Xvfb) and types with xdotool, which sends real key
// events: Delete arrives as U+007F and Ctrl+V as U+0016 there, unlike the
// events that QTest makes. The keyboard is Polish, so that AltGr types the
// Polish letters, with Russian as its second group.
#include "window_driver.h"

#include "bounded_line_edit.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QProcess>
#include <QScreen>

// The text of every key press the input box receives, and what input
// methods commit to it.
struct KeySpy : QObject {
    QStringList texts;
    QStringList committed;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) texts << static_cast<QKeyEvent*>(event)->text();
        if (event->type() == QEvent::InputMethod) {
            const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
            if (!commit.isEmpty()) committed << commit;
        }
        return false;
    }
};

class RealKeysCheck : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void typedCharactersAreFiltered();
    void typedCharactersWithModifiersAreFiltered_data();
    void typedCharactersWithModifiersAreFiltered();
    void deleteAndBackspaceEdit();
    void ctrlVPastesUnfiltered();
    void editingShortcutsWork();
    void altLCalculates();
    void tabLeavesTheInputBox();
    void measureShortcutsSwitchCategory();
    void aDeadKeyAndALetterReachTheFilterAsOne();
    void middleClickPastesTheSelectionThatFits();
    void everyPasteReadsAChangingOwnerOnce_data();
    void everyPasteReadsAChangingOwnerOnce();
    void aDropFromAnotherProgramIsWholeOrRefused_data();
    void aDropFromAnotherProgramIsWholeOrRefused();

  private:
    void send(const QStringList& arguments);
    std::unique_ptr<WindowDriver> driver;
};

void RealKeysCheck::initTestCase() {
    QCOMPARE(QProcess::execute("setxkbmap", {"pl,ru"}), 0);
    driver = std::make_unique<WindowDriver>();
    QProcess::execute("xdotool", {"windowfocus", "--sync", QString::number(driver->window->winId())});
    QTest::qWait(200);
}

void RealKeysCheck::send(const QStringList& arguments) {
    QCOMPARE(
        QProcess::execute("xdotool", QStringList{"key", "--clearmodifiers", "--delay", "30"} + arguments), 0);
    QTest::qWait(300);
}

void RealKeysCheck::typedCharactersAreFiltered() {
    driver->typeInput("");
    send({"2", "e", "3", "E", "minus", "space", "comma", "5"});
    QCOMPARE(driver->text(1)->text(), QString("23E,5"));
}

// Each combination pressed after a typed 1. The spy makes sure that the
// combination did carry its character to the box.
void RealKeysCheck::typedCharactersWithModifiersAreFiltered_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    // clang-format off
    const char* discarded[] = {
        "alt+minus", "alt+a", "alt+space", "alt+e", "alt+plus", "super+minus", "ctrl+alt+minus",
        "meta+minus", "alt+shift+1", "alt+slash", "alt+KP_Subtract", "KP_Subtract", "alt+KP_Add",
        "alt+Cyrillic_zhe", "alt+aogonek", "super+EuroSign", "ISO_Level3_Shift+a",
        "ISO_Level3_Shift+e", "ISO_Level3_Shift+z", "ctrl+ISO_Level3_Shift+a", "ctrl+minus",
    };
    // clang-format on
    for (const char* keys : discarded)
        QTest::newRow(keys) << keys << "1";
    QTest::newRow("alt+5") << "alt+5"
                           << "15";
    QTest::newRow("alt+shift+e") << "alt+shift+e"
                                 << "1E";
    QTest::newRow("alt+comma") << "alt+comma"
                               << "1,";
}

void RealKeysCheck::typedCharactersWithModifiersAreFiltered() {
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    driver->typeInput("1");
    KeySpy spy;
    driver->text(1)->installEventFilter(&spy);
    send({keys});
    driver->text(1)->removeEventFilter(&spy);
    QVERIFY2(!spy.texts.join("").isEmpty(), "the keys typed nothing");
    QCOMPARE(driver->text(1)->text(), shown);
    QVERIFY(driver->window->windowTitle().endsWith(" - masa"));
    QVERIFY(!QApplication::activePopupWidget());
}

void RealKeysCheck::deleteAndBackspaceEdit() {
    driver->typeInput("1234");
    send({"Home", "Delete", "End", "BackSpace"});
    QCOMPARE(driver->text(1)->text(), QString("23"));
}

void RealKeysCheck::ctrlVPastesUnfiltered() {
    driver->typeInput("");
    QApplication::clipboard()->setText("-3");
    send({"ctrl+v"});
    QCOMPARE(driver->text(1)->text(), QString("-3"));
    send({"Return"});
    QCOMPARE(driver->text(2)->text(), QString("-1,216512"));
}

void RealKeysCheck::editingShortcutsWork() {
    driver->typeInput("12");
    send({"ctrl+a", "ctrl+c", "ctrl+x"});
    QCOMPARE(QApplication::clipboard()->text(), QString("12"));
    QCOMPARE(driver->text(1)->text(), QString(""));
    send({"ctrl+z"});
    QCOMPARE(driver->text(1)->text(), QString("12"));
    // The X11 key scheme's redo.
    send({"ctrl+shift+z"});
    QCOMPARE(driver->text(1)->text(), QString(""));
    send({"shift+Insert", "ctrl+v"});
    QCOMPARE(driver->text(1)->text(), QString("1212"));
}

void RealKeysCheck::altLCalculates() {
    driver->typeInput("5");
    send({"alt+l"});
    QTRY_COMPARE(driver->text(2)->text(), QString("2,02752"));
    send({"alt+m"});
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("mnuMiara"));
    send({"Escape"});
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

void RealKeysCheck::tabLeavesTheInputBox() {
    driver->text(1)->setFocus();
    send({"Tab"});
    QCOMPARE(QApplication::focusWidget(), driver->text(2));
}

void RealKeysCheck::measureShortcutsSwitchCategory() {
    const char* steps[][2] = {
        {"ctrl+d", " - długość"  },
        {"ctrl+p", " - powierzchnia"},
        {"ctrl+o", " - objętość" },
        {"ctrl+t", " - temperatura" },
        {"ctrl+m", " - masa"        },
    };
    for (const auto& step : steps) {
        driver->typeInput("7");
        send({step[0]});
        QVERIFY2(driver->window->windowTitle().endsWith(QString::fromUtf8(step[1])), step[0]);
    }
}

// The input method composes the two keys into one character, which the
// filter then sees: a capital E with acute, discarded like a typed one.
void RealKeysCheck::aDeadKeyAndALetterReachTheFilterAsOne() {
    driver->typeInput("1");
    KeySpy spy;
    driver->text(1)->installEventFilter(&spy);
    send({"dead_acute", "shift+e"});
    driver->text(1)->removeEventFilter(&spy);
    QCOMPARE(spy.committed, QStringList{QString::fromUtf8("É")});
    QCOMPARE(driver->text(1)->text(), QString("1"));
    send({"dead_acute", "space", "5"});
    QCOMPARE(driver->text(1)->text(), QString("15"));
}

// The middle button pastes the X selection where it clicks; a selection
// that would not fit leaves the box, its cursor included, as it was.
void RealKeysCheck::middleClickPastesTheSelectionThatFits() {
    driver->typeInput("5");
    QLineEdit* input = driver->text(1);
    auto middleClick = [&] {
        const QPoint at = input->mapToGlobal(input->rect().center());
        QCOMPARE(QProcess::execute("xdotool", {"mousemove", "--sync", QString::number(at.x()),
                                               QString::number(at.y()), "click", "2"}),
                 0);
        QTest::qWait(300);
    };
    input->setCursorPosition(0);
    QApplication::clipboard()->setText(QString(40000, QChar('7')), QClipboard::Selection);
    middleClick();
    QCOMPARE(input->text(), QString("5"));
    QCOMPARE(input->cursorPosition(), 0);
    QVERIFY(!qobject_cast<BoundedLineEdit*>(input)->noticeShown().isEmpty());
    QApplication::clipboard()->setText("-3", QClipboard::Selection);
    middleClick();
    QCOMPARE(input->text(), QString("5-3"));
}

// Another program owns the clipboard or the selection and answers its first
// read with five 2s, every later one with 40 000 3s; the box holds 32 760
// ones. Each paste reads once and puts in what it read, whole.
void RealKeysCheck::everyPasteReadsAChangingOwnerOnce_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("owns");
    QTest::newRow("Ctrl+V") << "ctrl+v"
                            << "clipboard";
    QTest::newRow("Shift+Insert") << "shift+Insert"
                                  << "clipboard";
    QTest::newRow("Ctrl+Shift+Insert") << "ctrl+shift+Insert"
                                       << "selection";
    QTest::newRow("the middle button") << "middle click"
                                       << "selection";
    QTest::newRow("the context menu's paste") << "menu"
                                              << "clipboard";
}

void RealKeysCheck::everyPasteReadsAChangingOwnerOnce() {
    QFETCH(QString, way);
    QFETCH(QString, owns);
    QLineEdit* input = driver->text(1);
    const QString held(32760, u'1');
    input->setFocus();
    input->setText(held);
    QProcess owner;
    // The toolkit reads the clipboard once to enable the menu's item.
    owner.start(ANOTHER_PROGRAM, {owns, way == "menu" ? "2" : "1"});
    QVERIFY(owner.waitForReadyRead(10000));
    QCOMPARE(owner.readLine().trimmed(), QByteArray("ready"));
    QTRY_VERIFY(owns == "selection" ? !QApplication::clipboard()->ownsSelection()
                                    : !QApplication::clipboard()->ownsClipboard());
    const auto reads = [&] {
        QTest::qWait(300);
        return owner.readAll().count("read");
    };
    const QPoint centre = input->mapToGlobal(input->rect().center());
    // From elsewhere: a synchronous move to where the pointer already is
    // waits for a motion that never comes.
    const auto click = [&](const char* button) {
        QCOMPARE(QProcess::execute("xdotool",
                                   {"mousemove", "0", "0", "mousemove", "--sync", QString::number(centre.x()),
                                    QString::number(centre.y()), "click", button}),
                 0);
    };
    if (way == "middle click") {
        click("2");
    } else if (way == "menu") {
        click("3");
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QCOMPARE(reads(), 1);
        menu->findChild<QAction*>("edit-paste")->trigger();
        menu->close();
    } else {
        send({way});
    }
    QCOMPARE(reads(), 1);
    owner.kill();
    owner.waitForFinished();
    QCOMPARE(input->text().size(), held.size() + 5);
    QVERIFY(input->text().contains("22222"));
    QVERIFY(qobject_cast<BoundedLineEdit*>(input)->noticeShown().isEmpty());
}

// Another program drags its text onto the box, which holds "1111" with
// "11" selected from 1 to 3. A text too long is turned away as it comes in:
// the cursor and the selection stay, and the source learns that nothing
// was taken. One that fits goes in whole at the drop point.
void RealKeysCheck::aDropFromAnotherProgramIsWholeOrRefused_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("told");
    QTest::newRow("too long") << 32764 << QByteArray("dropped: ignored");
    QTest::newRow("fits") << 1 << QByteArray("dropped: copied");
}

void RealKeysCheck::aDropFromAnotherProgramIsWholeOrRefused() {
    QFETCH(int, length);
    QFETCH(QByteArray, told);
    driver->typeInput("1111");
    QLineEdit* input = driver->text(1);
    input->setSelection(1, 2);
    QProcess source;
    source.start(ANOTHER_PROGRAM, {"drag", QString::number(length)});
    QVERIFY(source.waitForReadyRead(10000));
    QCOMPARE(source.readLine().trimmed(), QByteArray("ready"));

    // The drag runs while this program answers it: xdotool runs beside it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint from(screen.right() - 70, screen.bottom() - 50);
    const QPoint to = input->mapToGlobal(QPoint(4, input->height() / 2));
    const auto at = [](QPoint point) {
        return QStringList{QString::number(point.x()), QString::number(point.y())};
    };
    QProcess pointer;
    pointer.start("xdotool", QStringList{"mousemove"} + at(from) +
                                 QStringList{"mousedown", "1", "mousemove"} + at(from - QPoint(20, 0)) +
                                 QStringList{"sleep", "0.3", "mousemove"} + at(to) +
                                 QStringList{"sleep", "0.3", "mousemove"} + at(to + QPoint(2, 0)) +
                                 QStringList{"sleep", "0.3", "mouseup", "1"});
    QTRY_VERIFY_WITH_TIMEOUT(pointer.state() == QProcess::NotRunning, 10000);
    QTRY_VERIFY(source.canReadLine());
    QCOMPARE(source.readLine().trimmed(), told);
    source.kill();
    source.waitForFinished();

    const auto* box = qobject_cast<BoundedLineEdit*>(input);
    if (told == "dropped: ignored") {
        QCOMPARE(input->text(), QString("1111"));
        QCOMPARE(input->selectionStart(), 1);
        QCOMPARE(input->selectedText(), QString("11"));
        QCOMPARE(input->cursorPosition(), 3);
        QVERIFY(!box->noticeShown().isEmpty());
    } else {
        QCOMPARE(input->text().size(), 4 + length);
        QVERIFY(box->noticeShown().isEmpty());
    }
}

QTEST_MAIN(RealKeysCheck)
#include "real_keys_check.moc"
