#pragma once
// Every handler the window runs for the user runs inside this guard: an
// exception that leaves the handler skips the rest of it and goes to the
// reporter that the application installs (the error box), and the event loop
// carries on.

#include <exception>
#include <functional>

namespace ui {

using ExceptionReporter = std::function<void(const std::exception&)>;

// The application installs its reporter at start-up; until then an exception
// is written to standard error.
void SetExceptionReporter(ExceptionReporter reporter);

void RunGuarded(const std::function<void()>& handler);

// Shows an exception caught elsewhere (the event loop's own guard).
void ReportException(const std::exception& exception);

}  // namespace ui
