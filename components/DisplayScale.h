#pragma once
// How large the desktop wants text: its resolution for fonts (Xft.dpi, or
// QT_FONT_DPI) times any QT_SCALE_FACTOR, in dots per inch. The program
// scales by it on its own: the window font grows by dpi / 96 and the controls
// by the grown font's text height, inside a window of unchanged size. Qt's
// scaling of whole windows stays off, since it would stretch the bitmap
// window font letter by letter.

namespace ui {

constexpr int kDesignDpi = 96;

// Lives from just before the application object is built until Restore():
// Qt then starts without window scaling, and afterwards the environment is
// as it was, for the programs this one starts.
class QtWindowScalingOff {
public:
    QtWindowScalingOff();
    QtWindowScalingOff(const QtWindowScalingOff&) = delete;
    QtWindowScalingOff& operator=(const QtWindowScalingOff&) = delete;

    void Restore();
};

// Once the application object exists; kDesignDpi on an unscaled desktop.
int DisplayDpi();

// Device pixels per logical pixel of the desktop's screen: 2 on a desktop
// whose compositor doubles every window (a Wayland session scaled by 2),
// though its dpi for fonts stays 96; 1 on an unscaled desktop.
double DevicePixelRatio();

// A height designed at kDesignDpi, on this desktop: rounded half up, as the
// desktop scales font heights.
int ScaledToDisplay(int designedPixels);

}  // namespace ui
