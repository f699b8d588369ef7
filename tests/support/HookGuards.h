#pragma once
// The program's global hooks, put in place for a test for the guard's
// lifetime; what the program itself uses comes back afterwards.

#include <utility>

#include "components/Dispatch.h"
#include "app/frame/Application.h"
#include "app/frame/ErrorBox.h"
#include "platform/Shell.h"
#include "rtl/DecimalSeparator.h"

template <class Hook>
class HookGuard {
public:
    using Setter = void (*)(Hook);
    HookGuard(Setter set, Hook hook, Hook restored) : set_(set), restored_(std::move(restored)) {
        set_(std::move(hook));
    }
    ~HookGuard() { set_(std::move(restored_)); }
    HookGuard(const HookGuard&) = delete;
    HookGuard& operator=(const HookGuard&) = delete;

private:
    Setter set_;
    Hook restored_;
};

// What Help and the option button hand to the desktop; the desktop's own
// launcher afterwards.
struct LauncherGuard : HookGuard<shell::Launcher> {
    explicit LauncherGuard(shell::Launcher launcher)
        : HookGuard(shell::SetLauncher, std::move(launcher), shell::DesktopLauncher()) {}
};

// The decimal separator; the one before afterwards.
struct DecimalSeparatorGuard : HookGuard<char> {
    explicit DecimalSeparatorGuard(char separator)
        : HookGuard(rtl::SetDecimalSeparator, separator, rtl::DecimalSeparator()) {}
};

// Where error boxes go; the real box afterwards.
struct ErrorBoxPresenterGuard : HookGuard<frame::ErrorBoxPresenter> {
    explicit ErrorBoxPresenterGuard(frame::ErrorBoxPresenter presenter)
        : HookGuard(frame::SetErrorBoxPresenter, std::move(presenter), nullptr) {}
};

// Where the handler guard reports an exception; the application's error box
// afterwards.
struct ExceptionReporterGuard : HookGuard<ui::ExceptionReporter> {
    explicit ExceptionReporterGuard(ui::ExceptionReporter reporter)
        : HookGuard(ui::SetExceptionReporter, std::move(reporter),
                    [](const std::exception& exception) { frame::Application->ShowException(exception); }) {}
};
