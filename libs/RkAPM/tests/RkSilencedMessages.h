#pragma once

#include <QtGlobal>

// Silences the log while it lives: loading a deliberately partial catalogue
// makes the loaders warn, which would only clutter the test output.
class RkSilencedMessages
{
public:
    RkSilencedMessages()
        : myPrevious(qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {}))
    {
    }
    ~RkSilencedMessages() { qInstallMessageHandler(myPrevious); }
    RkSilencedMessages(const RkSilencedMessages&) = delete;
    RkSilencedMessages& operator=(const RkSilencedMessages&) = delete;

private:
    QtMessageHandler myPrevious;
};
