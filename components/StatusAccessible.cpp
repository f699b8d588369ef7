/*
 * Gives marked labels their own interface through one property on the QLabel, which is both the
 * mark and the last news: Mark sets it, Announce overwrites it, the factory tests it and text()
 * reads it back as the name.
 */
#include "components/StatusAccessible.h"

#include <QLabel>
#include <QVariant>

namespace ui {
namespace {

constexpr char kNewsProperty[] = "kelvanoNews";

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    return label && label->property(kNewsProperty).isValid() ? new StatusAccessible(label) : nullptr;
}

}  // namespace

StatusAccessible::StatusAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Notification) {}

void StatusAccessible::Mark(QLabel* label) {
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
    // Even a null string makes a valid QVariant, so the label counts as marked while its name
    // still falls back to the caption.
    label->setProperty(kNewsProperty, QString());
}

void StatusAccessible::Announce(QLabel* label, const QString& news) {
    label->setProperty(kNewsProperty, news);
    // The news is stored before this test, so a reader that starts later still finds it as the
    // name.
    if (!QAccessible::isActive()) return;
    QAccessibleEvent renamed(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(label, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QString StatusAccessible::text(QAccessible::Text kind) const {
    const QString news = widget()->property(kNewsProperty).toString();
    if (kind == QAccessible::Name) return news.isEmpty() ? static_cast<QLabel*>(widget())->text() : news;
    return QAccessibleWidget::text(kind);
}

}  // namespace ui
