// SPDX-License-Identifier: GPL-3.0-or-later
// The window scale is the one the plain way of measuring gives: a size hint
// for every caption of every category in its own slot, while the window
// itself takes size hints only for the captions its estimates put near the
// top.
#include "category.h"
#include "form1_geometry.h"
#include "layout_scale.h"
#include "twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <algorithm>

// Computes the scale a second time by brute force and compares it with mainWindowScale() under
// several fonts. The application font is the state both sides share: a test row sets it, takes
// both measurements under it and puts the original back.
class LayoutScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void scaleIsWhatEveryCaptionsOwnSizeHintNeeds_data();
    void scaleIsWhatEveryCaptionsOwnSizeHintNeeds();
};

namespace {

// The scale at which a control designed as this many twips becomes the given number of pixels.
double ratio(int pixels, int twips) { return pixels * TwipScale::twipsPerPixel / twips; }

// Keeps the largest ratio any control needs, starting from 1.0, so a small font cannot bring the
// scale below that. Widgets are created here, after the font is set, and so take it over.
double scaleFromEverySizeHint() {
    double scale = 1.0;
    QRadioButton slot;
    QComboBox list;
    for (const measures::Category& category : measures::categories()) {
        for (const measures::UnitSystem* system : category.systems) {
            if (!system->listText.empty()) list.addItem(QString::fromUtf8(system->listText));
            for (std::size_t row = 0; row < system->units.size(); ++row) {
                slot.setText(QString::fromUtf8(system->units[row].caption));
                const QSize needed = slot.sizeHint();
                // A system can be picked on either side, so its caption must fit the slot of that
                // row in both frames, whose widths differ.
                scale = std::max({scale, ratio(needed.width(), form1::sourceSlotWidths[row]),
                                  ratio(needed.width(), form1::targetSlotWidths[row]),
                                  ratio(needed.height(), form1::slotHeight)});
            }
        }
    }
    // The list holds the systems of all categories by now, so one size hint covers the widest.
    scale = std::max({scale, ratio(list.sizeHint().width(), form1::boxWidth),
                      ratio(list.sizeHint().height(), form1::boxHeight)});
    QLineEdit box;
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    // A wide case for the result box: sign, separator and a three-digit negative exponent.
    const QString longestResult = "-8" + QLocale().decimalPoint() + "88888888888888E-308";
    scale = std::max(
        {scale, ratio(box.sizeHint().height(), form1::boxHeight),
         ratio(QFontMetrics(box.font()).horizontalAdvance(longestResult) + 2 * frame + 6, form1::boxWidth)});
    QPushButton button(form1::calculateCaption);
    const QFontMetrics metrics(button.font());
    // Measured without a mnemonic mark, since an ampersand would add width that is never drawn.
    const int buttonText =
        metrics.horizontalAdvance(QStringLiteral("Obliczenia")) + 2 * metrics.averageCharWidth() + 8;
    return std::max({scale, ratio(buttonText, form1::buttonWidth),
                     ratio(button.sizeHint().height(), form1::buttonHeight)});
}

} // namespace

void LayoutScaleTest::scaleIsWhatEveryCaptionsOwnSizeHintNeeds_data() {
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<QString>("family");
    QTest::newRow("smaller font") << 0.8 << QString();
    QTest::newRow("default font") << 1.0 << QString();
    QTest::newRow("font 1.25 times larger") << 1.25 << QString();
    QTest::newRow("font 2 times larger") << 2.0 << QString();
    // Kerning that widens some captions.
    QTest::newRow("serif font") << 1.0 << QStringLiteral("DejaVu Serif");
    QTest::newRow("serif font 1.25 times larger") << 1.25 << QStringLiteral("DejaVu Serif");
}

void LayoutScaleTest::scaleIsWhatEveryCaptionsOwnSizeHintNeeds() {
    QFETCH(double, fontScale);
    QFETCH(QString, family);
    const QFont original = QApplication::font();
    QFont font = original;
    font.setPointSizeF(original.pointSizeF() * fontScale);
    if (!family.isEmpty()) font.setFamily(family);
    QApplication::setFont(font);
    const double reference = scaleFromEverySizeHint();
    const double measured = mainWindowScale();
    // Restored before the comparison, because a failing QCOMPARE returns at once and the next row
    // would scale an already changed font.
    QApplication::setFont(original);
    // For doubles QCOMPARE allows a tiny relative difference, so rounding does not matter.
    QCOMPARE(measured, reference);
}

QTEST_MAIN(LayoutScaleTest)
#include "layout_scale_test.moc"
