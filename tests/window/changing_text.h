// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMimeData>
#include <QStringList>

#include <algorithm>
#include <functional>

// Plain text whose owner answers each read with the next of its texts, the
// last one for good, as a hostile or careless clipboard owner or drag
// source may: a reader that asks twice gets two different texts.
class ChangingText : public QMimeData {
  public:
    explicit ChangingText(QStringList texts) : texts_(std::move(texts)) {}

    // How many times the text was read since it was made or started over.
    int reads() const { return reads_; }
    // The next read gets the first text again.
    void startOver() { reads_ = 0; }
    // Called at each read with its number, from 1.
    std::function<void(int)> onRead;

    QStringList formats() const override { return {QStringLiteral("text/plain")}; }
    bool hasFormat(const QString& type) const override { return type == QLatin1String("text/plain"); }

  protected:
    QVariant retrieveData(const QString& type, QMetaType) const override {
        // Readers ask for UTF-8 first and then for plain text: one read.
        if (type != QLatin1String("text/plain")) return {};
        const QString& text = texts_.at(std::min<qsizetype>(reads_, texts_.size() - 1));
        ++reads_;
        if (onRead) onRead(reads_);
        return text;
    }

  private:
    QStringList texts_;
    mutable int reads_ = 0;
};
