// SPDX-License-Identifier: GPL-3.0-or-later
#include "too_long_notice.h"

#include "accessible_factory.h"
#include "spoken_status.h"
#include "text_edit.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace {

// As long as a tool tip with this much text stays.
constexpr int shownMilliseconds = 10000;

// Gives the notice the alert role, which a plain label would not have; null leaves other objects
// to other factories.
QAccessibleInterface* noticeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("TooLongNotice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

TooLongNotice::TooLongNotice(QWidget* box)
    : QLabel(message(), box, Qt::ToolTip | Qt::BypassGraphicsProxyWidget), box_(box) {
    installAccessibleFactoryOnce(noticeAccessible);
    setObjectName("tooLongNotice");
    setAccessibleName(message());
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Drawn as the style draws a tool tip.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setMargin(1 + style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this));
    setWordWrap(true);

    hideTimer_.setSingleShot(true);
    hideTimer_.setInterval(shownMilliseconds);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
    box_->installEventFilter(this);
    box_->window()->installEventFilter(this);
}

QString TooLongNotice::message() { return QString::fromStdString(measures::tooLongNotice()); }

void TooLongNotice::showAtBox() {
    // Two box widths wide, wrapped to as many lines as that takes, under the
    // box and within its screen.
    const int width = 2 * box_->width();
    resize(width, heightForWidth(width));
    QPoint at = box_->mapToGlobal(QPoint(0, box_->height()));
    if (const QScreen* screen = box_->screen()) {
        const QRect area = screen->availableGeometry();
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - this->width())));
        if (at.y() + height() > area.bottom()) at.setY(box_->mapToGlobal(QPoint(0, 0)).y() - height());
    }
    move(at);
    const bool wasShown = isVisible();
    show();
    raise();
    hideTimer_.start();
    // The box keeps the focus: its description says the same, for a screen
    // reader that follows the focus rather than alerts.
    announce(this, QAccessible::Alert);
    // Orca 43 presents neither that alert nor the description as Qt 6.4
    // sends them; the window's status says it.
    if (SpokenStatus* status = SpokenStatus::of(box_)) status->say(message());
    if (!wasShown) announce(box_, QAccessible::DescriptionChanged);
}

void TooLongNotice::hideEvent(QHideEvent* event) {
    QLabel::hideEvent(event);
    // Done here rather than beside each hide(), so that the timeout and the event filter end the
    // same way.
    hideTimer_.stop();
    announce(box_, QAccessible::DescriptionChanged);
}

void TooLongNotice::announce(QWidget* object, int event) {
    // Without an active accessibility client there is nobody to tell, so no event is built.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent announcement(object, static_cast<QAccessible::Event>(event));
    QAccessible::updateAccessibility(&announcement);
}

bool TooLongNotice::eventFilter(QObject* watched, QEvent* event) {
    if (isVisible()) {
        const QEvent::Type type = event->type();
        const bool boxLeft = watched == box_ && (type == QEvent::FocusOut || type == QEvent::Hide);
        const bool windowMoved = watched == box_->window() &&
                                 (type == QEvent::Move || type == QEvent::Hide || type == QEvent::Resize);
        // The filter only watches: the event still goes on to the base class below after hiding
        // the notice.
        if (boxLeft || windowMoved) hide();
    }
    return QLabel::eventFilter(watched, event);
}
