// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_driver.h"

#include "spoken_status.h"
#include "too_long_notice.h"

#include <QClipboard>
#include <QSignalSpy>

// What the window tells a screen reader without moving the focus, action
// by action: what is said, each once, and nothing where nothing happened
// that a sighted user would see.
class SpokenStatusTest : public QObject {
    Q_OBJECT

  private slots:
    void eachActionSaysWhatItShows_data();
    void eachActionSaysWhatItShows();
};

using Action = void (*)(WindowDriver& d);
// QFETCH and addColumn pass values through QVariant, so the function pointer type has to be known
// to the meta-type system. The rows wrap each lambda in Action(...) because a bare lambda would be
// stored under its own closure type, not the column's.
Q_DECLARE_METATYPE(Action)

void SpokenStatusTest::eachActionSaysWhatItShows_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("said");
    const QString result = QStringLiteral("Wynik przeliczenia: 2,02752");
    QTest::newRow("the window opens") << Action([](WindowDriver&) {}) << QStringList();
    QTest::newRow("typing") << Action([](WindowDriver& d) { d.typeInput("5"); }) << QStringList();
    QTest::newRow("Enter says the result") << Action([](WindowDriver& d) {
        d.typeInput("5");
        d.calculateByEnter();
    }) << QStringList{result};
    QTest::newRow("Enter again says it again") << Action([](WindowDriver& d) {
        d.typeInput("5");
        d.calculateByEnter();
        d.calculateByEnter();
    }) << QStringList{result, result};
    QTest::newRow("Alt+L says the result, the focus staying") << Action([](WindowDriver& d) {
        d.typeInput("5");
        QTest::keyClick(d.window.get(), Qt::Key_L, Qt::AltModifier);
        // qFatal ends the whole test program, so a moved focus cannot pass as a mere difference in
        // what was said.
        if (!d.text(1)->hasFocus()) qFatal("the focus moved");
    }) << QStringList{result};
    QTest::newRow("a partial read says the hint with the result") << Action([](WindowDriver& d) {
        // Reading stops at the comma: 2 gives 0,811008, where 2.5 would give 1,01376.
        d.typeInput("2,5");
        d.calculateByEnter();
    }) << QStringList{"Wynik przeliczenia: 0,811008. Odczytano: 2 (separatorem dziesiętnym jest kropka)"};
    QTest::newRow("a refused paste says the notice") << Action([](WindowDriver& d) {
        d.typeInput("5");
        // 40 000 characters are more than the 32 767 the box holds, so the paste is refused whole
        // and the notice is the one text spoken.
        QApplication::clipboard()->setText(QString(40000, u'7'));
        QTest::keyClick(d.text(1), Qt::Key_V, Qt::ControlModifier);
    }) << QStringList{TooLongNotice::message()};
    QTest::newRow("a system picked says the system") << Action([](WindowDriver& d) {
        // Giving the list the focus must add no text of its own; just the Down key's change of
        // system is spoken.
        d.list(2)->setFocus();
        QTest::keyClick(d.list(2), Qt::Key_Down);
    }) << QStringList{"polskie"};
    QTest::newRow("a category chosen says the caption")
        << Action([](WindowDriver& d) { QTest::keyClick(d.window.get(), Qt::Key_D, Qt::ControlModifier); })
        << QStringList{"Merotron - długość"};
}

void SpokenStatusTest::eachActionSaysWhatItShows() {
    QFETCH(Action, action);
    QFETCH(QStringList, said);
    WindowDriver d;
    auto* status = d.find<SpokenStatus>("spokenStatus");
    // Connected after the window is built and before the action, so the list holds what is said
    // from here on.
    QSignalSpy spoken(status, &SpokenStatus::spoken);
    action(d);
    // Rebuilt on every call, because QTRY_COMPARE evaluates it again until it matches or time runs
    // out. Repeats are kept, so saying the result twice differs from saying it once.
    const auto heard = [&spoken] {
        QStringList texts;
        for (const QList<QVariant>& arguments : spoken)
            texts << arguments.at(0).toString();
        return texts;
    };
    // A mnemonic press animates the button and clicks it a moment later.
    QTRY_COMPARE(heard(), said);
}

QTEST_MAIN(SpokenStatusTest)
#include "spoken_status_test.moc"
