// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_box_accessible.h"

#include "line_box.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

// Presents a LineBox to assistive tools through Qt's text and editable-text interfaces, keeping no
// copy of the text, cursor or selection: these are read from the box when asked for. A factory
// registered with QAccessible builds the object from the widget's class name. Tools ask
// interface_cast what is offered, then call the methods of that interface. Start and end offsets
// for reading, deleting and replacing pass through range() first, and text changes reach the box
// through replaceRange().
class LineBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit LineBoxAccessible(LineBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The result travels as a void pointer, so the cast must pick the base first: the bases
        // lie at different addresses, and a bare this would be read as the wrong interface.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return box()->isReadOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectableText = true;
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box()->text();
        return QAccessibleWidget::text(kind);
    }

    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        box()->replaceRange(0, box()->text().size(), text);
    }

    // Text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // Only index 0 can name a selection; for another index, or with nothing selected, the
        // caller gets the empty range 0, 0.
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = static_cast<int>(box()->selectionStart());
        *end = static_cast<int>(box()->selectionEnd());
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) box()->setSelection(start, end);
    }
    int cursorPosition() const override { return static_cast<int>(box()->cursorPosition()); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    QString text(int start, int end) const override {
        const auto [from, to] = range(start, end);
        return box()->text().mid(from, to - from);
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect rect = box()->characterRect(offset);
        // Tools expect screen coordinates. An empty rectangle goes back unmapped, so that it
        // doesn't pick up a screen position.
        return rect.isEmpty() ? rect : QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return static_cast<int>(box()->positionAt(box()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int start, int end) override {
        // The start is shown last, so that it has the final say when both ends don't fit.
        box()->showPosition(end);
        box()->showPosition(start);
    }
    // The whole text counts as one run without attributes, whatever the offset asked about.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editable text, for a box that is not read-only.
    void deleteText(int start, int end) override {
        const auto [from, to] = range(start, end);
        box()->replaceRange(from, to, QString());
    }
    void insertText(int offset, const QString& text) override {
        // Equal ends make the replacement a pure insertion; offset 9 in a text of 3 units inserts
        // at 3.
        const qsizetype at = std::clamp<qsizetype>(offset, 0, box()->text().size());
        box()->replaceRange(at, at, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        const auto [from, to] = range(start, end);
        box()->replaceRange(from, to, text);
    }

  private:
    LineBox* box() const { return static_cast<LineBox*>(widget()); }

    // An end of -1 means the end of the text.
    std::pair<qsizetype, qsizetype> range(int start, int end) const {
        const qsizetype size = box()->text().size();
        // The end is settled first and then bounds the start, so from never exceeds to. With 5
        // units, (2, -1) gives 2 to 5, (4, 2) gives 2 to 2, and (-3, 9) gives 0 to 5.
        const qsizetype to = end < 0 ? size : std::clamp<qsizetype>(end, 0, size);
        const qsizetype from = std::clamp<qsizetype>(start, 0, to);
        return {from, to};
    }
};

QAccessibleInterface* lineBoxAccessible(const QString& className, QObject* object) {
    // The cast rests on the class name, as isWidgetType() proves only a QWidget. Null lets Qt go
    // on to other factories.
    if (className == QLatin1String("LineBox") && object && object->isWidgetType())
        return new LineBoxAccessible(static_cast<LineBox*>(object));
    return nullptr;
}

} // namespace

void installLineBoxAccessibility() {
    // The static's initializer runs once, so repeated calls register a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(lineBoxAccessible);
        return true;
    }();
    (void)installed;
}
