#pragma once
// What a screen reader sees of a label that reports results: a notification
// named by the news it last told (its caption until then). Qt 6.4 has no
// announcement event, so the news is told as a desktop notification is:
// its name changes and it shows anew (AT-SPI object:state-changed:showing on
// a "notification"), which Orca speaks wherever the focus is. It stays in the
// window's tree with that name for the reader's review.

#include <QAccessibleWidget>

class QLabel;

namespace ui {

class StatusAccessible : public QAccessibleWidget {
public:
    explicit StatusAccessible(QLabel* label);

    // Makes the label answer with this interface; before it is first asked.
    static void Mark(QLabel* label);
    // Tells the news to a screen reader listening, without moving the focus.
    static void Announce(QLabel* label, const QString& news);

    QString text(QAccessible::Text kind) const override;
};

}  // namespace ui
