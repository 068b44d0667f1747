// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on a real X server (Xvfb) and types with xdotool, which sends real key
// events: Delete arrives as U+007F and Ctrl+V as U+0016 there, unlike the
// events that QTest makes.
#include "window_driver.h"

#include <QClipboard>
#include <QProcess>

class RealKeysCheck : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void typedCharactersAreFiltered();
    void deleteAndBackspaceEdit();
    void ctrlVPastesUnfiltered();
    void tabLeavesTheInputBox();
    void ctrlDSwitchesToLength();

  private:
    void send(const QStringList& arguments);
    std::unique_ptr<WindowDriver> driver;
};

void RealKeysCheck::initTestCase() {
    driver = std::make_unique<WindowDriver>();
    QProcess::execute("xdotool", {"windowfocus", "--sync", QString::number(driver->window->winId())});
    QTest::qWait(200);
}

void RealKeysCheck::send(const QStringList& arguments) {
    QCOMPARE(QProcess::execute("xdotool", QStringList{"key", "--delay", "30"} + arguments), 0);
    QTest::qWait(300);
}

void RealKeysCheck::typedCharactersAreFiltered() {
    driver->typeInput("");
    send({"2", "e", "3", "E", "minus", "space", "comma", "5"});
    QCOMPARE(driver->text(1)->text(), QString("23E,5"));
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

void RealKeysCheck::tabLeavesTheInputBox() {
    driver->text(1)->setFocus();
    send({"Tab"});
    QCOMPARE(QApplication::focusWidget(), driver->text(2));
}

void RealKeysCheck::ctrlDSwitchesToLength() {
    driver->typeInput("7");
    send({"ctrl+d"});
    QVERIFY(driver->window->windowTitle().endsWith(" - długość"));
}

QTEST_MAIN(RealKeysCheck)
#include "real_keys_check.moc"
