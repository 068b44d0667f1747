// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

// A result takes the decimal separator in force when it is written: the
// regional settings changed while the window is open show at the next
// calculation, by Enter or by the button, with no restart.
class DecimalSeparatorTest : public QObject {
    Q_OBJECT

  private slots:
    void followsTheSettingsOfTheMoment_data();
    void followsTheSettingsOfTheMoment();
    void cleanup() { QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland)); }
};

void DecimalSeparatorTest::followsTheSettingsOfTheMoment_data() {
    QTest::addColumn<bool>("byButton");
    QTest::addRow("Enter") << false;
    QTest::addRow("Oblicz") << true;
}

void DecimalSeparatorTest::followsTheSettingsOfTheMoment() {
    QFETCH(bool, byButton);
    WindowDriver d;
    d.typeInput("5");
    const auto calculate = [&] {
        if (byButton)
            QTest::mouseClick(d.find<QPushButton>("Command1"), Qt::LeftButton);
        else
            QTest::keyClick(d.text(1), Qt::Key_Return);
        return d.text(2)->text();
    };
    // 5 funty in kilograms, under settings changed in turn while the window stays open.
    const struct {
        QLocale locale;
        const char* result;
    } moments[] = {
        {QLocale(QLocale::Polish,  QLocale::Poland),        "2,02752"},
        {QLocale(QLocale::English, QLocale::UnitedStates),  "2.02752"},
        {QLocale(QLocale::German,  QLocale::Germany),       "2,02752"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "2.02752"},
    };
    for (const auto& moment : moments) {
        QLocale::setDefault(moment.locale);
        QCOMPARE(calculate(), QString(moment.result));
    }
    // What the user typed is left as it was.
    QCOMPARE(d.text(1)->text(), QString("5"));
}

QTEST_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
