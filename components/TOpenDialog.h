#pragma once
// A file-open dialog that is never shown: it only holds a path.

#include <string>

#include "components/TObject.h"

class QWidget;

namespace ui {

struct ControlDescription;

class TOpenDialog : public TObject {
public:
    // Like every component it is made for a window, though it puts nothing on it.
    TOpenDialog(QWidget* parent, const ControlDescription& description);

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

private:
    std::string fileName_;
};

}  // namespace ui
