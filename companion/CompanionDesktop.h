#pragma once
// What the companion's window asks of the desktop: its help page, and the
// clipboard.

#include <string>

// The companion's own help page beside the program (Page/companion.htm in
// the folder the running program lies in, the product folder), opened whole:
// no section id to be dropped by a desktop that ignores one.
void OpenCompanionHelp();

// Puts a report on the clipboard as plain text and as HTML, both UTF-8.
void CopyToClipboard(const std::string& plainText, const std::string& html);
