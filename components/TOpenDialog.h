#pragma once
// A file-open dialog that is never shown: it only holds a path.

#include <string>

#include "TObject.h"

namespace ui {

class TForm;
struct ControlDescription;

class TOpenDialog : public TObject {
public:
    TOpenDialog(TForm& owner, const ControlDescription& description);

    const std::string& FileName() const { return fileName_; }
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

private:
    std::string fileName_;
};

}  // namespace ui
