// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include <QClipboard>

// Input no user should type but any user can paste, and numbers that leave
// the double range in every category: the window must not crash, never show
// an infinity or a NaN, keep the input exactly as pasted, and work normally
// for the next calculation.
class HostileInputTest : public QObject {
    Q_OBJECT

  private slots:
    void pastedTextIsKeptAndReadByTheRule_data();
    void pastedTextIsKeptAndReadByTheRule();
    void digitsUpToTheBound();
    void theCopyPathGivesTheInputWhole_data();
    void theCopyPathGivesTheInputWhole();
    void overflowInEveryCategory_data();
    void overflowInEveryCategory();
};

namespace {

// Replaces the input box's text with a paste, as Ctrl+V does it.
void paste(const WindowDriver& d, const QString& text) {
    QLineEdit* input = d.text(1);
    input->setFocus();
    input->selectAll();
    QTest::keyClick(input, Qt::Key_Backspace);
    QApplication::clipboard()->setText(text);
    QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier);
}

bool showsNoSpecialValue(const QString& result) {
    return !result.contains("inf", Qt::CaseInsensitive) && !result.contains("nan", Qt::CaseInsensitive);
}

// After whatever came before, an ordinary calculation still gives its result.
void expectUsable(const WindowDriver& d, const QString& input, const QString& result) {
    d.typeInput(input);
    QCOMPARE(d.text(1)->text(), input);
    QCOMPARE(d.calculateByEnter(), result);
}

} // namespace

// Mass, from funty to kilogramy: 5 gives 2,02752 and 123 gives 49,876992.
void HostileInputTest::pastedTextIsKeptAndReadByTheRule_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");
    struct Row {
        const char* name;
        QString pasted;
        const char* result;
    };
    // clang-format off
    const Row rows[] = {
        {"control characters only",                       "\x01\x02\x1b\x7f\r\x0b\x0c",      "0"                   },
        {"tabs, line feeds and spaces inside the digits", "\t1\n2 3\n",                      "49,876992"           },
        {"characters outside ASCII end the number",       QString::fromUtf8("5ą€😀\u00a012"), "2,02752"             },
        {"a carriage return is not dropped: it ends it",  "5\r\n5",                          "2,02752"             },
        {"a NUL character ends the number",               QString("5") + QChar(0) + "5",     "2,02752"             },
        {"non-ASCII digits are not digits",               QString::fromUtf8("٣5"),           "0"                   },
        {"beyond the double range",                       "1E999",                           "poza zakresem"       },
        {"negative, beyond the double range",             "-1E999",                          "poza zakresem"       },
        {"below the smallest double",                     "1E-999",                          "0"                   },
        {"an exponent too long for any integer",          "1E99999999999999999999999",       "poza zakresem"       },
        {"hexadecimal beyond 64 bits",                    "&HFFFFFFFFFFFFFFFFFFFF",          "poza zakresem"       },
        {"octal beyond 64 bits",                          "&O7777777777777777777777",        "poza zakresem"       },
        {"the largest hexadecimal number",                "&HFFFFFFFFFFFFFFFF",              "7,48022850886552E+18"},
        {"not a number to any other reader",              "nan inf 0x1p3",                   "0"                   },
    };
    // clang-format on
    for (const Row& row : rows)
        QTest::newRow(row.name) << row.pasted << QString(row.result);
}

void HostileInputTest::pastedTextIsKeptAndReadByTheRule() {
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    WindowDriver d;
    paste(d, pasted);
    QCOMPARE(d.text(1)->text(), pasted);
    QCOMPARE(d.calculateByEnter(), result);
    QCOMPARE(d.text(1)->text(), pasted);
    expectUsable(d, "5", "2,02752");
}

// The box holds 32 767 characters, and a paste of that many is read whole.
void HostileInputTest::digitsUpToTheBound() {
    WindowDriver d;
    const QString digits(32767, QChar('7'));
    paste(d, digits);
    QVERIFY(d.text(1)->text() == digits);
    QCOMPARE(d.calculateByEnter(), QString("poza zakresem"));
    QVERIFY(d.text(1)->text() == digits);

    // The same digits as a fraction are a plain number again.
    paste(d, "0." + digits.left(digits.size() - 2));
    QCOMPARE(d.text(1)->text().size(), digits.size());
    QCOMPARE(d.calculateByEnter(), QString("0,315392"));
    expectUsable(d, "5", "2,02752");
}

// The same unit on both sides copies the input into the result box whole,
// up to the most the input box holds, and so does copying it out.
void HostileInputTest::theCopyPathGivesTheInputWhole_data() {
    QTest::addColumn<int>("shortcut");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("otherUnit");
    QTest::addColumn<int>("length");
    for (int length : {13, 32767}) {
        QTest::addRow("temperature, %d characters", length)
            << int(Qt::Key_T) << QString() << "stopnie Fahrenheita"
            << "Kelwiny" << length;
        QTest::addRow("road distances, %d characters", length)
            << int(Qt::Key_D) << QString::fromUtf8("drożne") << "mile francuskie"
            << "mile polskie" << length;
    }
}

void HostileInputTest::theCopyPathGivesTheInputWhole() {
    QFETCH(int, shortcut);
    QFETCH(QString, system);
    QFETCH(QString, unit);
    QFETCH(QString, otherUnit);
    QFETCH(int, length);
    WindowDriver d;
    QTest::keyClick(d.window.get(), Qt::Key(shortcut), Qt::ControlModifier);
    if (!system.isEmpty()) {
        d.pick(1, system);
        d.pick(2, system);
    }
    d.choose(1, unit);
    d.choose(2, unit);
    const QString piece = QString::fromUtf8("-1,5E3 ą€😀\t");
    QString input;
    while (input.size() < length)
        input += piece;
    input.truncate(length);
    // Whole characters only: half of a pair would not survive any copy.
    if (input.back().isHighSurrogate()) input.back() = u'7';
    paste(d, input);
    QVERIFY(d.text(1)->text() == input);
    QVERIFY(d.calculateByEnter() == input);
    d.text(2)->setFocus();
    QTest::keyClick(d.text(2), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d.text(2), Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QApplication::clipboard()->text() == input);
    QVERIFY(d.text(1)->text() == input);

    // A pick leaves the result; the box is not set again, so the cursor
    // stays where the user put it.
    QTest::keyClick(d.text(2), Qt::Key_Home);
    d.choose(2, otherUnit);
    QVERIFY(d.text(2)->text() == input);
    QCOMPARE(d.text(2)->cursorPosition(), 0);
}

// The default lists stand at polskie against metryczne: a large Polish unit
// taken to the smallest metric one leaves the range on the way.
void HostileInputTest::overflowInEveryCategory_data() {
    QTest::addColumn<int>("shortcut");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("usable");
    struct Row {
        const char* name;
        Qt::Key shortcut;
        const char* source;
        const char* target;
        const char* usable;
    };
    // clang-format off
    const Row rows[] = {
        {"mass",        Qt::Key_M, "centnary",          "miligramy",             "81100800"   },
        {"length",      Qt::Key_D, "łokcie",            "milimetry",             "1152"       },
        {"area",        Qt::Key_P, "morgi",             "milimetry kw.",         "11197440000"},
        {"volume",      Qt::Key_O, "korce",             "mililitry (cm sześć.)", "256000"     },
        {"temperature", Qt::Key_T, "stopnie Celsjusza", "stopnie Fahrenheita",   "35,6"       },
    };
    // clang-format on
    for (const Row& row : rows)
        for (const char* input : {"1E308", "-1E308"})
            QTest::addRow("%s, %s", row.name, input)
                << int(row.shortcut) << QString::fromUtf8(row.source) << QString::fromUtf8(row.target)
                << input << QString(row.usable);
}

void HostileInputTest::overflowInEveryCategory() {
    QFETCH(int, shortcut);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, input);
    QFETCH(QString, usable);
    WindowDriver d;
    QTest::keyClick(d.window.get(), Qt::Key(shortcut), Qt::ControlModifier);
    d.choose(1, source);
    d.choose(2, target);
    paste(d, input);
    const QString result = d.calculateByEnter();
    QVERIFY2(showsNoSpecialValue(result), qPrintable(result));
    QCOMPARE(result, QString("poza zakresem"));
    QCOMPARE(d.text(1)->text(), input);
    expectUsable(d, "2", usable);
}

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
