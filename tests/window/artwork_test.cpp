// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the window icon, rendered from their SVG sources at build
// time: every size the window asks for, and the icon once the window shows.
#include "artwork.h"
#include "window_driver.h"

#include <QIcon>
#include <QPixmap>

class ArtworkTest : public QObject {
    Q_OBJECT

  private slots:
    void picturesComeAtEverySizeWithoutWarnings();
    void windowIconArrivesWithTheFirstFrame();
};

namespace {

QtMessageHandler previousHandler = nullptr;
QStringList warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings << message;
    previousHandler(type, context, message);
}

constexpr const char* pictureNames[] = {"mass", "length", "area", "volume", "temperature"};

} // namespace

void ArtworkTest::picturesComeAtEverySizeWithoutWarnings() {
    warnings.clear();
    previousHandler = qInstallMessageHandler(collectWarnings);
    // Renderings of the default font's window at 100, 125, 150 and 200 %,
    // sizes between renderings, and sizes past both ends of them.
    for (const char* name : pictureNames) {
        for (int devicePixels : {35, 44, 53, 70, 37, 50, 20, 300}) {
            const QPixmap pixmap = artwork::picture(name, devicePixels);
            QVERIFY2(!pixmap.isNull(), name);
            QCOMPARE(pixmap.size(), QSize(devicePixels, devicePixels));
        }
    }
    const QIcon icon = artwork::windowIcon();
    QCOMPARE(icon.availableSizes().size(), 6);
    for (const QSize& size : icon.availableSizes())
        QCOMPARE(icon.pixmap(size).size(), size);
    qInstallMessageHandler(previousHandler);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join("\n")));
}

void ArtworkTest::windowIconArrivesWithTheFirstFrame() {
    WindowDriver d;
    QTRY_VERIFY(!d.window->windowIcon().isNull());
    const QList<QSize> sizes = d.window->windowIcon().availableSizes();
    for (int size : {16, 22, 24, 32, 48, 64})
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
}

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
