/*
 * Each constructor installs a hook and its destructor puts back a fixed default, except the
 * separator guard, which restores the value it found. An inner guard of the other kinds therefore
 * ends at the default, not at an outer guard's hook.
 */
#include "tests/support/HookGuards.h"

#include "frame/Application.h"
#include "rtl/DecimalSeparator.h"

LauncherGuard::LauncherGuard(shell::Launcher launcher) { shell::SetLauncher(std::move(launcher)); }
LauncherGuard::~LauncherGuard() { shell::SetLauncher(shell::DesktopLauncher()); }

// The old separator is read in the initializer list, before the body replaces it.
DecimalSeparatorGuard::DecimalSeparatorGuard(char separator) : before_(rtl::DecimalSeparator()) {
    rtl::SetDecimalSeparator(separator);
}
DecimalSeparatorGuard::~DecimalSeparatorGuard() { rtl::SetDecimalSeparator(before_); }

ErrorBoxPresenterGuard::ErrorBoxPresenterGuard(app::ErrorBoxPresenter presenter) {
    app::SetErrorBoxPresenter(std::move(presenter));
}
ErrorBoxPresenterGuard::~ErrorBoxPresenterGuard() { app::SetErrorBoxPresenter(nullptr); }

ExceptionReporterGuard::ExceptionReporterGuard(ui::ExceptionReporter reporter) {
    ui::SetExceptionReporter(std::move(reporter));
}
ExceptionReporterGuard::~ExceptionReporterGuard() {
    ui::SetExceptionReporter([](const std::exception& exception) { Application->ShowException(exception); });
}
