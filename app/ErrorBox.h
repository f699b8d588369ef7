#pragma once
// The error box: a modal message box with the application title as caption,
// the stop icon and one OK button, for every exception that leaves a command.

#include <functional>
#include <string>

namespace app {

// The text the box shows for an exception's message: a full stop is added
// when the last character's code is above that of "." (46).
//   "Floating point overflow" -> "Floating point overflow."
//   "Done." -> "Done."   "Why?" -> "Why?"   "a-" -> "a-"   "" -> ""
std::string ErrorBoxText(const std::string& message);

// Shows the box for a message and returns when the user has dismissed it.
void ShowErrorBox(const std::string& caption, const std::string& message);

// What shows the box: the real modal box unless a test installs its own
// (caption and text as the box would show them, Windows-1251).
using ErrorBoxPresenter = std::function<void(const std::string& caption, const std::string& text)>;
void SetErrorBoxPresenter(ErrorBoxPresenter presenter);

}  // namespace app
