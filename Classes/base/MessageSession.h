// What the message buffers need of the server session; the scene provides it.
#pragma once

#include <string>

class OutputMessage;

class MessageSession {
public:
    virtual ~MessageSession() = default;
    // The session in use, or null before the scene exists (messages are then dropped).
    static MessageSession* current();
    static void setCurrent(MessageSession* session);

    // Waits for the reply `lockId`; the spinner shows at once or after 3 s.
    virtual void lockMsg(int lockId, bool showAtOnce) = 0;
    // Appends a finished frame to the send queue.
    virtual void Send(OutputMessage* message) = 0;
    // The gateway preamble text for the current connection.
    virtual const std::string& preambleText() const = 0;
};
