// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "announcement.h"
#include "artwork.h"
#include "category.h"
#include "category_picture.h"
#include "decimal_separator.h"
#include "exit_question.h"
#include "form1_geometry.h"
#include "form1_texts.h"
#include "frame_accessible.h"
#include "frm_about.h"
#include "input_box.h"
#include "input_hint.h"
#include "layout_scale.h"
#include "legible_style.h"
#include "menu_bar.h"
#include "separator_line.h"
#include "spoken_status.h"
#include "system_list_accessible.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

QString fromModel(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

Form1::Form1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      scale_(mainWindowScale()) {
    useLegibleStyleInDarkColours();
    endProgram = [] { QCoreApplication::exit(0); };
    setObjectName("Form1");
    setWindowTitle("Form1");

    auto* client = new QWidget(this);
    client->setFixedSize(scale_.px(form1::clientWidth), scale_.px(form1::clientHeight));
    setCentralWidget(client);
    status_ = new SpokenStatus(this);

    Frame1 = buildFrame("Frame1", form1::sourceFrameTitle, form1::sourceFrameLeft);
    Frame2 = buildFrame("Frame2", form1::targetFrameTitle, form1::targetFrameLeft);
    buildTextBoxes();
    buildPanelSide(Frame1, Combo1, 1);
    buildPanelSide(Frame2, Combo2, 9);
    Combo1->setObjectName("Combo1");
    Combo2->setObjectName("Combo2");
    nameList(Combo1, fromModel(form1::sourceListName));
    nameList(Combo2, fromModel(form1::targetListName));

    Command1 = new QPushButton(form1::calculateCaption, client);
    Command1->setObjectName("Command1");
    Command1->setGeometry(
        scale_.rect(form1::buttonLeft, form1::buttonTop, form1::buttonWidth, form1::buttonHeight));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    buildPictures();
    buildSeparators();
    buildMenus();
    setTabOrder();

    // Not resizable and without a maximise button.
    setFixedSize(sizeHint());
    Form_Load();
    Combo1->setFocus();
}

Form1::~Form1() = default;

void Form1::nameList(QComboBox* list, const QString& name) {
    // Named by its role, with the chosen system as its value; a hidden label
    // says the same through a buddy relation, for tools that look there.
    installSystemListAccessibility();
    list->setAccessibleName(name);
    auto* label = new QLabel(name, list->parentWidget());
    label->setBuddy(list);
    label->hide();
}

QGroupBox* Form1::buildFrame(const char* name, const char* title, int left) {
    installFrameAccessibility();
    auto* frame = new QGroupBox(title, centralWidget());
    frame->setObjectName(name);
    frame->setGeometry(scale_.rect(left, form1::frameTop, form1::frameWidth, form1::frameHeight));
    return frame;
}

void Form1::buildTextBoxes() {
    Text1 = new InputBox("Text1", Frame1);
    Text1->setObjectName("Text1");
    Text1->setGeometry(scale_.rect(form1::boxLeft, form1::textTop, form1::boxWidth, form1::boxHeight));
    Text1->installEventFilter(this);
    Text1->setAccessibleName(fromModel(form1::inputBoxName));
    Text1->filterTyped = [this](std::u16string_view typed) {
        // Enter calculates: the result takes the separator of this moment.
        // Other characters only type, and the settings are not read for them.
        if (typed.find(u'\r') != std::u16string_view::npos)
            model_.panel.decimalSeparator = currentDecimalSeparator();
        std::u16string kept = model_.filterTyped(typed);
        render();
        if (typed.find(u'\r') != std::u16string_view::npos) sayCalculation();
        return kept;
    };
    connect(Text1, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (rendering_) return;
        // The box holds what the user put there; the model takes it as it
        // stands and the box is not set again from it.
        model_.panel.input.setText(text.toStdString());
        shownText1_ = model_.panel.input.revision();
        render();
    });

    // Read-only, and without the editing calls for assistive tools: only
    // the program writes the result.
    Text2 = new BoundedLineEdit("Text2", Frame2);
    Text2->setObjectName("Text2");
    Text2->setReadOnly(true);
    Text2->setGeometry(scale_.rect(form1::boxLeft, form1::textTop, form1::boxWidth, form1::boxHeight));
    Text2->installEventFilter(this);
    Text2->setAccessibleName(fromModel(form1::resultBoxName));
}

void Form1::buildPanelSide(QGroupBox* frame, QComboBox*& list, int firstOption) {
    list = new QComboBox(frame);
    list->setGeometry(scale_.rect(form1::boxLeft, form1::listTop, form1::boxWidth, form1::boxHeight));
    measures::SystemList& model = firstOption == 1 ? model_.panel.sourceList : model_.panel.targetList;
    connect(list, &QComboBox::activated, this, [this, list, &model](int index) {
        model.setPosition(index);
        render();
        // The unit buttons were rebuilt without a word: say what they are for.
        status_->say(list->currentText());
    });
    const int* widths = firstOption == 1 ? form1::sourceSlotWidths : form1::targetSlotWidths;
    for (int slot = 1; slot <= measures::slotsPerSide; ++slot) {
        const int number = firstOption + slot - 1;
        auto* option = new QRadioButton(fromModel(model_.panel.Option(number).caption), frame);
        option->setObjectName(QStringLiteral("Option%1").arg(number));
        option->setGeometry(scale_.rect(form1::slotLeft, form1::firstSlotTop + form1::slotPitch * (slot - 1),
                                        widths[slot - 1], form1::slotHeight));
        connect(option, &QRadioButton::toggled, this,
                [this, number](bool checked) { forwardSlotSelection(number, checked); });
        options_[static_cast<std::size_t>(number - 1)] = option;
    }
}

void Form1::buildMenus() {
    setMenuBar(new MenuBar(this));
    QMenu* mnuPlik = addMenu(form1::mnuPlik);
    QAction* mnuPlikWyj = addItem(mnuPlik, form1::mnuPlikWyj);
    connect(mnuPlikWyj, &QAction::triggered, this, &Form1::mnuPlikWyj_Click);

    QMenu* mnuMiara = addMenu(form1::mnuMiara);
    for (const measures::Category& category : measures::categories()) {
        const int index = category.number;
        QAction* item = mnuMiara->addAction(fromModel(category.menuCaption));
        // One item array: every item is named mnuMiaraM and carries its index.
        item->setObjectName("mnuMiaraM");
        item->setProperty("Index", index);
        item->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(category.shortcutLetter)));
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, index] { mnuMiaraM_Click(index); });
        mnuMiaraM.push_back(item);
    }

    QMenu* mnuPomoc = addMenu(form1::mnuPomoc);
    QAction* mnuPomocO = addItem(mnuPomoc, form1::mnuPomocO);
    connect(mnuPomocO, &QAction::triggered, this, &Form1::mnuPomocO_Click);
}

QMenu* Form1::addMenu(const form1::MenuItem& design) {
    QMenu* menu = menuBar()->addMenu(fromModel(design.caption));
    menu->setObjectName(design.name);
    return menu;
}

QAction* Form1::addItem(QMenu* menu, const form1::MenuItem& design) {
    QAction* item = menu->addAction(fromModel(design.caption));
    item->setObjectName(design.name);
    item->setShortcut(
        QKeySequence::fromString(QString::fromLatin1(design.shortcut), QKeySequence::PortableText));
    return item;
}

void Form1::buildPictures() {
    for (const measures::Category& category : measures::categories()) {
        const measures::Picture& design = category.picture;
        const int index = category.number;
        auto* picture =
            new CategoryPicture(fromModel(design.art), scale_.px(form1::pictureSize), centralWidget());
        picture->setObjectName(QStringLiteral("Image%1").arg(index));
        picture->move(scale_.px(design.left), scale_.px(design.top));
        picture->setToolTip(fromModel(design.toolTip));
        picture->setAccessibleName(fromModel(design.toolTip));
        connect(picture, &CategoryPicture::clicked, this, [this, index] { mnuMiaraM_Click(index); });
    }
}

void Form1::buildSeparators() {
    // Each separator is a dark line with a light one under it: the etched look.
    const int rows[2] = {form1::upperSeparatorY, form1::lowerSeparatorY};
    for (int index = 0; index < 4; ++index) {
        const bool dark = index % 2 == 0;
        auto* line = new SeparatorLine(dark ? QPalette::Dark : QPalette::Light,
                                       dark ? SeparatorLine::Place::First : SeparatorLine::Place::Second,
                                       centralWidget());
        line->setObjectName(QStringLiteral("Line%1").arg(index + 1));
        line->place(scale_.px(rows[index / 2]), scale_.px(form1::separatorDesignLength));
        lines_[static_cast<std::size_t>(index)] = line;
    }
}

void Form1::setTabOrder() {
    // Rising tab index: Combo1, the source slots from 8 down to 1, Text1,
    // Text2, Combo2, the target slots from 16 down to 9, Command1. Only the
    // selected slot of a side takes Tab (see render()).
    QList<QWidget*> order{Combo1};
    for (int number = 8; number >= 1; --number)
        order << options_[static_cast<std::size_t>(number - 1)];
    order << Text1 << Text2 << Combo2;
    for (int number = 16; number >= 9; --number)
        order << options_[static_cast<std::size_t>(number - 1)];
    order << Command1;
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void Form1::Form_Load() {
    for (QWidget* line : lines_)
        line->resize(width(), line->height());
    model_.Form_Load();
    render();
}

void Form1::mnuMiaraM_Click(int Index) {
    model_.mnuMiaraM_Click(Index);
    render();
    // The caption names the new category; nothing else would say it.
    status_->say(windowTitle());
}

void Form1::Command1_Click() {
    model_.panel.decimalSeparator = currentDecimalSeparator();
    model_.Command1_Click();
    render();
    sayCalculation();
}

void Form1::sayCalculation() {
    const measures::Panel& panel = model_.panel;
    status_->say(fromModel(measures::calculationAnnouncement(panel.result.text(), panel.inputHint)));
}

void Form1::mnuPlikWyj_Click() {
    ExitQuestion question(this);
    if (question.askedAndConfirmed()) endProgram();
}

void Form1::mnuPomocO_Click() {
    setIconOnce();
    frmAbout dialog(this, scale_.factor());
    dialog.exec();
}

void Form1::closeEvent(QCloseEvent* event) {
    event->ignore();
    mnuPlikWyj_Click();
}

bool Form1::event(QEvent* event) {
    // The icon is read and handed to the window system once the first frame
    // is out: on X11, setting it converts every size for the window manager
    // inside show(), which would hold back the first pixels.
    if (event->type() == QEvent::Paint && !iconSet_) QTimer::singleShot(0, this, &Form1::setIconOnce);
    // The desktop may turn to dark colours while the program runs.
    if (event->type() == QEvent::ApplicationPaletteChange) useLegibleStyleInDarkColours();
    const bool handled = QMainWindow::event(event);
    // Styles draw the focus only once the keyboard has moved it, and showing
    // a window forgets that it has: show it in Combo1 from the first frame,
    // as after a Tab, for whoever starts with the keyboard.
    if (event->type() == QEvent::Show) setAttribute(Qt::WA_KeyboardFocusChange);
    return handled;
}

void Form1::setIconOnce() {
    if (iconSet_) return;
    iconSet_ = true;
    setWindowIcon(artwork::windowIcon());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // A text box claims some Ctrl+letters for editing (Ctrl+D deletes on X11);
    // the Measure shortcuts must win wherever the focus is.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        for (QAction* item : mnuMiaraM)
            if (item->shortcut() == pressed) {
                event->ignore();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::forwardSlotSelection(int number, bool checked) {
    if (rendering_ || !checked) return;
    // However the pick arrived (mouse, keys, an assistive tool's toggle), a
    // slot the user cannot choose is refused and the model's choice shown
    // again.
    model_.panel.selectByUser(number);
    render();
}

void Form1::renderList(QComboBox* list, const measures::SystemList& model) {
    QStringList entries;
    for (const std::string& entry : model.entries())
        entries << fromModel(entry);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i);
    if (shown != entries) {
        list->clear();
        list->addItems(entries);
    }
    list->setCurrentIndex(model.position());
}

void Form1::render() {
    rendering_ = true;
    const measures::Panel& panel = model_.panel;
    setWindowTitle(fromModel(panel.caption));
    renderList(Combo1, panel.sourceList);
    renderList(Combo2, panel.targetList);
    bool shownChanged[2] = {false, false};
    for (int number = 1; number <= 2 * measures::slotsPerSide; ++number) {
        const measures::UnitSlot& slot = panel.Option(number);
        QRadioButton* option = options_[static_cast<std::size_t>(number - 1)];
        option->setText(fromModel(slot.caption));
        if (slot.selected) option->setChecked(true);
        if (option->isHidden() == slot.visible) shownChanged[number > measures::slotsPerSide] = true;
        option->setVisible(slot.visible);
        option->setEnabled(slot.enabled);
        // The selected slot is its side's one tab stop; arrows move within.
        option->setFocusPolicy(slot.selected ? Qt::StrongFocus : Qt::ClickFocus);
    }
    if (shownChanged[0]) frameChildrenChanged(Frame1);
    if (shownChanged[1]) frameChildrenChanged(Frame2);
    // Only a text the model changed is converted and set again.
    if (panel.input.revision() != shownText1_) {
        Text1->setText(fromModel(panel.input.text()));
        shownText1_ = panel.input.revision();
    }
    if (panel.result.revision() != shownText2_) {
        Text2->setText(fromModel(panel.result.text()));
        shownText2_ = panel.result.revision();
    }
    showInputHint(Text1, panel.inputHint);
    for (std::size_t i = 0; i < mnuMiaraM.size(); ++i)
        mnuMiaraM[i]->setChecked(model_.measureChecked[i]);
    rendering_ = false;
}
