#pragma once
// Records the error boxes a window test makes instead of showing them, and
// fails the test for any box it did not expect. Installed for the recorder's
// lifetime; the real box comes back afterwards.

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

private:
    struct ShownBox {
        std::string caption;
        std::string text;
    };
    std::vector<ShownBox> shown_;
    ErrorBoxPresenterGuard presenter_;
};
