// SPDX-License-Identifier: GPL-3.0-or-later
#include "frm_about.h"

#include "about_texts.h"
#include "etched_line.h"
#include "program_constants.h"
#include "sys_info.h"

#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <string>

namespace {

using merotron::twipsPerPixel;
// The icon is drawn this large and scaled into its box.
constexpr int iconPixels = 64;

// A control's place in the dialog's client area, in twips; placeControls() turns each member into
// pixels by itself.
struct Box {
    int left, top, width, height;
};

// clang-format off
constexpr int clientWidth = 5736;
constexpr int clientHeight = 3084;
constexpr Box picIconBox        {240,  240,  432,  432};
constexpr Box lblTitleBox       {1056, 240,  3888, 240};
constexpr Box lblVersionBox     {1056, 600,  3888, 228};
// Only the left and top of this box last: adjustSize() in placeControls() replaces its width and
// height.
constexpr Box lblDescriptionBox {1056, 960,  1200, 192};
constexpr Box lblDisclaimerBox  {240,  2160, 3876, 828};
constexpr Box cmdOKBox          {4260, 2160, 1260, 345};
constexpr Box cmdSysInfoBox     {4260, 2640, 1245, 345};
// The separator: a white line from 108 and a grey one from 120, both to 5640.
constexpr int line1Top = 2040;
constexpr int line1WhiteLeft = 108;
constexpr int line1GreyLeft = 120;
constexpr int line1Right = 5640;
// clang-format on

QString fromUtf8(std::string_view text) {
    // The length is passed along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The smallest scale at which text of this size fits a box of this many twips.
double scaleToFit(QSize text, int widthTwips, int heightTwips) {
    // Twips per pixel is a double, so neither ratio is cut to a whole number. A text of 300 by 20
    // pixels in a box of 3888 by 240 twips needs 1.157 for its width and 1.25 for its height, so
    // 1.25 is returned.
    return std::max(text.width() * twipsPerPixel / widthTwips, text.height() * twipsPerPixel / heightTwips);
}

} // namespace

frmAbout::frmAbout(QWidget* mainWindow, double scale)
    : QDialog(mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      mainWindow_(mainWindow), scale_(scale), picIcon_(new QLabel(this)), lblTitle_(new QLabel(this)),
      lblVersion_(new QLabel(this)), lblDescription_(new QLabel(this)), lblDisclaimer_(new QLabel(this)),
      cmdOK_(new QPushButton(fromUtf8(about::okCaption), this)),
      cmdSysInfo_(new QPushButton(fromUtf8(about::sysInfoCaption), this)), Line1_(new EtchedLine(this)) {
    setObjectName(QStringLiteral("frmAbout"));
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblDescription_->setObjectName(QStringLiteral("lblDescription"));
    lblDisclaimer_->setObjectName(QStringLiteral("lblDisclaimer"));
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdSysInfo_->setObjectName(QStringLiteral("cmdSysInfo"));
    Line1_->setObjectName(QStringLiteral("Line1"));

    // Names and addresses are shown as written, never read as markup.
    for (QLabel* label : {lblTitle_, lblVersion_, lblDescription_, lblDisclaimer_}) {
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    picIcon_->setScaledContents(true);
    cmdOK_->setDefault(true);

    connect(cmdOK_, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo_, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // The order matters: the texts must be set before fittingScale() measures them, and scale_
    // must be final before placeControls(), since pixels() reads it.
    Form_Load();
    scale_ = fittingScale(scale_);
    placeControls();
}

void frmAbout::Form_Load() {
    setWindowTitle(fromUtf8(about::dialogCaption()));

    // Without a main window the icon is empty, and the icon label stays blank.
    const QIcon icon = mainWindow_ ? mainWindow_->windowIcon() : QIcon();
    setWindowIcon(icon);
    picIcon_->setPixmap(icon.pixmap(iconPixels, iconPixels));

    // Set before the accessible name below, which reads this text back from the label.
    lblVersion_->setText(fromUtf8(about::versionText()));
    // Orca reads a dialog's free labels as it opens, but only those of three
    // words or more: the version, two words, is heard with the title before it.
    lblVersion_->setAccessibleName(fromUtf8(about::applicationTitle) + u' ' + lblVersion_->text());
    lblTitle_->setText(fromUtf8(about::applicationTitle));
    lblDescription_->setText(fromUtf8(about::credits()));
    lblDisclaimer_->setText(fromUtf8(about::notice()));
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

// Tells the user only of a failure; the dialog stays open either way. The qualified call reaches
// the free function, as the plain name would be this method again.
void frmAbout::StartSysInfo() {
    if (about::StartSysInfo(about::platformServices()) == about::SysInfoResult::Started) return;
    QMessageBox message(QMessageBox::NoIcon, fromUtf8(about::applicationTitle),
                        fromUtf8(about::sysInfoUnavailableMessage), QMessageBox::Ok, this);
    message.setTextFormat(Qt::PlainText);
    message.exec();
}

// Returns the requested scale or the largest one a text or button needs, so the result is never
// below the request. Texts are measured in the dialog's own font, which the labels inherit, so a
// label given another font would be measured wrongly.
double frmAbout::fittingScale(double scale) const {
    const QFontMetrics metrics = fontMetrics();
    // With no flags set, line feeds break the text, so a text of several lines counts with its
    // widest line and its full height.
    const auto textSize = [&](const QLabel* label) { return metrics.size(0, label->text()); };
    const auto buttonSize = [](const QPushButton* button) { return button->sizeHint(); };

    // The credits have 5736 - 1056 = 4680 by 2040 - 960 = 1080 twips, which is 312 by 72 pixels at
    // scale 1.
    const double needed[] = {
        scaleToFit(textSize(lblTitle_), lblTitleBox.width, lblTitleBox.height),
        scaleToFit(textSize(lblVersion_), lblVersionBox.width, lblVersionBox.height),
        scaleToFit(textSize(lblDisclaimer_), lblDisclaimerBox.width, lblDisclaimerBox.height),
        // The credits label grows with its text, but must stay clear of the
        // separator below it and of the dialog's right edge.
        scaleToFit(textSize(lblDescription_), clientWidth - lblDescriptionBox.left,
                   line1Top - lblDescriptionBox.top),
        scaleToFit(buttonSize(cmdOK_), cmdOKBox.width, cmdOKBox.height),
        scaleToFit(buttonSize(cmdSysInfo_), cmdSysInfoBox.width, cmdSysInfoBox.height),
    };
    return std::max(scale, *std::max_element(std::begin(needed), std::end(needed)));
}

// Rounds to the nearest pixel: 5736 twips are 382.4, so 382 pixels at scale 1, and 478 at scale
// 1.25.
int frmAbout::pixels(int twips) const { return qRound(twips / twipsPerPixel * scale_); }

void frmAbout::placeControls() {
    const auto place = [this](QWidget* widget, const Box& box) {
        widget->setGeometry(pixels(box.left), pixels(box.top), pixels(box.width), pixels(box.height));
    };
    place(picIcon_, picIconBox);
    place(lblTitle_, lblTitleBox);
    place(lblVersion_, lblVersionBox);
    place(lblDescription_, lblDescriptionBox);
    // Must follow place(), which would set the box's size again; the top left corner stays where
    // it was put.
    lblDescription_->adjustSize();
    place(lblDisclaimer_, lblDisclaimerBox);
    place(cmdOK_, cmdOKBox);
    place(cmdSysInfo_, cmdSysInfoBox);

    // The width is the difference of the two rounded ends, so the right end lands exactly on
    // pixels(line1Right): at scale 1 from 7 to 376, 369 wide. The height stays as EtchedLine fixed
    // it.
    Line1_->setGeometry(pixels(line1WhiteLeft), pixels(line1Top), pixels(line1Right) - pixels(line1WhiteLeft),
                        Line1_->height());
    // Counted from the widget's left edge, not the dialog's: 8 - 7 = 1 pixel at scale 1.
    Line1_->setGreyIndent(pixels(line1GreyLeft) - pixels(line1WhiteLeft));

    // No layout moves the controls, so the size is fixed to match their positions.
    setFixedSize(pixels(clientWidth), pixels(clientHeight));
}
