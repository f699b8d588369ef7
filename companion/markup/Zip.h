#pragma once
// A zip package in memory, as OpenDocument and Office Open XML files are:
// entries in the order given, the first stored uncompressed when asked (an
// OpenDocument's "mimetype" must be, so that its type is readable at a fixed
// offset), the rest deflated. Written here, deflated with zlib.

#include <string>
#include <vector>

namespace markup {

struct ZipEntry {
    std::string name;
    std::string content;
    bool stored = false;  // uncompressed
};

// The package's bytes; throws std::runtime_error when zlib fails or
// an entry is beyond the format's 4 GB.
std::string ZipPackage(const std::vector<ZipEntry>& entries);

}  // namespace markup
