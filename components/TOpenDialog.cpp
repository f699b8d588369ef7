#include "TOpenDialog.h"

#include "ControlDescription.h"
#include "Win1251.h"

namespace ui {

TOpenDialog::TOpenDialog(TForm&, const ControlDescription& description)
    : TObject(description.name), fileName_(rtl::Win1251FromUtf8(description.fileName)) {}

}  // namespace ui
