// What the owner of the connection hears from the session: failures, the connect's outcome, the
// take-over kick and the resume after a pause.
#pragma once

#include <string_view>

class GameSocketCallBack {
public:
    virtual ~GameSocketCallBack() = default;
    // The connection broke: the system error number (0 when the server closed it) and the step
    // that found it ("send", "Recv1" while reading a header, "Recv2" while reading a body).
    virtual void onSocketErr(int error, std::string_view where) = 0;
    // The end of a connect, with a text for the player.
    virtual void onConnectResult(bool connected, std::string_view text) = 0;
    // The account was logged in elsewhere.
    virtual void onBeKick() = 0;
    // The session was resumed after a pause.
    virtual void onReConnect() = 0;
};
