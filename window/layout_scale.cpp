// SPDX-License-Identifier: GPL-3.0-or-later
#include "layout_scale.h"

#include "category.h"
#include "form1_geometry.h"
#include "number_text.h"
#include "panel.h"
#include "twips.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

double ratio(int neededPixels, int twips) { return neededPixels * TwipScale::twipsPerPixel / twips; }

// A slot's twips: the narrower of the two sides' slots in its row.
int slotWidth(std::size_t row) {
    return std::min(form1::sourceSlotWidths[row], form1::targetSlotWidths[row]);
}

// A caption's width from the advances of its characters, each character
// measured once: what shaping gives but for kerning and ligatures, which
// change a caption's width by a few hundredths at most. Captions with marks
// or characters outside the basic plane are shaped.
class CaptionEstimate {
  public:
    explicit CaptionEstimate(const QFont& font) : metrics_(font) {}

    qreal operator()(const QString& caption) {
        qreal width = 0;
        for (QChar c : caption) {
            if (c.isSurrogate() || c.isMark()) return metrics_.horizontalAdvance(caption);
            auto [known, added] = advances_.try_emplace(c.unicode(), 0.0);
            if (added) known->second = metrics_.horizontalAdvance(c);
            width += known->second;
        }
        return width;
    }

  private:
    QFontMetricsF metrics_;
    std::unordered_map<char16_t, qreal> advances_;
};

// A caption whose estimate needs this much less than the largest need found
// so far cannot be what decides the scale.
constexpr double estimateMargin = 1.10;

// What the lists, the result box and the button need.
double scaleForTheOtherControls() {
    double scale = 1.0;
    // A list's size hint is its widest entry's width plus what the style
    // adds: only the entries estimated near the widest go into the probe.
    QComboBox listProbe;
    CaptionEstimate estimate(listProbe.font());
    QStringList names;
    qreal widest = 0;
    for (const measures::Category& category : measures::categories())
        for (const measures::UnitSystem* system : category.systems) {
            const QString name = QString::fromUtf8(system->listText);
            if (name.isEmpty() || names.contains(name)) continue;
            names << name;
            widest = std::max(widest, estimate(name));
        }
    for (const QString& name : names)
        if (estimate(name) * estimateMargin >= widest) listProbe.addItem(name);
    const QSize list = listProbe.sizeHint();
    scale = std::max({scale, ratio(list.width(), form1::boxWidth), ratio(list.height(), form1::boxHeight)});

    // The result box shows the longest text a result can have in full: a
    // sign, all significant digits, the separator and a three-digit exponent.
    QLineEdit boxProbe;
    scale = std::max(scale, ratio(boxProbe.sizeHint().height(), form1::boxHeight));
    const QString longestResult =
        "-8" + QLocale().decimalPoint() + QString(measures::significantDigits - 1, '8') + "E-308";
    const int frame = boxProbe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &boxProbe);
    const int resultWidth = QFontMetrics(boxProbe.font()).horizontalAdvance(longestResult) + 2 * frame + 6;
    scale = std::max(scale, ratio(resultWidth, form1::boxWidth));

    // A push button's size hint carries a style minimum width; what must fit
    // is its caption with the style's margins.
    QPushButton buttonProbe(form1::calculateCaption);
    const QFontMetrics metrics(buttonProbe.font());
    // The caption as drawn: without its accelerator mark.
    const QString drawnCaption = QString::fromUtf8(form1::calculateCaption).remove(QLatin1Char('&'));
    const int buttonText = metrics.horizontalAdvance(drawnCaption) + 2 * metrics.averageCharWidth() + 8;
    return std::max({scale, ratio(buttonText, form1::buttonWidth),
                     ratio(buttonProbe.sizeHint().height(), form1::buttonHeight)});
}

struct Caption {
    std::size_t row;
    QString text;
    qreal estimate; // estimated text width
};

} // namespace

double mainWindowScale() {
    double scale = scaleForTheOtherControls();

    // Slot captions: every distinct caption of every row, estimated.
    QRadioButton slotProbe;
    CaptionEstimate estimate(slotProbe.font());
    std::vector<Caption> captions;
    std::vector<std::vector<std::string_view>> seen(measures::slotsPerSide);
    for (const measures::Category& category : measures::categories())
        for (const measures::UnitSystem* system : category.systems)
            for (std::size_t row = 0; row < system->units.size(); ++row) {
                const std::string_view caption = system->units[row].caption;
                if (std::find(seen[row].begin(), seen[row].end(), caption) != seen[row].end()) continue;
                seen[row].push_back(caption);
                const QString text = QString::fromUtf8(caption);
                captions.push_back({row, text, estimate(text)});
            }
    if (captions.empty()) return scale;

    // A radio button's size hint is its caption's width plus what the style
    // adds, the same for every caption. Taking a real size hint for every
    // caption that might decide the scale, most needing first, and stopping
    // where the estimates fall clearly below what was found gives the scale
    // the size hints of all captions give, with a few of them.
    auto sizeHintFor = [&slotProbe](const Caption& caption) {
        slotProbe.setText(caption.text);
        return slotProbe.sizeHint();
    };
    const QSize first = sizeHintFor(captions.front());
    const qreal added = first.width() - captions.front().estimate;
    scale = std::max(scale, ratio(first.height(), form1::slotHeight));
    auto estimatedNeed = [added](const Caption& caption) {
        return (caption.estimate + added) * TwipScale::twipsPerPixel / slotWidth(caption.row);
    };
    std::sort(captions.begin(), captions.end(),
              [&](const Caption& a, const Caption& b) { return estimatedNeed(a) > estimatedNeed(b); });
    for (const Caption& caption : captions) {
        if (estimatedNeed(caption) * estimateMargin < scale) break;
        const QSize needed = sizeHintFor(caption);
        scale = std::max({scale, ratio(needed.width(), slotWidth(caption.row)),
                          ratio(needed.height(), form1::slotHeight)});
    }
    return scale;
}
