// What any Qt Widgets program pays to show a window of Kelvano's size: a
// 486 x 416 widget, ending at its first paint. With --one-line-of-text the
// window draws one line in Qt's default font, which is what makes a program
// read fontconfig's font list and load a font; with no argument it is empty.
//
//   bare_widget_startup [--one-line-of-text]

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstring>

#include "QuitOnFirstPaint.h"

namespace {

class BareWindow : public QWidget {
public:
    explicit BareWindow(bool drawsText) : drawsText_(drawsText) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (!drawsText_) return;
        QPainter painter(this);
        painter.drawText(8, 24, QStringLiteral("Розв'язання системи лінійних рівнянь"));
    }

private:
    bool drawsText_;
};

}  // namespace

int main(int argc, char** argv) {
    const bool drawsText = argc > 1 && std::strcmp(argv[1], "--one-line-of-text") == 0;
    QApplication application(argc, argv);
    BareWindow window(drawsText);
    window.resize(486, 416);
    new QuitOnFirstPaint(&window);
    window.show();
    return application.exec();
}
