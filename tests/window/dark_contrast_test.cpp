// SPDX-License-Identifier: GPL-3.0-or-later
// The controls that say "not chosen" stay visible in dark colours: an
// unchecked option button and an unchecked item of the "Miara" menu must
// stand out from what surrounds them by at least 3:1, the least contrast for
// the parts of a control, on each of their four sides.
#include "contrast_ratio.h"
#include "dark_scheme.h"
#include "window_driver.h"

#include <QMenu>
#include <QStyleOptionButton>

class DarkContrastTest : public QObject {
    Q_OBJECT
  private slots:
    void uncheckedControlsStandOut_data();
    void uncheckedControlsStandOut();
};

namespace {

// From each side of the area towards its middle, the first pixel that
// stands out from the background by 3:1 must come before the middle; the
// sides where none does are returned.
QStringList faintSides(const QImage& shown, const QRect& area, QRgb background) {
    const QPoint middle = area.center();
    auto standsOut = [&](int x, int y) { return contrast(shown.pixel(x, y), background) >= 3.0; };
    auto any = [&](int from, int to, int step, auto at) {
        for (int i = from; i != to; i += step)
            if (at(i)) return true;
        return false;
    };
    QStringList faint;
    if (!any(area.left(), middle.x(), 1, [&](int x) { return standsOut(x, middle.y()); })) faint << "left";
    if (!any(area.right(), middle.x(), -1, [&](int x) { return standsOut(x, middle.y()); })) faint << "right";
    if (!any(area.top(), middle.y(), 1, [&](int y) { return standsOut(middle.x(), y); })) faint << "top";
    if (!any(area.bottom(), middle.y(), -1, [&](int y) { return standsOut(middle.x(), y); }))
        faint << "bottom";
    return faint;
}

// The bounds of what is drawn in an area over a plain background.
QRect drawnIn(const QImage& shown, const QRect& area, QRgb background) {
    QRect drawn;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (shown.pixel(x, y) != background) drawn |= QRect(x, y, 1, 1);
    return drawn;
}

} // namespace

void DarkContrastTest::uncheckedControlsStandOut_data() {
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<bool>("darkAfterStart");
    // First, while the application still has its light colours.
    QTest::newRow("turned dark while running")
        << QColor(0x35, 0x35, 0x35) << QColor(0x23, 0x23, 0x23) << true;
    QTest::newRow("dark grey") << QColor(0x35, 0x35, 0x35) << QColor(0x23, 0x23, 0x23) << false;
    QTest::newRow("dark blue-grey") << QColor(0x2a, 0x2e, 0x32) << QColor(0x1b, 0x1e, 0x20) << false;
    QTest::newRow("near black") << QColor(0x1e, 0x1e, 0x1e) << QColor(0x12, 0x12, 0x12) << false;
}

void DarkContrastTest::uncheckedControlsStandOut() {
    QFETCH(QColor, window);
    QFETCH(QColor, base);
    QFETCH(bool, darkAfterStart);
    if (!darkAfterStart) QApplication::setPalette(darkScheme(window, base));
    WindowDriver d;
    if (darkAfterStart) {
        QApplication::setPalette(darkScheme(window, base));
        QCoreApplication::processEvents();
    }

    // Mass, Polish units: "funty" is chosen, "grany" (slot 1) is not.
    QRadioButton* grany = d.option(1);
    QVERIFY(!grany->isChecked());
    QStyleOptionButton option;
    option.initFrom(grany);
    const QRect indicator = grany->style()
                                ->subElementRect(QStyle::SE_RadioButtonIndicator, &option, grany)
                                .translated(grany->mapTo(d.window.get(), QPoint()));
    const QImage shown = d.window->grab().toImage();
    const QRgb frame = shown.pixel(indicator.left() - 2, indicator.center().y());
    QStringList faint = faintSides(shown, indicator, frame);
    QVERIFY2(faint.isEmpty(), qPrintable("option button: " + faint.join(", ")));

    // "Długość" in the open "Miara" menu is not checked.
    auto* miara = d.window->findChild<QMenu*>("mnuMiara");
    miara->popup(d.window->mapToGlobal(QPoint(0, 0)));
    QVERIFY(QTest::qWaitForWindowExposed(miara));
    const QImage menu = miara->grab().toImage();
    QAction* length = d.measureItems().at(1);
    QVERIFY(!length->isChecked());
    const QRect item = miara->actionGeometry(length);
    const QRgb menuBackground = menu.pixel(item.right() - 2, item.center().y());
    // The check mark stands before the caption, within a square of the
    // item's height from its left end.
    const QRect mark =
        drawnIn(menu, QRect(item.left(), item.top(), item.height() + 4, item.height()), menuBackground);
    QVERIFY2(!mark.isEmpty(), "no check mark drawn for an unchecked item");
    faint = faintSides(menu, mark, menuBackground);
    QVERIFY2(faint.isEmpty(), qPrintable("menu check mark: " + faint.join(", ")));
    miara->close();
}

QTEST_MAIN(DarkContrastTest)
#include "dark_contrast_test.moc"
