// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_scale.h"

#include "category.h"
#include "form1_geometry.h"
#include "twips.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>

namespace {

double ratio(int neededPixels, int twips) { return neededPixels * TwipScale::twipsPerPixel / twips; }

} // namespace

double mainWindowScale() {
    double scale = 1.0;
    QRadioButton slotProbe;
    QComboBox listProbe;
    for (const measures::Category& category : measures::categories()) {
        for (const measures::UnitSystem* system : category.systems) {
            if (!system->listText.empty()) listProbe.addItem(QString::fromUtf8(system->listText));
            for (std::size_t row = 0; row < system->units.size(); ++row) {
                slotProbe.setText(QString::fromUtf8(system->units[row].caption));
                const QSize needed = slotProbe.sizeHint();
                for (const int* widths : {form1::sourceSlotWidths, form1::targetSlotWidths})
                    scale = std::max(scale, ratio(needed.width(), widths[row]));
                scale = std::max(scale, ratio(needed.height(), form1::slotHeight));
            }
        }
    }
    const QSize list = listProbe.sizeHint();
    scale = std::max({scale, ratio(list.width(), form1::boxWidth), ratio(list.height(), form1::boxHeight)});

    // The result box shows the longest text a result can have in full: a
    // sign, 15 digits, the separator and a three-digit exponent.
    QLineEdit boxProbe;
    scale = std::max(scale, ratio(boxProbe.sizeHint().height(), form1::boxHeight));
    const QString longestResult = "-8" + QLocale().decimalPoint() + "88888888888888E-308";
    const int frame = boxProbe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &boxProbe);
    const int resultWidth = QFontMetrics(boxProbe.font()).horizontalAdvance(longestResult) + 2 * frame + 6;
    scale = std::max(scale, ratio(resultWidth, form1::boxWidth));

    // A push button's size hint carries a style minimum width; what must fit
    // is its caption with the style's margins.
    QPushButton buttonProbe(form1::calculateCaption);
    const QFontMetrics metrics(buttonProbe.font());
    const int buttonText =
        metrics.horizontalAdvance(QStringLiteral("Obliczenia")) + 2 * metrics.averageCharWidth() + 8;
    scale = std::max({scale, ratio(buttonText, form1::buttonWidth),
                      ratio(buttonProbe.sizeHint().height(), form1::buttonHeight)});
    return scale;
}
