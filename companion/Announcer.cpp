/*
 * A hidden label, marked once at construction, gets each news text before the announcement that
 * refers to it goes out.
 */
#include "companion/Announcer.h"

#include <QLabel>

#include "components/StatusAccessible.h"

Announcer::Announcer(QWidget* parent) : status_(new QLabel(parent)) {
    status_->setObjectName(QStringLiteral("Announcer"));
    status_->hide();
    ui::StatusAccessible::Mark(status_);
}

void Announcer::Tell(const QString& news) {
    told_ = news;
    status_->setText(news);
    ui::StatusAccessible::Announce(status_, news);
}
