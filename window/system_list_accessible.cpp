// SPDX-License-Identifier: GPL-3.0-or-later
#include "system_list_accessible.h"

#include "accessible_factory.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#include <algorithm>

namespace {

// Presents a combo box to assistive tools as a read-only line of text with a popup. The factory
// below creates it for a QComboBox, and interface_cast hands out its text side. Value, text and
// character count are read from the combo box's current entry at each call, so there is no cached
// state to keep in step. The calls that would move a cursor or change a selection do nothing,
// while the actions open and close the popup.
class SystemListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit SystemListAccessible(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    // The explicit cast matters: the text interface is the second base class, so its address
    // differs from that of the whole object, and the void* result would hide a wrong one.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The popup list is the one child, as the toolkit has it.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return list()->currentText();
        if (kind == QAccessible::Accelerator)
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        // The name comes from here, so it is the widget's accessible name and not the chosen
        // entry.
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        // Read from the popup's view, the same test that doAction uses to choose between opening
        // and closing.
        state.expanded = list()->view()->isVisible();
        state.readOnly = true;
        return state;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    QString localizedActionDescription(const QString& action) const override {
        return actionNames().contains(action) ? QComboBox::tr("Open the combo box selection popup")
                                              : QString();
    }
    // Both action names do the same thing: they toggle the popup, so a press while it is open
    // closes it. Unknown names are ignored.
    void doAction(const QString& action) override {
        if (!actionNames().contains(action)) return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The chosen entry as one line of text, for reading only.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // A negative end means the end of the entry, and other offsets are clamped into it. With a
    // five-character entry, (2, -1) gives from 2 and to 5, the last three characters; (4, 2) gives
    // from 2 and to 2, an empty string.
    QString text(int start, int end) const override {
        const QString entry = list()->currentText();
        const auto size = static_cast<int>(entry.size());
        const int to = end < 0 ? size : std::clamp(end, 0, size);
        const int from = std::clamp(start, 0, to);
        return entry.mid(from, to - from);
    }
    int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // Reports one run without attributes that spans the whole entry, whatever offset is asked for.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    // The cast holds because the factory creates this class only for objects that reach it under
    // the class name QComboBox, which includes subclasses.
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }
};

// Marked maybe_unused because on Windows the installer function below does not refer to it.
[[maybe_unused]] QAccessibleInterface* systemListAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QComboBox") && object && object->isWidgetType())
        return new SystemListAccessible(static_cast<QComboBox*>(object));
    return nullptr;
}

} // namespace

void installSystemListAccessibility() {
    // On Windows the toolkit already names a combo box by its accessible name
    // and gives its entry as the value, which Windows' screen readers read.
#ifndef Q_OS_WIN
    installAccessibleFactoryOnce(systemListAccessible);
#endif
}
