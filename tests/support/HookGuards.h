#pragma once
// The program's global hooks, put in place for a test for the guard's
// lifetime; what the program itself uses comes back afterwards.

#include "components/Dispatch.h"
#include "frame/ErrorBox.h"
#include "platform/Shell.h"

// What Help and the option button hand to the desktop; the desktop's own
// launcher afterwards.
class LauncherGuard {
public:
    explicit LauncherGuard(shell::Launcher launcher);
    ~LauncherGuard();
    LauncherGuard(const LauncherGuard&) = delete;
    LauncherGuard& operator=(const LauncherGuard&) = delete;
};

// The decimal separator; the one before afterwards.
class DecimalSeparatorGuard {
public:
    explicit DecimalSeparatorGuard(char separator);
    ~DecimalSeparatorGuard();
    DecimalSeparatorGuard(const DecimalSeparatorGuard&) = delete;
    DecimalSeparatorGuard& operator=(const DecimalSeparatorGuard&) = delete;

private:
    char before_;
};

// Where error boxes go; the real box afterwards.
class ErrorBoxPresenterGuard {
public:
    explicit ErrorBoxPresenterGuard(app::ErrorBoxPresenter presenter);
    ~ErrorBoxPresenterGuard();
    ErrorBoxPresenterGuard(const ErrorBoxPresenterGuard&) = delete;
    ErrorBoxPresenterGuard& operator=(const ErrorBoxPresenterGuard&) = delete;
};

// Where the handler guard reports an exception; the application's error box
// afterwards.
class ExceptionReporterGuard {
public:
    explicit ExceptionReporterGuard(ui::ExceptionReporter reporter);
    ~ExceptionReporterGuard();
    ExceptionReporterGuard(const ExceptionReporterGuard&) = delete;
    ExceptionReporterGuard& operator=(const ExceptionReporterGuard&) = delete;
};
