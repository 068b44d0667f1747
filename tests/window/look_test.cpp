// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork.h"
#include "category.h"
#include "form1_geometry.h"
#include "layout_scale.h"
#include "polish_translations.h"
#include "window_driver.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QStyle>

class LookTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY(installPolishTranslations(*QCoreApplication::instance())); }
    void contextMenuOfTheTextBoxesIsPolish();
    void everyControlHasAPolishAccessibleName();
    void picturesLoadWithoutWarningsAtEveryScale();
    void noCaptionIsClipped_data();
    void noCaptionIsClipped();
    void scaleIsWhatEveryCaptionsOwnSizeHintNeeds_data() { noCaptionIsClipped_data(); }
    void scaleIsWhatEveryCaptionsOwnSizeHintNeeds();
    void windowIconArrivesWithTheFirstFrame();
};

namespace {

QStringList actionTexts(QMenu* menu) {
    QStringList texts;
    for (QAction* action : menu->actions())
        if (!action->isSeparator()) texts << action->text().remove('&').section('\t', 0, 0);
    return texts;
}

QString accessibleName(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

QStringList labelsOf(QObject* object) {
    QStringList labels;
    const auto relations = QAccessible::queryAccessibleInterface(object)->relations(QAccessible::Label);
    for (const auto& relation : relations)
        labels << relation.first->text(QAccessible::Name);
    return labels;
}

// The window scale found the plain way: a size hint for every caption of
// every category in its own slot, every system name in one list, the result
// box and the button.
double scaleFromEverySizeHint() {
    auto ratio = [](int pixels, int twips) { return pixels * TwipScale::twipsPerPixel / twips; };
    double scale = 1.0;
    QRadioButton slot;
    QComboBox list;
    for (const measures::Category& category : measures::categories()) {
        for (const measures::UnitSystem* system : category.systems) {
            if (!system->listText.empty()) list.addItem(QString::fromUtf8(system->listText));
            for (std::size_t row = 0; row < system->units.size(); ++row) {
                slot.setText(QString::fromUtf8(system->units[row].caption));
                const QSize needed = slot.sizeHint();
                scale = std::max({scale, ratio(needed.width(), form1::sourceSlotWidths[row]),
                                  ratio(needed.width(), form1::targetSlotWidths[row]),
                                  ratio(needed.height(), form1::slotHeight)});
            }
        }
    }
    scale = std::max({scale, ratio(list.sizeHint().width(), form1::boxWidth),
                      ratio(list.sizeHint().height(), form1::boxHeight)});
    QLineEdit box;
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const QString longestResult = "-8" + QLocale().decimalPoint() + "88888888888888E-308";
    scale = std::max(
        {scale, ratio(box.sizeHint().height(), form1::boxHeight),
         ratio(QFontMetrics(box.font()).horizontalAdvance(longestResult) + 2 * frame + 6, form1::boxWidth)});
    QPushButton button(form1::calculateCaption);
    const QFontMetrics metrics(button.font());
    const int buttonText =
        metrics.horizontalAdvance(QStringLiteral("Obliczenia")) + 2 * metrics.averageCharWidth() + 8;
    return std::max({scale, ratio(buttonText, form1::buttonWidth),
                     ratio(button.sizeHint().height(), form1::buttonHeight)});
}

QtMessageHandler previousHandler = nullptr;
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
    previousHandler(type, context, message);
}

} // namespace

void LookTest::contextMenuOfTheTextBoxesIsPolish() {
    WindowDriver d;
    for (int box : {1, 2}) {
        std::unique_ptr<QMenu> menu(d.text(box)->createStandardContextMenu());
        const QStringList texts = actionTexts(menu.get());
        QVERIFY2(texts.contains("Skopiuj"), qPrintable(texts.join(", ")));
        QVERIFY2(texts.contains("Zaznacz wszystko"), qPrintable(texts.join(", ")));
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

void LookTest::picturesLoadWithoutWarningsAtEveryScale() {
    warnings.clear();
    previousHandler = qInstallMessageHandler(collectWarnings);
    // Rendered sizes, sizes between them, and sizes past both ends.
    for (const char* art : {"mass", "length", "area", "volume", "temperature"}) {
        for (int devicePixels : {35, 44, 53, 70, 37, 50, 20, 300}) {
            const QPixmap pixmap = artwork::picture(art, devicePixels);
            QVERIFY2(!pixmap.isNull(), art);
            QCOMPARE(pixmap.size(), QSize(devicePixels, devicePixels));
        }
    }
    const QIcon icon = artwork::windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    QCOMPARE(sizes.size(), 8);
    for (const QSize& size : sizes)
        QCOMPARE(icon.pixmap(size).size(), size);
    qInstallMessageHandler(previousHandler);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join("\n")));
}

void LookTest::noCaptionIsClipped_data() {
    QTest::addColumn<double>("fontScale");
    QTest::newRow("default font") << 1.0;
    QTest::newRow("font 1.25 times larger") << 1.25;
}

void LookTest::noCaptionIsClipped() {
    QFETCH(double, fontScale);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * fontScale);
    QApplication::setFont(font);
    {
        WindowDriver d;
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
        QVERIFY(metrics.horizontalAdvance(d.text(2)->text()) + 2 * frame + 4 <= d.text(2)->width());
        for (Qt::Key category : {Qt::Key_M, Qt::Key_D, Qt::Key_P, Qt::Key_O, Qt::Key_T}) {
            QTest::keyClick(d.window.get(), category, Qt::ControlModifier);
            QVERIFY(fits(d.list(1)));
            QVERIFY(metrics.height() <= d.text(1)->height());
            const int systems = std::max(d.list(1)->count(), 1);
            for (int system = 0; system < systems; ++system) {
                for (int side : {1, 2}) {
                    if (d.list(side)->count() > 0) d.pick(side, d.list(side)->itemText(system));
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

void LookTest::scaleIsWhatEveryCaptionsOwnSizeHintNeeds() {
    QFETCH(double, fontScale);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * fontScale);
    QApplication::setFont(font);
    const double reference = scaleFromEverySizeHint();
    const double measured = mainWindowScale();
    QApplication::setFont(original);
    QCOMPARE(measured, reference);
}

void LookTest::windowIconArrivesWithTheFirstFrame() {
    WindowDriver d;
    QTRY_COMPARE(d.window->windowIcon().availableSizes().size(), 8);
    const QIcon icon = d.window->windowIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(LookTest)
#include "look_test.moc"
