// Writes ProductFolder() to standard output, byte for byte.
#include <cstdio>

#include "platform/ProductFolder.h"

int main() {
    const std::string folder = ProductFolder();
    return std::fwrite(folder.data(), 1, folder.size(), stdout) == folder.size() ? 0 : 1;
}
