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
#include <array>
#include <string_view>
#include <unordered_map>

namespace {

double ratio(int neededPixels, int twips) { return neededPixels * TwipScale::twipsPerPixel / twips; }

} // namespace

double mainWindowScale() {
    double scale = 1.0;

    // A radio button's size hint is its caption's width plus what the style
    // adds, which is the same for every caption, and its height is the line
    // height of the font. So only the widest caption of each slot row needs a
    // size hint; the others are only shaped, once per distinct caption, and
    // compared by their advance, which orders them as the size hints do.
    QRadioButton slotProbe;
    const QFontMetricsF captionMetrics(slotProbe.font());
    std::unordered_map<std::string_view, qreal> advances;
    advances.reserve(128);
    std::array<std::string_view, measures::slotsPerSide> widest{};
    std::array<qreal, measures::slotsPerSide> widestAdvance;
    widestAdvance.fill(-1);
    QComboBox listProbe;
    for (const measures::Category& category : measures::categories()) {
        for (const measures::UnitSystem* system : category.systems) {
            const QString listText = QString::fromUtf8(system->listText);
            if (!listText.isEmpty() && listProbe.findText(listText) < 0) listProbe.addItem(listText);
            for (std::size_t row = 0; row < system->units.size(); ++row) {
                const std::string_view caption = system->units[row].caption;
                auto [known, added] = advances.try_emplace(caption, 0.0);
                if (added) known->second = captionMetrics.horizontalAdvance(QString::fromUtf8(caption));
                if (known->second > widestAdvance[row]) {
                    widestAdvance[row] = known->second;
                    widest[row] = caption;
                }
            }
        }
    }
    for (std::size_t row = 0; row < widest.size(); ++row) {
        if (widestAdvance[row] < 0) continue;
        slotProbe.setText(QString::fromUtf8(widest[row]));
        const QSize needed = slotProbe.sizeHint();
        for (const int* widths : {form1::sourceSlotWidths, form1::targetSlotWidths})
            scale = std::max(scale, ratio(needed.width(), widths[row]));
        scale = std::max(scale, ratio(needed.height(), form1::slotHeight));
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
