#pragma once
// One control of a window's stored description: what a component's factory
// needs to build it. Captions are UTF-8 as designed and become Windows-1251
// when the window is built.

#include <string>

namespace ui {

struct Bounds {
    int left, top, width, height;
};

// The window font, or a label's own decorative title font.
enum class FontRole { Window, Title };

// The stock picture and role of a bitmap button.
enum class ButtonKind { Custom, Ok, No, Help, Retry };

struct ControlDescription {
    const char* name;
    Bounds bounds{};
    int tabOrder = -1;  // -1: not a tab stop
    std::string caption{};
    std::string accessibleName{};      // for screen readers where the caption says nothing
    FontRole font = FontRole::Window;
    unsigned fontColor = 0;            // RGB of an own font's text
    ButtonKind buttonKind = ButtonKind::Custom;
    std::string glyphFile{};           // own glyph of a Custom button
    bool checked = false;              // radio buttons
    bool reportsResults = false;       // labels: a screen reader is told what they announce
    int colCount = 0, rowCount = 0;    // string grids
    int defaultRowHeight = 0;          // string grids
    std::string fileName{};            // file-open dialogs
};

}  // namespace ui
