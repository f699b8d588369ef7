#pragma once
// The error box: a modal message box with the application title as caption,
// the stop icon and one OK button, for every exception that leaves a command.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class QMessageBox;

namespace frame {

// A message longer than this is shown shortened in the middle: a text of a
// million characters quoted in a message would otherwise make a box many
// screens high.
constexpr size_t kLongestWholeMessage = 400;
// What a shortened message keeps: its first and last characters, with the
// Windows-1251 ellipsis "…" (byte 0x85) between them, kLongestWholeMessage
// characters in all.
constexpr size_t kShortenedHead = 200;
constexpr size_t kShortenedTail = 199;
constexpr char kEllipsis = '\x85';

// The text the box shows for an exception's message: shortened as above when
// too long, and with a full stop added when the message's last character's
// code is above that of "." (46).
//   "Floating point overflow" -> "Floating point overflow."
//   "Done." -> "Done."   "Why?" -> "Why?."   "a-" -> "a-"   "" -> ""
std::string ErrorBoxText(const std::string& message);

// Shows the box for a message and returns when the user has dismissed it.
// `written`, when not empty, is the message as written in UTF-8
// (Exception::Written()): the real box shows that, characters the code page
// lacks and all, unless the message is shortened; a test's presenter gets the
// Windows-1251 text either way.
void ShowErrorBox(const std::string& caption, const std::string& message, const std::string& written = {});

// What shows the box: the real modal box unless a test installs its own
// (caption and text as the box would show them, Windows-1251).
using ErrorBoxPresenter = std::function<void(const std::string& caption, const std::string& text)>;
void SetErrorBoxPresenter(ErrorBoxPresenter presenter);

// The real box for a caption and a shown text, not yet shown; exposed so that
// tests can lay it out and measure it. Long runs without a space get
// invisible places to break, so that the whole text wraps inside the box.
std::unique_ptr<QMessageBox> CreateErrorBox(const std::string& caption, const std::string& text);

}  // namespace frame
