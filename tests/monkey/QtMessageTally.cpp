/*
 * Routes Qt's messages to a static handler that finds the living tally through a file-level
 * pointer, so one tally may live at a time; destruction restores the previous handler.
 */
#include "QtMessageTally.h"

#include <cstdio>

namespace {

QtMessageTally* current = nullptr;

}  // namespace

QtMessageTally::QtMessageTally() : previous_(qInstallMessageHandler(Handle)) { current = this; }

QtMessageTally::~QtMessageTally() {
    qInstallMessageHandler(previous_);
    current = nullptr;
}

void QtMessageTally::Handle(QtMsgType, const QMessageLogContext&, const QString& message) {
    Seen& seen = current->seen_[message.toStdString()];
    // A count of zero means the lookup has just created the entry.
    if (seen.count++ == 0) seen.firstContext = current->context_;
}

void QtMessageTally::Print() const {
    for (const auto& [message, seen] : seen_)
        std::printf("Qt said %zu times: %s (first at %s)\n", seen.count, message.c_str(), seen.firstContext.c_str());
}
