#pragma once
// The program's exception classes. Every failure of a command travels as one
// of these from the handler to the application frame, which shows its message
// in the error box; no handler catches them itself.
//
//   Exception
//   ├── EConvertError          a text that is not a number
//   └── EExternal              a fault of the processor
//       └── EMathError
//           └── EOverflow      a value beyond the double range was stored

#include <exception>
#include <string>

#include "rtl/Win1251.h"

// A message given in UTF-8, for one with characters Windows-1251 lacks:
// Exception(Utf8Message{"Блок 6 × 7 …"}).
struct Utf8Message {
    std::string text;
};

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    explicit Exception(Utf8Message message)
        : message_(rtl::Win1251FromUtf8(message.text)), written_(std::move(message.text)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // The message in the program's 8-bit Windows-1251 text ("?" for what the code page lacks).
    const std::string& Message() const noexcept { return message_; }
    // The message as written, when it was given in UTF-8; empty otherwise.
    // The error box shows it, "×" and all.
    const std::string& Written() const noexcept { return written_; }

private:
    std::string message_;
    std::string written_;
};

class EConvertError : public Exception {
    using Exception::Exception;
};

class EExternal : public Exception {
    using Exception::Exception;
};

class EMathError : public EExternal {
    using EExternal::EExternal;
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};
