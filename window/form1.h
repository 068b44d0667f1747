// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form1_texts.h"
#include "main_form.h"
#include "twips.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class BoundedLineEdit;
class InputBox;
class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QRadioButton;
class SpokenStatus;

// The main window: renders the panel model with widgets and forwards what
// the user does into it.
class Form1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    const measures::MainForm& model() const { return model_; }
    const TwipScale& scale() const { return scale_; }

    // What ends the program after "Tak"; tests replace it.
    std::function<void()> endProgram;

  public slots:
    void mnuMiaraM_Click(int Index);
    void mnuPlikWyj_Click();
    void mnuPomocO_Click();
    void Command1_Click();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Form_Load();
    QGroupBox* buildFrame(const char* name, const char* title, int left);
    void buildTextBoxes();
    void buildPanelSide(QGroupBox* frame, QComboBox*& list, int firstOption);
    void buildMenus();
    QMenu* addMenu(const form1::MenuItem& design);
    QAction* addItem(QMenu* menu, const form1::MenuItem& design);
    void nameList(QComboBox* list, const QString& name);
    void buildPictures();
    void buildSeparators();
    void setTabOrder();
    void render();
    void renderList(QComboBox* list, const measures::SystemList& model);
    void forwardSlotSelection(int number, bool checked);
    void setIconOnce();
    void sayCalculation();

    measures::MainForm model_;
    TwipScale scale_;
    bool rendering_ = false;
    // The model revisions of the two boxes' texts that the widgets show.
    unsigned long shownText1_ = 0;
    unsigned long shownText2_ = 0;
    bool iconSet_ = false;

    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    InputBox* Text1 = nullptr;
    BoundedLineEdit* Text2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    std::array<QRadioButton*, 16> options_{};
    QPushButton* Command1 = nullptr;
    SpokenStatus* status_ = nullptr;
    // One item per category, in number order.
    std::vector<QAction*> mnuMiaraM;
    std::array<QWidget*, 4> lines_{};
};
