#pragma once
// Counts Qt's own warnings while it lives instead of printing each: a long
// random run repeats the same few thousands of times. Each distinct message
// is kept with its count and with what was going on when it first came.

#include <QString>
#include <QtGlobal>
#include <map>
#include <string>

class QtMessageTally {
public:
    QtMessageTally();
    ~QtMessageTally();
    QtMessageTally(const QtMessageTally&) = delete;
    QtMessageTally& operator=(const QtMessageTally&) = delete;

    // Told with each message that comes from now on.
    void SetContext(std::string context) { context_ = std::move(context); }
    void Print() const;

private:
    struct Seen {
        size_t count = 0;
        std::string firstContext;
    };
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    std::map<std::string, Seen> seen_;
    std::string context_;
    QtMessageHandler previous_;
};
