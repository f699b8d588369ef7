#pragma once
// The classic, unthemed look: Qt's built-in "Windows" style drawn the classic
// way (ClassicStyle) with its grey system colours and the navy highlight, and
// the program's fonts picked by name from files that are known to be
// installed, so Qt never searches for a substitute.

class QFont;

namespace ui {

// Once, after the application object exists.
void InstallClassicLook();

// The window font: "MS Sans Serif", character height 11 pixels (text height
// 13), from the free bitmap clone Debian ships with Wine's fonts. On a
// desktop scaled for larger text (DisplayDpi) the character height grows by
// dpi / 96 in a condensed outline face, since the bitmap face has no larger
// strike Qt can reach; where the desktop draws a logical pixel as several
// device pixels (DevicePixelRatio), the outline face is used at 11 pixels.
QFont WindowFont();

// A decorative face with Cyrillic at character height 19 pixels, for titles.
QFont TitleFont();

}  // namespace ui
