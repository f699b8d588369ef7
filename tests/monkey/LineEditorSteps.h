#pragma once
// The step language of the line editor's differential runs: keys of both
// key-binding sets, typing from the whole keyboard alphabet (Cyrillic and
// characters outside the code page too), pastes of every kind, input-method
// events with replacements and attributes, clicks and drags (past the edges
// too), on short, tabbed, soft-hyphenated and long texts. Each step is done
// alike on the program's editor and on QLineEdit; afterwards text, caret,
// selection, clipboard and primary selection must agree, except as
// components/LineEditorDifferences.h allows. A step that changes text the
// way LineEditorIntake maps it hands QLineEdit the mapped text, so a
// sequence goes on past it; after any other declared difference QLineEdit is
// set to the program's text and caret, both with fresh histories, and the
// sequence goes on.
//
// The steps draw their choices from a StepSource: the seeded test draws
// from a random engine, the fuzz target (fuzz/line_editor_steps.cpp) from
// its input bytes.

#include <QLineEdit>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <map>
#include <string>

#include "components/LineEditor.h"

namespace differential {

// An editor's text as Unicode.
QString ToQStringOf(ui::LineEditor* editor);

// Picks a number below `bound` (bound > 0).
using StepSource = std::function<size_t(size_t bound)>;

class EditorPair {
public:
    EditorPair();
    // Runs a sequence: a starting text then `steps` steps. Returns "" when
    // the editors agreed throughout, else the steps and both states.
    std::string Run(const StepSource& source, size_t steps);
    // Sequences that met a declared difference, and of which kind.
    const std::map<std::string, size_t>& Declared() const { return declared_; }

private:
    QWidget oursWindow_;
    QWidget theirsWindow_;
    ui::LineEditor* ours_;
    QLineEdit* theirs_;
    std::map<std::string, size_t> declared_;
};

}  // namespace differential
