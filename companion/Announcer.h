#pragma once
// News told to a screen reader without the focus moving, as the main window
// tells its verdict (components/StatusAccessible.h): a status object of the
// window, never drawn, named by the news it last told. Nothing happens while
// no reader listens.

#include <QString>

class QLabel;
class QWidget;

class Announcer {
public:
    explicit Announcer(QWidget* parent);

    void Tell(const QString& news);
    // The news last told; "" before any.
    const QString& Told() const { return told_; }

private:
    QLabel* status_;
    QString told_;
};
