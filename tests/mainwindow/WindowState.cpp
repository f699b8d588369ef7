/*
 * Takes snapshots of the main window that tests can compare and print. One list of controls feeds
 * both the full snapshot and the two name sets, and dynamic casts decide what text a control has
 * and whether it counts as input or label. The window is only read, so a snapshot can be taken
 * between any two steps.
 */
#include "WindowState.h"

#include <QWidget>
#include <vector>

namespace {

// A control missing from this list escapes the snapshots and both name sets.
std::vector<ui::TControl*> ControlsOf(const TForm1& f) {
    return {f.Label1, f.Label2,  f.Label3,  f.Label4,  f.Label5, f.Label6, f.RadioGroup1, f.RadioButton1,
            f.RadioButton2, f.BitBtn1, f.BitBtn2, f.BitBtn3, f.BitBtn4, f.BitBtn5, f.BitBtn6, f.StringGrid1,
            f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7};
}

constexpr int kCellsKept = 3;  // the largest order

std::string GridText(const ui::TStringGrid& grid) {
    // Tests depend on this format. An order-2 grid whose third row and column are empty reads
    // "2x2: [2|1|] [1|3|] [||]".
    std::string text = std::to_string(grid.ColCount()) + "x" + std::to_string(grid.RowCount()) + ":";
    // Runs over the kept cells, not the grid's current size, so texts outside a 2x2 grid are
    // recorded too.
    for (int row = 0; row < kCellsKept; ++row) {
        text += " [";
        for (int col = 0; col < kCellsKept; ++col) text += (col ? "|" : "") + grid.Cells(col, row);
        text += "]";
    }
    return text;
}

std::string TextOf(const ui::TControl* control) {
    if (auto* label = dynamic_cast<const ui::TLabel*>(control)) return label->Caption();
    if (auto* edit = dynamic_cast<const ui::TEdit*>(control)) return edit->Text();
    if (auto* button = dynamic_cast<const ui::TBitBtn*>(control)) return button->Caption();
    if (auto* grid = dynamic_cast<const ui::TStringGrid*>(control)) return GridText(*grid);
    // Radio buttons and the radio group end here, so their captions are not compared.
    return {};
}

bool IsInput(const ui::TControl* control) {
    return dynamic_cast<const ui::TEdit*>(control) || dynamic_cast<const ui::TBitBtn*>(control) ||
           dynamic_cast<const ui::TRadioButton*>(control) || dynamic_cast<const ui::TStringGrid*>(control);
}

}  // namespace

void PrintTo(const ControlState& s, std::ostream* out) {
    *out << (s.visible ? "visible" : "hidden") << (s.enabled ? "" : " disabled") << (s.checked ? " checked" : "")
         << " (" << s.left << "," << s.top << " " << s.width << "x" << s.height << ") \"" << s.text << "\"";
}

WindowState StateOf(const TForm1& form) {
    WindowState state;
    for (ui::TControl* control : ControlsOf(form)) {
        // Null for other controls, whose checked then stays false.
        auto* radio = dynamic_cast<const ui::TRadioButton*>(control);
        // Designated initializers must follow the order of the fields in ControlState.
        state[control->Name()] = {
            .visible = control->Visible(),
            .enabled = control->Widget()->isEnabled(),
            .left = control->Left(),
            .top = control->Top(),
            .width = control->Width(),
            .height = control->Height(),
            .text = TextOf(control),
            .checked = radio && radio->Checked(),
        };
    }
    return state;
}

std::set<std::string> UsableControls(const TForm1& form) {
    std::set<std::string> usable;
    for (ui::TControl* control : ControlsOf(form))
        if (IsInput(control) && control->Visible() && control->Widget()->isEnabled()) usable.insert(control->Name());
    return usable;
}

std::set<std::string> ShownLabels(const TForm1& form) {
    std::set<std::string> shown;
    for (ui::TControl* control : ControlsOf(form))
        if (dynamic_cast<const ui::TLabel*>(control) && control->Visible()) shown.insert(control->Name());
    return shown;
}
