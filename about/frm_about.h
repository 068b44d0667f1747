// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class EtchedLine;
class QLabel;
class QPushButton;

// The About dialog: icon, title, version, credits, the freeware notice, and a
// button that starts the system-information tool. Each opening builds a new
// dialog, so its texts are loaded anew every time.
class frmAbout : public QDialog {
    Q_OBJECT

  public:
    // Geometry is given in twips: pixels = twips / 15 * scale, the scale grown
    // where the font needs more room so that no text is cut off.
    explicit frmAbout(QWidget* mainWindow, double scale = 1.0);

    // The scale the dialog is laid out with.
    double scale() const { return scale_; }

    void StartSysInfo();

  private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    double fittingScale(double scale) const;
    int pixels(int twips) const;
    void placeControls();

    QWidget* mainWindow_;
    double scale_;
    QLabel* picIcon_;
    QLabel* lblTitle_;
    QLabel* lblVersion_;
    QLabel* lblDescription_;
    QLabel* lblDisclaimer_;
    QPushButton* cmdOK_;
    QPushButton* cmdSysInfo_;
    EtchedLine* Line1_;
};
