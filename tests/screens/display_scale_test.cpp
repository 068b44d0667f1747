// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as drawn at the display scale of the run (ctest runs this
// at 1, 1.25, 1.5 and 2 through QT_SCALE_FACTOR): separators in whole device
// pixels and alike, with nothing of the menu bar's own above them; pictures
// rendered for the screen's pixel ratio; the focus shown from the first frame.
#include "program_constants.h"
#include "window_driver.h"

#include <QLabel>
#include <QPixmap>
#include <QScreen>

class DisplayScaleTest : public QObject {
    Q_OBJECT

  private slots:
    void separatorsAreWholeDevicePixelsAndAlike();
    void picturesAreRenderedForThePixelRatio();
    void focusShowsInCombo1FromTheFirstFrame();
};

namespace {

struct Run {
    QRgb colour;
    int length;
};

// The colours down one column of device pixels, as runs.
QList<Run> runsDown(const QImage& image, int x) {
    QList<Run> runs;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb colour = image.pixel(x, y) & 0xffffff;
        if (!runs.isEmpty() && runs.last().colour == colour)
            ++runs.last().length;
        else
            runs.append({colour, 1});
    }
    return runs;
}

QString describe(const QList<Run>& runs) {
    QStringList parts;
    for (const Run& run : runs)
        parts << QStringLiteral("%1×%2").arg(run.colour, 6, 16, QChar('0')).arg(run.length);
    return parts.join(' ');
}

} // namespace

void DisplayScaleTest::separatorsAreWholeDevicePixelsAndAlike() {
    WindowDriver d;
    const QImage shot = d.window->grab().toImage();
    const qreal ratio = d.window->devicePixelRatioF();
    QCOMPARE(shot.width(), qRound(d.window->width() * ratio));
    // Right of the frames nothing but the separators crosses the window: the
    // column reads window colour with two etched pairs in it, each a dark
    // and a light line of the same whole number of device pixels.
    const QPalette palette = d.window->centralWidget()->palette();
    const QRgb window = palette.color(QPalette::Window).rgb() & 0xffffff;
    const QRgb dark = palette.color(QPalette::Dark).rgb() & 0xffffff;
    const QRgb light = palette.color(QPalette::Light).rgb() & 0xffffff;
    const int thickness = merotron::separatorLineThickness(ratio);
    const QList<Run> runs = runsDown(shot, shot.width() - 3);
    QList<Run> lines;
    for (const Run& run : runs)
        if (run.colour != window) lines << run;
    const QString seen = describe(runs);
    QCOMPARE(lines.size(), 4);
    for (int pair = 0; pair < 2; ++pair) {
        QVERIFY2(lines[2 * pair].colour == dark && lines[2 * pair].length == thickness, qPrintable(seen));
        QVERIFY2(lines[2 * pair + 1].colour == light && lines[2 * pair + 1].length == thickness,
                 qPrintable(seen));
    }
    // The dark line of each pair lies right on the light one.
    for (qsizetype i = 1; i < runs.size(); ++i)
        if (runs[i].colour == light) QVERIFY2(runs[i - 1].colour == dark, qPrintable(seen));
}

void DisplayScaleTest::picturesAreRenderedForThePixelRatio() {
    WindowDriver d;
    const qreal ratio = d.window->devicePixelRatioF();
    for (int index = 1; index <= 5; ++index) {
        const auto* picture = d.find<QLabel>(QStringLiteral("Image%1").arg(index));
        const QPixmap pixmap = picture->pixmap();
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(pixmap.size(), picture->size() * ratio);
    }
}

void DisplayScaleTest::focusShowsInCombo1FromTheFirstFrame() {
    WindowDriver d;
    QComboBox* combo1 = d.list(1);
    QCOMPARE(QApplication::focusWidget(), combo1);
    const QImage atStart = combo1->grab().toImage();
    // Once round the tab order and back: the focus as a keyboard user sees it.
    for (int step = 0; step < 7; ++step)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), combo1);
    QCOMPARE(combo1->grab().toImage(), atStart);
    QTest::keyClick(combo1, Qt::Key_Tab);
    QVERIFY(combo1->grab().toImage() != atStart);
}

QTEST_MAIN(DisplayScaleTest)
#include "display_scale_test.moc"
