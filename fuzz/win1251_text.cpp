// Every text typed or pasted into the window crosses the Windows-1251
// boundary both ways. Any bytes read as UTF-8 give a Windows-1251 text; any
// Windows-1251 text read as UTF-8 and back gives the same bytes, except the
// one unassigned byte 0x98, which comes back as "?".

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "rtl/Win1251.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::string fromUtf8 = rtl::Win1251FromUtf8(bytes);
    // One byte per character at most: an invalid byte costs one "?".
    FUZZ_CHECK(fromUtf8.size() <= bytes.size(), fromUtf8);

    const std::string utf8 = rtl::Utf8FromWin1251(bytes);
    std::string expected(bytes);
    for (char& c : expected)
        if (c == '\x98') c = '?';
    FUZZ_CHECK(rtl::Win1251FromUtf8(utf8) == expected, utf8);
    return 0;
}
