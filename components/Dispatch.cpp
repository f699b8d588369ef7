/*
 * Runs handlers behind a catch-all and passes what they throw to one process-wide reporter, or to
 * standard error while that reporter is empty.
 */
#include "components/Dispatch.h"

#include <cstdio>

#include "rtl/Exceptions.h"

namespace ui {
namespace {

ExceptionReporter& Reporter() {
    static ExceptionReporter reporter;
    return reporter;
}

}  // namespace

void SetExceptionReporter(ExceptionReporter reporter) { Reporter() = std::move(reporter); }

void ReportException(const std::exception& exception) {
    if (Reporter())
        Reporter()(exception);
    else
        std::fprintf(stderr, "%s\n", exception.what());
}

void RunGuarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& exception) {
        ReportException(exception);
    } catch (...) {
        // A thrown value outside std::exception offers no what(), so a fixed text goes out.
        ReportException(Exception("Unknown exception"));
    }
}

}  // namespace ui
