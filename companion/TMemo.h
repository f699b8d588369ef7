#pragma once
// A read-only, multi-line text area for a command's report: fixed-pitch so
// the report's matrices keep their columns, no line wrapping (a long line
// scrolls sideways), text selectable and copyable.

#include <string>

#include "components/TControl.h"

class QPlainTextEdit;

namespace ui {

class TMemo : public TControl {
public:
    TMemo(QWidget* parent, const ControlDescription& description);

    // Windows-1251, lines ending in "\n".
    std::string Text() const;
    void SetText(const std::string& text);
    void Clear();

private:
    QPlainTextEdit* memo_;
};

}  // namespace ui
