#pragma once
// Records the error boxes a window test makes instead of showing them, and
// fails the test for any box it did not expect. Installed for the recorder's
// lifetime; the real box comes back afterwards.

#include <cstddef>
#include <string>
#include <vector>

#include "tests/support/HookGuards.h"

class ErrorBoxRecorder {
public:
    ErrorBoxRecorder();
    ~ErrorBoxRecorder();
    ErrorBoxRecorder(const ErrorBoxRecorder&) = delete;
    ErrorBoxRecorder& operator=(const ErrorBoxRecorder&) = delete;

    // The last command showed exactly one error box, captioned with the
    // application title and showing this text; it is taken off the record.
    void Expect(const std::string& text);
    // The texts of the boxes shown since the last Expect or Take, which are
    // then taken off the record.
    std::vector<std::string> Take();
    // How many boxes were shown in all, taken or not.
    size_t Total() const { return total_; }

private:
    struct ShownBox {
        std::string caption;
        std::string text;
    };
    std::vector<ShownBox> shown_;
    size_t total_ = 0;
    ErrorBoxPresenterGuard presenter_;
};
