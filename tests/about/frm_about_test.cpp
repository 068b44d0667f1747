// SPDX-License-Identifier: GPL-3.0-or-later
// The About dialog on its own, with a plain parent window that has an icon.
#include "about_texts.h"
#include "etched_line.h"
#include "frm_about.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Builds the About dialog over bare parent widgets and compares its texts, icon, geometry,
// painting and buttons with fixed expectations. The text and layout checks find children by object
// name and never show the dialog, while the separator check paints it into an image. The tests
// that call exec first queue a callback through whenModal, because exec returns only once
// something inside its own event loop has closed the dialog.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One flat colour, so that a pixel in the middle is still pure red if the icon is drawn at another
// size.
QIcon redIcon() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

// Returns null for an unknown name or a child of another type, after writing the name to the test
// log. Callers use the result at once, so they must pass names the dialog really has.
template <typename T> T* child(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qWarning("no child %s", name);
    return widget;
}

QString labelText(QWidget* dialog, const char* name) { return child<QLabel>(dialog, name)->text(); }

// Runs check once the modal widget that the next exec opens is showing.
void whenModal(std::function<void(QWidget*)> check) {
    // A zero timer waits for the next event loop, which is the one exec starts, so whenModal has
    // to come before exec. The check is captured by copy because the parameter is gone when the
    // timer fires.
    QTimer::singleShot(0, [check] { check(QApplication::activeModalWidget()); });
}

} // namespace

class FrmAboutTest : public QObject {
    Q_OBJECT

  private slots:
    // Text sizes depend on the font, so it is fixed here, before the first dialog is built.
    void initTestCase() { QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9)); }

    void showsTheProgramsTexts() {
        QWidget mainWindow;
        frmAbout dialog(&mainWindow);
        QCOMPARE(dialog.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("O Merotron"));
        QCOMPARE(labelText(&dialog, "lblTitle"), QStringLiteral("Merotron"));
        QCOMPARE(labelText(&dialog, "lblVersion"), QStringLiteral("Wersja 1.0.1"));
    }

    void creditsAreFiveLinesAndTheNoticeThree() {
        QWidget mainWindow;
        frmAbout dialog(&mainWindow);
        const QString credits = labelText(&dialog, "lblDescription");
        const QString notice = labelText(&dialog, "lblDisclaimer");

        // Every break is CR LF, none at the end.
        for (const QString& text : {credits, notice}) {
            // Equal counts mean that no LF stands without a CR before it, and the next line shows
            // the same for a CR without its LF. "a\r\nb\n" would fail here with 2 against 1.
            QCOMPARE(text.count(u'\n'), text.count(QStringLiteral("\r\n")));
            QCOMPARE(text.count(u'\r'), text.count(QStringLiteral("\r\n")));
            QVERIFY(!text.endsWith(u'\n'));
        }
        const QStringList creditLines = credits.split(QStringLiteral("\r\n"));
        // Comparing the whole list also fixes the order of the testers and the number of lines,
        // since a sixth line would make the lists differ.
        QCOMPARE(creditLines, QStringList({QStringLiteral("Kod: ") + fromUtf8(about::author),
                                           QStringLiteral("testy:"), fromUtf8(about::testers[0]),
                                           fromUtf8(about::testers[1]), fromUtf8(about::testers[2])}));
        const QStringList noticeLines = notice.split(QStringLiteral("\r\n"));
        QCOMPARE(noticeLines.size(), 3);
        QVERIFY(noticeLines[2].endsWith(fromUtf8(about::contact)));
        for (const QString& line : noticeLines)
            QVERIFY(!line.isEmpty());
    }

    void takesTheMainWindowsIcon() {
        QWidget mainWindow;
        mainWindow.setWindowIcon(redIcon());
        frmAbout dialog(&mainWindow);
        // Equal cache keys mean both windows share the same icon data, which is stricter than two
        // icons that look alike.
        QCOMPARE(dialog.windowIcon().cacheKey(), mainWindow.windowIcon().cacheKey());
        const QPixmap picture = child<QLabel>(&dialog, "picIcon")->pixmap();
        QVERIFY(!picture.isNull());
        QCOMPARE(picture.toImage().pixelColor(picture.width() / 2, picture.height() / 2), QColor(Qt::red));
    }

    void isAFixedDialogWithoutMinimiseOrMaximise() {
        QWidget mainWindow;
        frmAbout dialog(&mainWindow);
        const Qt::WindowFlags flags = dialog.windowFlags();
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // Equal minimum and maximum sizes leave the user nothing to resize.
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    }

    // Positions and sizes are in twips, 15 to a pixel at scale 1. Line1 is built from two points
    // because QRect counts both corners as inside, so right() gives back exactly 5640; built from
    // x and width, it would be one less than their sum.
    void placesControlsInTwips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("picIcon") << "picIcon" << QRect(240, 240, 432, 432);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(1056, 240, 3888, 240);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(1056, 600, 3888, 228);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(240, 2160, 3876, 828);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(4260, 2160, 1260, 345);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(4260, 2640, 1245, 345);
        // The separator runs from the white line's start at 108 to 5640.
        QTest::newRow("Line1") << "Line1" << QRect(QPoint(108, 2040), QPoint(5640, 2040));
    }

    void placesControlsInTwips() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        // Large enough that no text needs more room: the geometry is the twips' own.
        const double scale = 3.0;
        QWidget mainWindow;
        frmAbout dialog(&mainWindow, scale);
        QCOMPARE(dialog.scale(), scale);
        // Each value is rounded on its own. At scale 3 a pixel is 5 twips, so the left edge of
        // lblTitle, 1056, is 211.2 and becomes 211, and its width, 3888, is 777.6 and becomes 778.
        const auto px = [scale](int value) { return qRound(value / 15.0 * scale); };
        const QWidget* widget = dialog.findChild<QWidget*>(name);
        QVERIFY(widget);
        QCOMPARE(widget->pos(), QPoint(px(twips.left()), px(twips.top())));
        if (name == QStringLiteral("Line1")) {
            // The separator is checked by where it ends, 5640 / 5 = 1128, and its height is left
            // out, as the row holds no thickness for it.
            QCOMPARE(widget->x() + widget->width(), px(twips.right()));
        } else {
            QCOMPARE(widget->size(), QSize(px(twips.width()), px(twips.height())));
        }
        QCOMPARE(dialog.size(), QSize(px(5736), px(3084)));
    }

    void noTextIsCutOffAtTheDefaultScale() {
        // Without a font every text measures as nothing and fits anywhere.
        QVERIFY2(!QFontDatabase::families().isEmpty(), "no fonts to measure the texts with");
        QWidget mainWindow;
        frmAbout dialog(&mainWindow);
        QVERIFY(dialog.scale() >= 1.0);
        for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
            QLabel* label = child<QLabel>(&dialog, name);
            // With flags of 0 the line breaks count, so the credits and the notice are measured as
            // blocks: the widest line by the height of all their lines.
            const QSize text = QFontMetrics(label->font()).size(0, label->text());
            QVERIFY2(text.width() <= label->width() && text.height() <= label->height(), name);
        }
        QLabel* credits = child<QLabel>(&dialog, "lblDescription");
        // A label large enough for its text could still run into its neighbours, so the credits
        // must also end above the separator and inside the right edge.
        QVERIFY(credits->geometry().bottom() < child<QWidget>(&dialog, "Line1")->y());
        QVERIFY(credits->geometry().right() < dialog.width());
        // A button's size hint is the style's room for its caption and margins.
        for (const char* name : {"cmdOK", "cmdSysInfo"}) {
            QPushButton* button = child<QPushButton>(&dialog, name);
            QVERIFY2(button->sizeHint().width() <= button->width(), name);
            QVERIFY2(button->sizeHint().height() <= button->height(), name);
        }
    }

    // Run by ctest at display scales 1, 1.25, 1.5 and 2: down a column, the
    // separator reads grey and then white, each the same whole number of
    // device pixels, on the dialog's own colour.
    void etchedLineIsWholeDevicePixels() {
        QWidget mainWindow;
        frmAbout dialog(&mainWindow);
        dialog.show();
        const QImage shot = dialog.grab().toImage();
        const qreal ratio = dialog.devicePixelRatioF();
        const QWidget* line = child<QWidget>(&dialog, "Line1");
        // The column runs through the middle of the line, away from its ends. Widget positions are
        // logical and the grabbed image is in device pixels, hence the ratio. Two logical pixels
        // are added above and below so that the scan starts and ends on the background.
        const int x = qRound((line->x() + line->width() / 2) * ratio);
        const int from = qRound((line->y() - 2) * ratio),
                  to = qRound((line->y() + line->height() + 2) * ratio);
        QList<QPair<QRgb, int>> runs;
        for (int y = from; y < to; ++y) {
            // The mask drops the alpha byte, so that colours compare by red, green and blue alone.
            const QRgb colour = shot.pixel(x, y) & 0xffffff;
            // Neighbouring pixels of one colour are joined into a run. With a thickness of 2 the
            // list should read background, 808080 twice, ffffff twice, background; a blurred edge
            // would add a run of a mixed colour and break the count of 4.
            if (!runs.isEmpty() && runs.last().first == colour)
                ++runs.last().second;
            else
                runs.append({colour, 1});
        }
        QStringList seen;
        for (const auto& [colour, length] : runs)
            seen << QStringLiteral("%1x%2").arg(colour, 6, 16, QChar('0')).arg(length);
        const int thickness = EtchedLine::lineThickness(ratio);
        const QRgb background = dialog.palette().color(QPalette::Window).rgb() & 0xffffff;
        QCOMPARE(runs.size(), 4);
        QVERIFY2(runs[0].first == background && runs[3].first == background, qPrintable(seen.join(' ')));
        QVERIFY2(runs[1] == qMakePair(QRgb(0x808080), thickness), qPrintable(seen.join(' ')));
        QVERIFY2(runs[2] == qMakePair(QRgb(0xffffff), thickness), qPrintable(seen.join(' ')));
    }

    void okClosesAndTheNextOpeningShowsTheSame() {
        QWidget mainWindow;
        QStringList texts[2];
        for (QStringList& seen : texts) {
            // The dialog lives for one pass, so the second opening is a new object under the same
            // parent.
            frmAbout dialog(&mainWindow);
            whenModal([&seen](QWidget* modal) {
                QVERIFY(modal);
                for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"})
                    seen << labelText(modal, name);
                seen << modal->windowTitle();
                child<QPushButton>(modal, "cmdOK")->click();
            });
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
            QVERIFY(!dialog.isVisible());
        }
        // Four labels and the title. Without this check two empty lists would also compare equal
        // below.
        QCOMPARE(texts[0].size(), 5);
        QCOMPARE(texts[1], texts[0]);
    }

    void systemInfoWithoutTheToolShowsTheMessage() {
        QWidget mainWindow;
        frmAbout dialog(&mainWindow);
        QString text, title;
        QList<QAbstractButton*> buttons;
        bool dialogStillOpen = false;
        whenModal([&](QWidget* modal) {
            QCOMPARE(modal, &dialog);
            // The inner check must be queued before the button is clicked, because the click does
            // not return until the message box is closed, and this check is what closes it.
            // Capturing locals by reference works since exec keeps the test function waiting.
            whenModal([&](QWidget* box) {
                auto* message = qobject_cast<QMessageBox*>(box);
                QVERIFY(message);
                text = message->text();
                title = message->windowTitle();
                buttons = message->buttons();
                QCOMPARE(message->standardButtons(), QMessageBox::Ok);
                message->button(QMessageBox::Ok)->click();
            });
            child<QPushButton>(modal, "cmdSysInfo")->click();
            // Read after the message box has gone and before OK is pressed: the About dialog must
            // be the active modal window again.
            dialogStillOpen = QApplication::activeModalWidget() == &dialog && dialog.isVisible();
            child<QPushButton>(modal, "cmdOK")->click();
        });
        dialog.exec();
        QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
        QCOMPARE(title, QStringLiteral("Merotron"));
        QCOMPARE(buttons.size(), 1);
        QVERIFY(dialogStillOpen);
    }
};

QTEST_MAIN(FrmAboutTest)
#include "frm_about_test.moc"
