#pragma once
// What the companion's window asks of the desktop: its help page, and the
// clipboard.

#include <string>

// The companion's own help page beside the program (Page/companion.htm in
// the folder the running program lies in, the product folder), opened whole:
// no section id to be dropped by a desktop that ignores one.
void OpenCompanionHelp();

// Puts a report on the clipboard as plain text and HTML (both UTF-8), and as
// RTF, which word processors paste with their own editable equations.
void CopyToClipboard(const std::string& plainText, const std::string& html, const std::string& rtf);
