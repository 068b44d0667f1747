// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include <QAccessible>
#include <QGroupBox>

// What an assistive tool can do through Qt's accessibility interfaces, the
// ones a screen reader's calls arrive at.
class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void onlyAShownEnabledSlotCanBeChosen_data();
    void onlyAShownEnabledSlotCanBeChosen();
    void theResultBoxTakesNoText();
    void theInputBoxTakesTextAsAPaste();
    void charactersAreFoundWhereTheyAreDrawn();
    void hiddenSlotsAreNotInTheTree();
};

namespace {

QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// The names of a frame's radio buttons, as the tree lists them.
QStringList slotNames(QWidget* frame) {
    QStringList names;
    QAccessibleInterface* group = accessible(frame);
    for (int i = 0; i < group->childCount(); ++i)
        if (group->child(i)->role() == QAccessible::RadioButton)
            names << group->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

// Mass as it starts: Polish funty on the source side (slots 6 to 8 hidden,
// 8 also disabled), metric kilogramy on the target side (15 and 16 hidden).
// 100 funty are 40,5504 kg; 100 łuty are 1,2672 kg.
void AccessibilityTest::onlyAShownEnabledSlotCanBeChosen_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QString>("result");
    QTest::newRow("toggling a hidden source slot") << 6 << true << "40,5504";
    QTest::newRow("pressing a hidden source slot") << 7 << false << "40,5504";
    QTest::newRow("toggling a hidden, disabled source slot") << 8 << true << "40,5504";
    QTest::newRow("toggling a hidden target slot") << 15 << true << "40,5504";
    QTest::newRow("pressing a hidden, disabled target slot") << 16 << false << "40,5504";
    QTest::newRow("toggling a shown slot chooses it") << 2 << true << "1,2672";
}

void AccessibilityTest::onlyAShownEnabledSlotCanBeChosen() {
    QFETCH(int, number);
    QFETCH(bool, toggle);
    QFETCH(QString, result);
    WindowDriver d;
    QAccessibleActionInterface* actions = accessible(d.option(number))->actionInterface();
    QVERIFY(actions);
    const QString action =
        toggle ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
    actions->doAction(action);
    QTest::qWait(200); // a press animates the click first
    const bool usable = d.option(number)->isVisible() && d.option(number)->isEnabled();
    QCOMPARE(d.option(number)->isChecked(), usable);
    QCOMPARE(d.window->model().panel.Option(number).selected, usable);
    QVERIFY(d.option(12)->isChecked());
    QCOMPARE(d.option(3)->isChecked(), number != 2);
    d.typeInput("100");
    QCOMPARE(d.calculateByEnter(), result);
}

void AccessibilityTest::theResultBoxTakesNoText() {
    WindowDriver d;
    d.typeInput("5");
    d.calculateByEnter();
    QAccessibleInterface* box = accessible(d.text(2));
    QCOMPARE(box->role(), QAccessible::EditableText);
    QVERIFY(box->state().readOnly);
    QVERIFY(!box->state().editable);
    QVERIFY(!box->editableTextInterface());
    box->setText(QAccessible::Value, "999");
    QCOMPARE(d.text(2)->text(), QString("2,02752"));
    QAccessibleTextInterface* text = box->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), QString("2,02752"));
    QCOMPARE(box->text(QAccessible::Value), QString("2,02752"));
}

// Not typed, so not filtered: it is read by the number rule like a paste.
void AccessibilityTest::theInputBoxTakesTextAsAPaste() {
    WindowDriver d;
    d.typeInput("5");
    d.calculateByEnter();
    QAccessibleEditableTextInterface* editable = accessible(d.text(1))->editableTextInterface();
    QVERIFY(editable);
    editable->insertText(0, "-");
    QCOMPARE(d.text(1)->text(), QString("-5"));
    QVERIFY(d.text(2)->text().isEmpty());
    QCOMPARE(d.calculateByEnter(), QString("-2,02752"));
    editable->replaceText(1, 2, "100");
    editable->deleteText(0, 1);
    QCOMPARE(d.text(1)->text(), QString("100"));
    QCOMPARE(d.calculateByEnter(), QString("40,5504"));
    QTest::keyClick(d.text(1), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(d.text(1)->text(), QString("-100"));
}

// What a magnifier or a screen reader's mouse review asks: where each
// character is, and which character is under a point.
void AccessibilityTest::charactersAreFoundWhereTheyAreDrawn() {
    WindowDriver d;
    d.typeInput("1,5E3");
    QAccessibleTextInterface* text = accessible(d.text(1))->textInterface();
    const QRect box(d.text(1)->mapToGlobal(QPoint(0, 0)), d.text(1)->size());
    int previousRight = box.left();
    for (int offset = 0; offset < 5; ++offset) {
        const QRect character = text->characterRect(offset);
        QVERIFY2(box.contains(character), qPrintable(QString::number(offset)));
        QVERIFY(character.left() >= previousRight - 1);
        QCOMPARE(text->offsetAtPoint(character.center() - QPoint(1, 0)), offset);
        previousRight = character.right();
    }
    QVERIFY(text->characterRect(5).isEmpty());
}

void AccessibilityTest::hiddenSlotsAreNotInTheTree() {
    WindowDriver d;
    QWidget* source = d.find<QGroupBox>("Frame1");
    QWidget* target = d.find<QGroupBox>("Frame2");
    QCOMPARE(accessible(source)->text(QAccessible::Name), QString("Z:"));
    QCOMPARE(slotNames(source), (QStringList{"grany", "łuty", "funty", "kamienie", "centnary"}));
    QCOMPARE(slotNames(target),
             (QStringList{"miligramy", "gramy", "dekagramy", "kilogramy", "centnary", "tony"}));
    QAccessibleInterface* hidden = accessible(d.option(6));
    QCOMPARE(accessible(source)->indexOfChild(hidden), -1);
    QVERIFY(hidden->state().invisible);

    d.pick(1, "angielskie");
    QCOMPARE(slotNames(source), (QStringList{"grany", "penny weights", "uncje troy", "funty troy", "drams",
                                             "uncje", "funty (lbs)"}));
    QVERIFY(accessible(source)->indexOfChild(accessible(d.option(6))) >= 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
