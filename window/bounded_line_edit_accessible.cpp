// SPDX-License-Identifier: GPL-3.0-or-later
#include "bounded_line_edit_accessible.h"

#include "accessible_factory.h"
#include "bounded_line_edit.h"

#include <QAccessibleWidget>

#include <algorithm>

namespace {

// The toolkit's own accessibility for a line edit sets the whole text for
// every editing call, read-only or not: that would cut silently at the
// bound, lose the undo history and let a tool write the result box.
class BoundedLineEditAccessible : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
  public:
    // The role stays EditableText for a read-only box too; state() and interface_cast() carry the
    // difference.
    explicit BoundedLineEditAccessible(BoundedLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText) {}

    // The result is a void pointer, so each branch casts to the exact interface first: with three
    // bases, their subobjects lie at different addresses, and a plain `this` would be read as the
    // wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        // Asked afresh on each call, so the answer follows a later change of the box's read-only
        // setting.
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

    // The notice is appended to the description, not put in its place: "Amount" and "Too long"
    // would give "Amount Too long", and an empty description gives the notice alone.
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return box()->text();
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Description) return own;
        const QString notice = box()->noticeShown();
        if (notice.isEmpty()) return own;
        return own.isEmpty() ? notice : own + u' ' + notice;
    }

    // A new value is a replacement of the whole range, so it passes the same check and undo path
    // as the partial edits below.
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        box()->replaceRange(0, characterCount(), text);
    }

    // Text.
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // A line edit has at most one selection, index 0; any other index gets the empty range 0
        // to 0 set above.
        if (index != 0 || !box()->hasSelectedText()) return;
        *start = box()->selectionStart();
        *end = box()->selectionEnd();
    }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    // With room for one selection only, adding one replaces the one there.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) box()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index != 0) return;
        const auto [from, to] = range(start, end);
        box()->selectCharacters(from, to);
    }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorAtCharacter(position); }
    QString text(int start, int end) const override {
        const auto [from, to] = range(start, end);
        return box()->text().mid(from, to - from);
    }
    // Counted in UTF-16 units, as the cursor and selection offsets are, so a surrogate pair counts
    // as two.
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    QRect characterRect(int offset) const override {
        const QRect rect = box()->characterRect(offset);
        // An empty rectangle is passed on unmapped, so a character out of sight is given no place
        // on the screen.
        return rect.isEmpty() ? rect : QRect(box()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    // Scrolling is done by moving the cursor, which is left at `start`: that move comes last so
    // that the beginning of the range wins when both ends don't fit.
    void scrollToSubstring(int start, int end) override {
        box()->setCursorAtCharacter(end);
        box()->setCursorAtCharacter(start);
    }
    // No attributes are reported, so whatever the offset, one run spans the whole text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // Editable text, for a box that is not read-only. The box judges each
    // edit: whole characters, and refused whole when it would not fit. These
    // calls return nothing, so the platform's bridge answers the tool alone.
    void deleteText(int start, int end) override {
        const auto [from, to] = range(start, end);
        box()->replaceRange(from, to, QString());
    }
    void insertText(int offset, const QString& text) override {
        // Unlike an `end` in range(), -1 here means the beginning: in a text of 5, -1 inserts at 0
        // and 12 appends at 5.
        const int at = std::clamp(offset, 0, characterCount());
        box()->replaceRange(at, at, text);
    }
    void replaceText(int start, int end, const QString& text) override {
        const auto [from, to] = range(start, end);
        box()->replaceRange(from, to, text);
    }

  private:
    // The cast holds because the constructor takes nothing but a BoundedLineEdit.
    BoundedLineEdit* box() const { return static_cast<BoundedLineEdit*>(widget()); }

    // An end of -1 means the end of the text.
    std::pair<int, int> range(int start, int end) const {
        const int size = characterCount();
        // The end is settled first and then bounds the start, so from <= to holds for every input.
        // With 5 characters, (2, -1) gives 2 to 5, (-3, 9) gives 0 to 5, and the reversed (4, 2)
        // gives the empty range at 2.
        const int to = end < 0 ? size : std::clamp(end, 0, size);
        const int from = std::clamp(start, 0, to);
        return {from, to};
    }
};

// Qt asks with the object's class name and then those of its base classes, so a subclass can
// arrive here under this name. Null leaves the object to other factories; a returned interface
// belongs to Qt's accessibility cache.
QAccessibleInterface* boundedLineEditAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("BoundedLineEdit") && object && object->isWidgetType())
        return new BoundedLineEditAccessible(static_cast<BoundedLineEdit*>(object));
    return nullptr;
}

} // namespace

void installBoundedLineEditAccessibility() { installAccessibleFactoryOnce(boundedLineEditAccessible); }
