#pragma once
// What can be wrong with the entries as typed: one that cannot be read where
// it stands, or a shape the method cannot work on.

#include <string>

#include "rtl/Exceptions.h"

namespace linalg {

// Where an entry stands: coefficient a(row + 1, column + 1), or b(row + 1).
struct EntryPlace {
    bool rightHandSide = false;
    int row = 0;
    int column = 0;
    friend bool operator==(const EntryPlace&, const EntryPlace&) = default;
};

// An entry that cannot be read: the message (Windows-1251) names its place
// as the window shows it, then gives the reason: what is wrong with the
// entry, quoted, and how numbers are written. The command line names the
// place its own way before the same reason.
class PlacedEntryError : public EConvertError {
public:
    PlacedEntryError(const std::string& placeName, std::string reason, EntryPlace place)
        : EConvertError(placeName + ": " + reason), reason_(std::move(reason)), place_(place) {}
    const std::string& Reason() const { return reason_; }
    const EntryPlace& Place() const { return place_; }

private:
    std::string reason_;
    EntryPlace place_;
};

// Entries whose shape does not suit the method: A not square where it must
// be, b missing where it is needed, b of another length than A's rows, a
// size beyond the largest. The message (Windows-1251) says what is needed.
class ShapeError : public EConvertError {
public:
    using EConvertError::EConvertError;
};

}  // namespace linalg
