// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A category's picture in the main window: shows its artwork and reports a click.
class CategoryPicture : public QLabel {
    Q_OBJECT
  public:
    CategoryPicture(const QString& art, int size, QWidget* parent);

  signals:
    void clicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
