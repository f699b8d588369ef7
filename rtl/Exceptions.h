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

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    // The message in the program's 8-bit Windows-1251 text.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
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
