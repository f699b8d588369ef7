/*
 * Copies a Solve's results out of the form into plain values, so that two moments can be compared
 * with == and printed by gtest.
 */
#include "ShownResults.h"

#include <ostream>

ShownResults ShownResults::Of(const TForm1& form) {
    ShownResults shown;
    shown.verdict = form.Label2->Caption();
    shown.deltaShown = form.Edit7->Visible();
    shown.delta = form.Edit7->Text();
    const std::array<TEdit*, 3> fields = {form.Edit4, form.Edit5, form.Edit6};
    // Texts are copied from hidden fields too, so a change behind one still makes two snapshots
    // differ.
    for (size_t i = 0; i < fields.size(); ++i) {
        shown.unknownShown[i] = fields[i]->Visible();
        shown.unknowns[i] = fields[i]->Text();
    }
    return shown;
}

void PrintTo(const ShownResults& results, std::ostream* out) {
    *out << "{verdict \"" << results.verdict << "\", Delta " << (results.deltaShown ? "shown" : "hidden") << " \""
         << results.delta << '"';
    for (size_t i = 0; i < results.unknowns.size(); ++i)
        *out << ", unknown " << (results.unknownShown[i] ? "shown" : "hidden") << " \"" << results.unknowns[i] << '"';
    *out << '}';
}
