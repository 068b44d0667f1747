// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for the start-up benchmark: a plain Qt Widgets program with the
// main window's widget set as the window first shows it, and nothing else.
// The menus with their items and shortcuts, two frames, the option buttons
// (those shown with their captions), two lists with the first category's
// systems, two text boxes (one read-only), the button, the pictures loaded
// from PNG resources and two separator lines, all at the places the window
// has with the default font. No model, no logic, no translations, no window
// icon. What it shows is same_widgets_floor.h, which the build writes from
// the registry and the loaded model (floor_copy.cpp).
#include "form1_geometry.h"
#include "same_widgets_floor.h"
#include "twips.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

static void registerPictures() { Q_INIT_RESOURCE(same_widgets); }

namespace {

// The main window's scale with Debian's default font.
const TwipScale scale(1.366);

void buildSide(QWidget* client, int left, const char* title, const floor_copy::Side& design, bool readOnly) {
    auto* frame = new QGroupBox(title, client);
    frame->setGeometry(scale.rect(left, form1::frameTop, form1::frameWidth, form1::frameHeight));
    auto* text = new QLineEdit(frame);
    text->setGeometry(scale.rect(form1::boxLeft, form1::textTop, form1::boxWidth, form1::boxHeight));
    text->setReadOnly(readOnly);
    auto* list = new QComboBox(frame);
    list->setGeometry(scale.rect(form1::boxLeft, form1::listTop, form1::boxWidth, form1::boxHeight));
    for (const char* name : floor_copy::systems)
        list->addItem(QString::fromUtf8(name));
    list->setCurrentIndex(design.system);
    for (int slot = 0; slot < 8; ++slot) {
        auto* option = new QRadioButton(QString::fromUtf8(design.options[slot].caption), frame);
        option->setGeometry(scale.rect(form1::slotLeft, form1::firstSlotTop + form1::slotPitch * slot,
                                       form1::boxWidth, form1::slotHeight));
        option->setChecked(slot + 1 == design.selectedSlot);
        option->setVisible(design.options[slot].visible);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    registerPictures();
    QMainWindow window;
    window.setWindowTitle(floor_copy::caption);

    window.menuBar()->addMenu("&Plik")->addAction(QString::fromUtf8("&Wyjście"));
    QMenu* measure = window.menuBar()->addMenu("&Miara");
    for (const floor_copy::MeasureItem& design : floor_copy::measureItems) {
        QAction* item = measure->addAction(QString::fromUtf8(design.caption));
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_A + (design.shortcutLetter - 'A'))));
        item->setCheckable(true);
        item->setChecked(&design == floor_copy::measureItems);
    }
    window.menuBar()->addMenu("P&omoc")->addAction("O programie")->setShortcut(QKeySequence(Qt::Key_F1));

    auto* client = new QWidget(&window);
    client->setFixedSize(scale.px(form1::clientWidth), scale.px(form1::clientHeight));
    window.setCentralWidget(client);
    buildSide(client, form1::sourceFrameLeft, "Z:", floor_copy::source, false);
    buildSide(client, form1::targetFrameLeft, "Na:", floor_copy::target, true);
    auto* button = new QPushButton(form1::calculateCaption, client);
    button->setGeometry(
        scale.rect(form1::buttonLeft, form1::buttonTop, form1::buttonWidth, form1::buttonHeight));

    for (const floor_copy::Picture& design : floor_copy::pictures) {
        auto* label = new QLabel(client);
        label->setPixmap(QPixmap(QStringLiteral(":/same_widgets/%1.png").arg(design.art)));
        label->setGeometry(scale.px(design.left), scale.px(design.top), scale.px(form1::pictureSize),
                           scale.px(form1::pictureSize));
        label->setToolTip(QString::fromUtf8(design.toolTip));
    }
    for (int row : {form1::upperSeparatorY, form1::lowerSeparatorY}) {
        auto* line = new QFrame(client);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setGeometry(0, scale.px(row), client->width(), 2);
    }
    window.setFixedSize(window.sizeHint());
    window.show();
    return app.exec();
}
