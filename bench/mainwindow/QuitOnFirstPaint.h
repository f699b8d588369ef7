#pragma once
// Start-up ends when the window is first painted: both start-up programs quit
// their event loop once the first widget of their window paints. The rest of
// that paint pass still runs, so a run's wall time is the time to a whole
// window on screen plus the process's own teardown.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class QuitOnFirstPaint : public QObject {
public:
    // Any widget of the window counts: a window whose controls cover it
    // entirely never paints itself.
    explicit QuitOnFirstPaint(QWidget* window) : QObject(window), window_(window) {
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window() == window_)
            QCoreApplication::quit();
        return false;
    }

private:
    QWidget* window_;
};
