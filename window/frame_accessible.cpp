// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_accessible.h"

#include "accessible_factory.h"

#include <QAccessibleWidget>
#include <QGroupBox>

namespace {

// Presents a group box to assistive tools as a grouping whose children are its widgets that are
// not hidden. The factory creates the interface for a group box, and counting, fetching and
// finding children all go through one list rebuilt on each call, so their indexes agree as long as
// visibility stays the same. Since nothing is cached, a change of visibility needs only the
// reorder event that tells tools to ask again.
class FrameAccessible : public QAccessibleWidget {
  public:
    explicit FrameAccessible(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        // The mnemonic mark would otherwise be part of the name: "&Abc" is reported as "Abc".
        if (kind == QAccessible::Name)
            return QString(static_cast<QGroupBox*>(widget())->title()).remove(u'&');
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> children = shownChildren();
        if (index < 0 || index >= children.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(children[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // A hidden or indirect child is not in the list and gives -1.
        return static_cast<int>(shownChildren().indexOf(child->object()));
    }

  private:
    QList<QWidget*> shownChildren() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            // isHidden stays false for a control out of sight only because an ancestor is hidden,
            // so such a control keeps its index.
            if (child && !child->isWindow() && !child->isHidden()) shown << child;
        }
        return shown;
    }
};

QAccessibleInterface* frameAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("QGroupBox") && object && object->isWidgetType())
        return new FrameAccessible(static_cast<QGroupBox*>(object));
    // Null leaves the object to other factories.
    return nullptr;
}

} // namespace

void installFrameAccessibility() { installAccessibleFactoryOnce(frameAccessible); }

void frameChildrenChanged(QWidget* frame) {
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(frame, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}
