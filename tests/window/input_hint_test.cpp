// SPDX-License-Identifier: GPL-3.0-or-later
// The hint at the input box when a calculation read only part of the input:
// typed and pasted inputs, what the tool tip and a screen reader get, and
// that an edit takes the hint away.
#include "window_driver.h"

#include <QAccessible>
#include <QClipboard>

class InputHintTest : public QObject {
    Q_OBJECT
  private slots:
    void hintsExactlyWhenPartWasUnread_data();
    void hintsExactlyWhenPartWasUnread();
    void anEditTakesTheHintAway();
};

namespace {

const QString commaHint = QString::fromUtf8("Odczytano: 2 (separatorem dziesiętnym jest kropka)");

QString screenReaderDescription(QWidget* box) {
    return QAccessible::queryAccessibleInterface(box)->text(QAccessible::Description);
}

} // namespace

void InputHintTest::hintsExactlyWhenPartWasUnread_data() {
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("hint");
    // Mass: Polish funty to kilograms; temperature: Celsius to Fahrenheit.
    QTest::newRow("typed decimal comma") << 1 << false << "2,5"
                                         << "0,811008" << commaHint;
    QTest::newRow("typed exponent") << 1 << false << "1.5E3"
                                    << "608,256"
                                    << "";
    QTest::newRow("pasted letter after the exponent") << 1 << true << "1.5E3x"
                                                      << "608,256"
                                                      << "Odczytano: 1.5E3";
    QTest::newRow("pasted small exponent letter") << 1 << true << "1e5"
                                                  << "40550,4"
                                                  << "";
    QTest::newRow("empty box") << 1 << false << ""
                               << "0"
                               << "";
    QTest::newRow("pasted minus") << 5 << true << "-40"
                                  << "-40"
                                  << "";
    QTest::newRow("pasted typeset minus")
        << 5 << true << QString::fromUtf8("\u221240") << "32"
        << QString::fromUtf8("Nie odczytano liczby, przyjęto 0 (minusem jest tylko znak „-”)");
}

void InputHintTest::hintsExactlyWhenPartWasUnread() {
    QFETCH(int, category);
    QFETCH(bool, pasted);
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QString, hint);
    WindowDriver d;
    d.window->mnuMiaraM_Click(category);
    if (category == 5) d.choose(2, QString::fromUtf8("stopnie Fahrenheita"));
    if (pasted) {
        // Into the empty box, with the key the user would press.
        QApplication::clipboard()->setText(input);
        d.text(1)->setFocus();
        QTest::keyClick(d.text(1), Qt::Key_V, Qt::ControlModifier);
    } else {
        d.typeInput(input);
    }
    QCOMPARE(d.text(1)->text(), input);
    QCOMPARE(d.calculateByEnter(), result);
    QCOMPARE(d.text(1)->toolTip(), hint);
    QCOMPARE(d.text(1)->accessibleDescription(), hint);
    QCOMPARE(screenReaderDescription(d.text(1)), hint);
    // Nothing interrupts the user: no dialog, and the focus stays in the box.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(QApplication::focusWidget(), d.text(1));
}

void InputHintTest::anEditTakesTheHintAway() {
    WindowDriver d;
    d.typeInput("2,5");
    d.calculateByEnter();
    QCOMPARE(d.text(1)->toolTip(), commaHint);

    // A pick of another unit keeps the result and the hint that goes with it.
    d.choose(2, QString::fromUtf8("gramy"));
    QCOMPARE(d.text(1)->toolTip(), commaHint);

    QTest::keyClick(d.text(1), Qt::Key_Backspace);
    QCOMPARE(d.text(1)->text(), QString("2,"));
    QCOMPARE(d.text(1)->toolTip(), QString());
    QCOMPARE(screenReaderDescription(d.text(1)), QString());
}

QTEST_MAIN(InputHintTest)
#include "input_hint_test.moc"
