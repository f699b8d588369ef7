#pragma once
// A read-only, multi-line text area for a command's report: fixed-pitch so
// the report's matrices and stacked fractions keep their columns, captions in
// bold, no line wrapping (a long line scrolls sideways), text selectable and
// copyable with the keyboard (Ctrl+A, Ctrl+C).

#include <string>

#include "components/TControl.h"

class QPlainTextEdit;

namespace linalg {
class Document;
}

namespace ui {

class TMemo : public TControl {
public:
    TMemo(QWidget* parent, const ControlDescription& description);

    void SetReport(const linalg::Document& report);
    // What the area shows as UTF-8 plain text, each line ending in "\n".
    std::string PlainText() const;
    void Clear();

private:
    QPlainTextEdit* memo_;
};

}  // namespace ui
