#pragma once
// The base of every component, the sender a handler receives.

#include <string>

namespace ui {

class TObject {
public:
    explicit TObject(std::string name) : name_(std::move(name)) {}
    virtual ~TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace ui
