// SPDX-License-Identifier: GPL-3.0-or-later
#include "polish_translations.h"
#include "window_driver.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStyle>

// Checks that the main window speaks Polish and that its captions fit where they are drawn. The
// translations are installed once for the whole application, and each test then builds its own
// WindowDriver, whose window picks them up. Names are read through the accessibility interface, as
// a screen reader would read them. The clipping test changes the application's font before it
// builds its window and puts the old font back after that window is gone.
class LookTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before the other slots, and if it fails QTest runs none of them, so a missing
    // translation is reported here first.
    void initTestCase() { QVERIFY(installPolishTranslations(*QCoreApplication::instance())); }
    void contextMenuOfTheTextBoxesIsPolish();
    void everyControlHasAPolishAccessibleName();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
};

namespace {

// Gives the captions as a user reads them: without separators, accelerator ampersands or the
// shortcut after the tab.
QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().remove('&').section('\t', 0, 0);
    return texts;
}

// The object must have an accessible interface, as widgets do.
QString accessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

// Collects the names of the objects that stand in a label relation to this one. The two lists are
// checked this way, by the label tied to them and not by a name of their own.
QStringList labelsOf(QObject* object) {
    QStringList labels;
    const auto relations = QAccessible::queryAccessibleInterface(object)->relations(QAccessible::Label);
    for (const auto& relation : relations)
        labels << relation.first->text(QAccessible::Name);
    return labels;
}

} // namespace

void LookTest::contextMenuOfTheTextBoxesIsPolish() {
    WindowDriver d;
    for (int box : {1, 2}) {
        std::unique_ptr<QMenu> menu(d.text(box)->createStandardContextMenu());
        const QStringList texts = actionTexts(menu.get());
        QVERIFY2(texts.contains("Skopiuj"), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Zaznacz wszystko"), qPrintable(texts.join(", ")));
        // Undo and paste are asked for only in the input box.
        if (box == 1) {
            QVERIFY2(texts.contains("Cofnij"), qPrintable(texts.join(", ")));
            QVERIFY2(texts.contains("Wklej"), qPrintable(texts.join(", ")));
        }
    }
}

void LookTest::everyControlHasAPolishAccessibleName() {
    WindowDriver d;
    QCOMPARE(accessibleName(d.text(1)), QString("Wartość do przeliczenia"));
    QCOMPARE(accessibleName(d.text(2)), QString("Wynik przeliczenia"));
    QVERIFY(labelsOf(d.list(1)).contains("System jednostek źródłowych"));
    QVERIFY(labelsOf(d.list(2)).contains("System jednostek docelowych"));
    QCOMPARE(accessibleName(d.find<QPushButton>("Command1")), QString("Obliczenia"));
    QCOMPARE(accessibleName(d.find<QLabel>("Image2")), QString("Miary długości"));
    QCOMPARE(accessibleName(d.option(3)), QString("funty"));
    QCOMPARE(accessibleName(d.window.get()), QString("Merotron - masa"));
    for (QAction* item : d.measureItems())
        QVERIFY(!item->text().isEmpty());
}

void LookTest::noCaptionIsClipped_data() {
    QTest::addColumn<double>("fontScale");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font 1.25 times larger") << 1.25;
}

void LookTest::noCaptionIsClipped() {
    QFETCH(double, fontScale);
    // Without a font every caption measures as nothing and fits anywhere.
    QVERIFY2(!QFontDatabase::families().isEmpty(), "no fonts to measure the captions with");
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * fontScale);
    // Must come before the window is built, so that its layout is worked out with the larger font.
    QApplication::setFont(font);
    {
        WindowDriver d;
        // A widget fits when its size hint is no larger than its real size in both directions.
        auto fits = [](QWidget* widget) {
            const QSize needed = widget->sizeHint();
            return needed.width() <= widget->width() && needed.height() <= widget->height();
        };
        const QFontMetrics metrics(font);
        QPushButton* button = d.find<QPushButton>("Command1");
        QVERIFY(metrics.horizontalAdvance("Obliczenia") < button->width());
        // The longest result a calculation can write shows in full.
        d.pick(1, "metryczne");
        d.pick(2, "metryczne");
        d.choose(1, "kilogramy");
        d.choose(2, "kilogramy");
        d.text(1)->setText("-8.88888888888888E-308");
        QCOMPARE(d.calculateByEnter(), QString("-8,88888888888888E-308"));
        const int frame = d.text(2)->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, d.text(2));
        // Besides the text there must be room for the frame on both sides and 4 pixels more: with
        // a frame of 2, the text has to be at least 8 pixels narrower than the box.
        QVERIFY(metrics.horizontalAdvance(d.text(2)->text()) + 2 * frame + 4 <= d.text(2)->width());
        for (Qt::Key category : {Qt::Key_M, Qt::Key_D, Qt::Key_P, Qt::Key_O, Qt::Key_T}) {
            QTest::keyClick(d.window.get(), category, Qt::ControlModifier);
            QVERIFY(fits(d.list(1)));
            QVERIFY(metrics.height() <= d.text(1)->height());
            // A category with an empty list still gets one pass, so that its options are measured
            // too; the pick below is then skipped.
            const int systems = std::max(d.list(1)->count(), 1);
            for (int system = 0; system < systems; ++system) {
                for (int side : {1, 2}) {
                    // Both sides take the entry at the same index, counted on the first list.
                    if (d.list(side)->count() > 0) d.pick(side, d.list(side)->itemText(system));
                    // Options 1 to 8 belong to the first side and 9 to 16 to the second.
                    for (int number = side == 1 ? 1 : 9, last = number + 7; number <= last; ++number) {
                        QRadioButton* slot = d.option(number);
                        if (slot->isVisible())
                            QVERIFY2(
                                fits(slot),
                                qPrintable(QStringLiteral("%1 in %2").arg(slot->text(), slot->objectName())));
                    }
                }
            }
        }
    }
    QApplication::setFont(original);
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
