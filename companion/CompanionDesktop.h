#pragma once
// What the companion's window asks of the desktop: its section of the help
// page, opened as the main window opens the page, and the clipboard.

#include <string>

// The help page beside the program (Page/index.htm in the folder the running
// program lies in, the product folder), opened at the section with this id.
void OpenHelpSection(const std::string& section);

// Puts a report on the clipboard as plain text and as HTML, both UTF-8.
void CopyToClipboard(const std::string& plainText, const std::string& html);
