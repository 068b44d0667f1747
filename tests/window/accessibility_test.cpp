// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include "panel.h"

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

// The first slot of a side (Option number) that mass, as it starts, hides:
// one that is also disabled, or one that is not when the side has such a
// slot. Asked of the model, so that a new unit leaves the test alone.
int hiddenSlot(const WindowDriver& d, measures::Side side, bool disabled) {
    const measures::Panel& panel = d.window->model().panel;
    auto first = [&](auto wanted) {
        for (int slot = 1; slot <= measures::slotsPerSide; ++slot)
            if (wanted(panel.slot(side, slot))) return measures::Panel::firstOption(side) + slot - 1;
        return 0;
    };
    if (disabled) return first([](const measures::UnitSlot& s) { return !s.visible && !s.enabled; });
    const int enabled = first([](const measures::UnitSlot& s) { return !s.visible && s.enabled; });
    return enabled ? enabled : first([](const measures::UnitSlot& s) { return !s.visible; });
}

// Mass as it starts: Polish funty on the source side, metric kilogramy on
// the target side. 100 funty are 40,5504 kg; 100 łuty are 1,2672 kg.
void AccessibilityTest::onlyAShownEnabledSlotCanBeChosen_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QString>("result");
    const int source = int(measures::Side::Source), target = int(measures::Side::Target);
    QTest::newRow("toggling a hidden source slot") << source << false << true << "40,5504";
    QTest::newRow("pressing a hidden source slot") << source << false << false << "40,5504";
    QTest::newRow("toggling a hidden, disabled source slot") << source << true << true << "40,5504";
    QTest::newRow("toggling a hidden target slot") << target << false << true << "40,5504";
    QTest::newRow("pressing a hidden, disabled target slot") << target << true << false << "40,5504";
    QTest::newRow("toggling a shown slot chooses it") << -1 << false << true << "1,2672";
}

void AccessibilityTest::onlyAShownEnabledSlotCanBeChosen() {
    QFETCH(int, side);
    QFETCH(bool, disabled);
    QFETCH(bool, toggle);
    QFETCH(QString, result);
    WindowDriver d;
    const int number =
        side < 0 ? d.optionWithCaption(1, "łuty") : hiddenSlot(d, measures::Side(side), disabled);
    QVERIFY2(number > 0, "mass hides no slot of this kind");
    const int sourceSelected = d.optionWithCaption(1, "funty");
    const int targetSelected = d.optionWithCaption(2, "kilogramy");
    QVERIFY(d.option(sourceSelected)->isChecked() && d.option(targetSelected)->isChecked());
    QAccessibleActionInterface* actions = accessible(d.option(number))->actionInterface();
    QVERIFY(actions);
    const QString action =
        toggle ? QAccessibleActionInterface::toggleAction() : QAccessibleActionInterface::pressAction();
    actions->doAction(action);
    QTest::qWait(200); // a press animates the click first
    const bool usable = d.option(number)->isVisible() && d.option(number)->isEnabled();
    QCOMPARE(usable, side < 0);
    QCOMPARE(d.option(number)->isChecked(), usable);
    QCOMPARE(d.window->model().panel.Option(number).selected, usable);
    QVERIFY(d.option(targetSelected)->isChecked());
    QCOMPARE(d.option(sourceSelected)->isChecked(), !usable);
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

// Only the slots the model shows are in the tree, by their captions.
void AccessibilityTest::hiddenSlotsAreNotInTheTree() {
    WindowDriver d;
    const measures::Panel& panel = d.window->model().panel;
    auto shown = [&](measures::Side side) {
        QStringList captions;
        for (int slot = 1; slot <= measures::slotsPerSide; ++slot)
            if (panel.slot(side, slot).visible)
                captions << QString::fromStdString(panel.slot(side, slot).caption);
        return captions;
    };
    QWidget* source = d.find<QGroupBox>("Frame1");
    QWidget* target = d.find<QGroupBox>("Frame2");
    QCOMPARE(accessible(source)->text(QAccessible::Name), QString("Z:"));
    QCOMPARE(slotNames(source), shown(measures::Side::Source));
    QCOMPARE(slotNames(target), shown(measures::Side::Target));
    const int number = hiddenSlot(d, measures::Side::Source, false);
    QVERIFY(number > 0);
    QAccessibleInterface* hidden = accessible(d.option(number));
    QCOMPARE(accessible(source)->indexOfChild(hidden), -1);
    QVERIFY(hidden->state().invisible);

    // Another system shows other slots, and the tree follows.
    d.pick(1, "angielskie");
    QCOMPARE(slotNames(source), shown(measures::Side::Source));
    if (panel.Option(number).visible)
        QVERIFY(accessible(source)->indexOfChild(accessible(d.option(number))) >= 0);
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
