#pragma once
// Turning a fuzz input into the texts a target feeds the program.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// `count` texts from bytes split at line feeds; missing ones are empty and
// bytes after the last one are ignored.
inline std::vector<std::string> TextsAtLineFeeds(const uint8_t* data, size_t size, size_t count) {
    std::vector<std::string> texts(count);
    size_t entry = 0;
    for (size_t at = 0; at < size; ++at) {
        if (data[at] != '\n') texts[entry] += static_cast<char>(data[at]);
        else if (++entry == count) break;
    }
    return texts;
}
