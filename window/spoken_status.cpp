// SPDX-License-Identifier: GPL-3.0-or-later
#include "spoken_status.h"

#include "accessible_factory.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

// The notification: the status's one child, named by what was said last.
class SpokenNotification : public QAccessibleObject {
  public:
    SpokenNotification(QObject* notification, SpokenStatus* status)
        : QAccessibleObject(notification), status_(status) {}

    // The status's own interface, so that walking up from the notification agrees with walking
    // down through child(0).
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(status_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    // Reads the status at each call and keeps no copy, so a tool that asks after say() has stored
    // a text gets that text as the name. Other kinds of text are empty.
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? status_->lastSaid() : QString();
    }
    QRect rect() const override { return {}; }

  private:
    SpokenStatus* status_;
};

class SpokenStatusAccessible : public QAccessibleWidget {
  public:
    explicit SpokenStatusAccessible(SpokenStatus* status)
        : QAccessibleWidget(status, QAccessible::StatusBar) {}

    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(status()->notification()) : nullptr;
    }
    // Compares the objects behind the interfaces, not the interface pointers; a null child gives
    // -1.
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && child->object() == status()->notification() ? 0 : -1;
    }

  private:
    SpokenStatus* status() const { return static_cast<SpokenStatus*>(widget()); }
};

// Qt tries an object's class name and then those of its base classes, so "QObject" can come up for
// unrelated objects too. The object name and the type of the parent together pick out the
// notification; null leaves anything else to other factories.
QAccessibleInterface* spokenStatusAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("SpokenStatus") && object && object->isWidgetType())
        return new SpokenStatusAccessible(static_cast<SpokenStatus*>(object));
    if (className == QLatin1String("QObject") && object &&
        object->objectName() == QLatin1String("spokenText"))
        if (auto* status = qobject_cast<SpokenStatus*>(object->parent()))
            return new SpokenNotification(object, status);
    return nullptr;
}

void send(QObject* object, QAccessible::Event type) {
    QAccessibleEvent event(object, type);
    QAccessible::updateAccessibility(&event);
}

} // namespace

SpokenStatus::SpokenStatus(QWidget* window) : QWidget(window), notification_(new QObject(this)) {
    installAccessibleFactoryOnce(spokenStatusAccessible);
    setObjectName("spokenStatus");
    // The factory above recognises the notification by this name; without it, no
    // SpokenNotification would be made.
    notification_->setObjectName("spokenText");
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide() keeps the widget hidden when its window is shown.
    hide();
}

SpokenStatus* SpokenStatus::of(const QWidget* widget) {
    // Searches only the window's direct children, so a status is found only if it was constructed
    // with the top-level window itself as parent.
    return widget ? widget->window()->findChild<SpokenStatus*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void SpokenStatus::say(const QString& text) {
    if (text.isEmpty()) return;
    // Stored before the signal and the events, since whoever receives them may read lastSaid() at
    // once.
    lastSaid_ = text;
    emit spoken(text);
    if (!QAccessible::isActive()) return;
    // The new name first, so that a tool's cached name of the notification
    // is dropped; then the notification appears, which is what is spoken.
    send(notification_, QAccessible::NameChanged);
    send(notification_, QAccessible::ObjectShow);
}
