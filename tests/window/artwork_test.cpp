// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the window icon, rendered from their SVG sources at build
// time: every size the window asks for, legible on light and dark windows,
// and the icon once the window shows.
#include "artwork.h"
#include "category.h"
#include "contrast_ratio.h"
#include "window_driver.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

class ArtworkTest : public QObject {
    Q_OBJECT

  private slots:
    void picturesComeAtEverySizeWithoutWarnings();
    void picturesStandOutOnLightAndDarkWindows_data();
    void picturesStandOutOnLightAndDarkWindows();
    void windowIconArrivesWithTheFirstFrame();
};

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
    previousHandler(type, context, message);
}

// Every category's picture, as the registry names it.
QStringList pictureNames() {
    QStringList names;
    for (const measures::Category& category : measures::categories())
        names << QString::fromUtf8(category.picture.art.data(),
                                   static_cast<qsizetype>(category.picture.art.size()));
    return names;
}

bool opaque(const QImage& art, int x, int y) {
    return x >= 0 && y >= 0 && x < art.width() && y < art.height() && qAlpha(art.pixel(x, y)) >= 128;
}

// Where the picture meets the window: its opaque pixels next to a
// transparent one inside the picture. At each, the picture must show a
// colour within two of its design pixels (a 32nd of its size) that stands
// out from the window by at least 3:1, the least contrast for the parts of a
// graphic: a light edge on a light window counts as long as the dark outline
// inside it does.
QStringList faintEdges(const QImage& art, QRgb window) {
    const int reach = qRound(art.width() / 16.0);
    QImage shown(art.size(), QImage::Format_RGB32);
    shown.fill(window);
    QPainter(&shown).drawImage(0, 0, art);
    QStringList faint;
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            if (!opaque(art, x, y)) continue;
            const bool edge =
                (x > 0 && !opaque(art, x - 1, y)) || (x + 1 < art.width() && !opaque(art, x + 1, y)) ||
                (y > 0 && !opaque(art, x, y - 1)) || (y + 1 < art.height() && !opaque(art, x, y + 1));
            if (!edge) continue;
            double best = 0;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (opaque(art, x + dx, y + dy))
                        best = std::max(best, contrast(shown.pixel(x + dx, y + dy), window));
            if (best < 3.0) faint << QStringLiteral("(%1,%2) %3:1").arg(x).arg(y).arg(best, 0, 'f', 2);
        }
    }
    return faint;
}

} // namespace

void ArtworkTest::picturesComeAtEverySizeWithoutWarnings() {
    warnings.clear();
    previousHandler = qInstallMessageHandler(collectWarnings);
    // Renderings of the default font's window at 100, 125, 150 and 200 %,
    // sizes between renderings, and sizes past both ends of them.
    for (const QString& name : pictureNames()) {
        for (int devicePixels : {35, 44, 53, 70, 37, 50, 20, 300}) {
            const QPixmap pixmap = artwork::picture(name, devicePixels);
            QVERIFY2(!pixmap.isNull(), qPrintable(name));
            QCOMPARE(pixmap.size(), QSize(devicePixels, devicePixels));
        }
    }
    // The window icon offers the small sizes and draws larger ones too, as
    // the About dialog asks for on a high-resolution screen.
    const QIcon icon = artwork::windowIcon();
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(16, 16), QSize(22, 22), QSize(24, 24), QSize(32, 32),
                                                  QSize(48, 48), QSize(64, 64)}));
    for (int size : {16, 22, 24, 32, 48, 64, 96, 128, 256, 300})
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).size(), QSize(size, size));
    qInstallMessageHandler(previousHandler);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join("\n")));
}

void ArtworkTest::picturesStandOutOnLightAndDarkWindows_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QColor>("window");
    // Light and dark window colours of common desktop colour schemes.
    const struct {
        const char* scheme;
        QColor window;
    } schemes[] = {
        {"light grey",     QColor(0xef, 0xef, 0xef)},
        {"white",          QColor(0xff, 0xff, 0xff)},
        {"dark grey",      QColor(0x35, 0x35, 0x35)},
        {"dark blue-grey", QColor(0x2a, 0x2e, 0x32)},
        {"near black",     QColor(0x1e, 0x1e, 0x1e)},
    };
    for (const QString& name : pictureNames())
        for (const auto& scheme : schemes)
            QTest::addRow("%s on %s", qPrintable(name), scheme.scheme) << name << scheme.window;
}

void ArtworkTest::picturesStandOutOnLightAndDarkWindows() {
    QFETCH(QString, picture);
    QFETCH(QColor, window);
    // The default font's size, and twice it.
    for (int devicePixels : {35, 70}) {
        const QImage art =
            artwork::picture(picture, devicePixels).toImage().convertToFormat(QImage::Format_ARGB32);
        const QStringList faint = faintEdges(art, window.rgb());
        QVERIFY2(faint.isEmpty(), qPrintable(QStringLiteral("%1 px: ").arg(devicePixels) + faint.join(", ")));
    }
}

void ArtworkTest::windowIconArrivesWithTheFirstFrame() {
    WindowDriver d;
    QTRY_VERIFY(!d.window->windowIcon().isNull());
    QCOMPARE(d.window->windowIcon().availableSizes().size(), 6);
}

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
