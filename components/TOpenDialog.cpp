/*
 * Holds the described path converted to Windows-1251; the parent goes unused, since no widget is
 * made.
 */
#include "components/TOpenDialog.h"

#include "components/ControlDescription.h"
#include "rtl/Win1251.h"

namespace ui {

TOpenDialog::TOpenDialog(QWidget*, const ControlDescription& description)
    : TObject(description.name), fileName_(rtl::Win1251FromUtf8(description.fileName)) {}

}  // namespace ui
