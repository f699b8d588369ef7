// The error box's text for any message: a message of at most 400 characters
// is shown whole, a longer one as its first 200 and last 199 characters with
// "…" between; a full stop follows when the last character's code is above
// that of "."; and the box itself shows exactly that text, with only
// invisible break opportunities added so no run of more than 32 characters
// goes unbroken.

#include <QMessageBox>

#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "OffscreenApplication.h"
#include "components/QtText.h"
#include "app/frame/ErrorBox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MakeOffscreenApplicationOnce();
    // Short inputs stand for themselves; the first byte can also stretch the
    // rest into a long message.
    std::string message(reinterpret_cast<const char*>(data), size);
    if (size > 1 && data[0] == 0xFF) {
        const std::string piece = message.substr(1);
        message.clear();
        while (message.size() < 5000) message += piece;
    }

    std::string expected = message;
    if (message.size() > 400) expected = message.substr(0, 200) + '\x85' + message.substr(message.size() - 199);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') expected += '.';
    const std::string shown = frame::ErrorBoxText(message);
    FUZZ_CHECK(shown == expected, "the box text for '" + message.substr(0, 100) + "' is '" + shown.substr(0, 100) + "'");

    const auto box = frame::CreateErrorBox("Kelvano", shown);
    QString text = box->text();
    int run = 0, longestRun = 0;
    for (QChar c : text) {
        run = c.isSpace() || c == QChar(0x200B) ? 0 : run + 1;
        longestRun = std::max(longestRun, run);
    }
    FUZZ_CHECK(longestRun <= 32, "an unbroken run of " + std::to_string(longestRun) + " characters");
    text.remove(QChar(0x200B));
    FUZZ_CHECK(text == ui::ToQString(shown), "the box shows another text");
    return 0;
}
