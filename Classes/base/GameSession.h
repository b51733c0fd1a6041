// The one connection to the server: connects without blocking, writes queued frames and reads
// incoming ones on the scene's 0.1 s tick, keeps the connection alive, hands each complete message
// to the one handler of its id, and runs the reply lock (touches swallowed while a reply is
// awaited, a spinner after 3 s, giving up after 20 s).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/GameSocketCallBack.h"
#include "base/MessageSession.h"
#include "base/ODSocket.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

class InputMessage;
class LockLayer;
class OutputMessage;
class PendingRequests;

class GameSession : public MessageSession {
public:
    static constexpr float kConnectTimeout = 60;
    static constexpr float kKeepAlivePeriod = 120;
    static constexpr float kLockTimeout = 20;
    static constexpr float kSpinnerDelay = 3;
    static constexpr int kInHeaderSize = 11;
    // A body announced longer than this (or negative) can only be a broken stream.
    static constexpr int kMaxBodyLength = 16 * 1024 * 1024;

    using Handler = std::function<void(InputMessage*)>;

    // `host` is the scene that carries the lock layer.
    explicit GameSession(engine::Node* host);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // The session of the running scene, or null.
    static GameSession* current();

    // Starts a connection; the outcome reaches `callback` at once or on a later tick. A frame
    // half read or half written on the previous connection is dropped.
    void connect(std::string_view host, int port, GameSocketCallBack* callback);
    // The tick: advances a pending connect, or writes, reads and dispatches one frame each way.
    void update(float dt);
    // Stops all traffic until `resume`, which tells the callback to reconnect.
    void pause();
    void resume();

    // ---- MessageSession ----
    void lockMsg(int lockId, bool showAtOnce) override;
    void Send(OutputMessage* message) override;
    const std::string& preambleText() const override { return m_preamble; }

    // Arms the wait `lockId` in place of the reply lock of `requestId`: an error frame answering
    // that request ends this wait too, as it would have ended the request's own.
    void lockMsgStandingFor(int lockId, bool showAtOnce, int requestId);
    // Ends the wait for `lockId`, or any wait with -1.
    void unlockMsg(int lockId);

    // Installs the handler of `msgId`: it hears the id from now on, in place of the one before,
    // and runs only while `target` lives. The one before is kept beneath it and hears the id
    // again once this registration is removed, so a screen that shadows another's handler for a
    // while (a dialog over a window, both using one shared service) hands it back on closing.
    // The result identifies this registration for `unregisterHandler`.
    uint64_t registerHandler(int msgId, engine::Ref* target, Handler handler);
    // Removes every handler of `msgId`, whoever installed it.
    void unregisterOnMsg(int msgId);
    // Removes the registration `token` of `msgId`, whether it is the one that hears the id now or
    // one kept beneath another.
    void unregisterHandler(int msgId, uint64_t token);
    // The target of the handler that hears `msgId` now.
    engine::Ref* findMsgObj(int msgId) const;
    // Whether `token` is the registration that hears `msgId` now.
    bool hasHandler(int msgId, uint64_t token) const;

    // A screen's requests awaiting answers: told of refusals, new connections and the time that
    // passes while connected, until `unwatch`.
    void watch(PendingRequests* book);
    void unwatch(PendingRequests* book);
    // Whether no book has a request of `msgId` in flight that awaits an answer in turn.
    bool turnFree(int msgId) const;
    // Numbers for the order of asking, and the frames completed on every connection so far.
    uint64_t nextAskNumber() { return ++m_asks; }
    uint64_t framesCompleted() const { return m_framesCompleted; }

    // ---- State, for the scene and the test rig ----
    // Message ids with a handler installed (tests check that screens leave none behind).
    std::size_t handlerCount() const { return m_handlers.size(); }
    // Those ids, in ascending order (the fuzzers aim their frames at them).
    std::vector<int> handledIds() const;
    bool isConnected() const { return m_connected; }
    bool isConnecting() const { return m_connecting; }
    int lockId() const { return m_lockId; }
    float lockTimeLeft() const { return m_lockTimeLeft; }
    LockLayer* lockLayer() const;
    std::size_t queuedFrames() const { return m_queue.size(); }
    const OutputMessage* queueHead() const { return m_queue.empty() ? nullptr : m_queue.front().get(); }
    // Traffic of the current connection.
    uint16_t localPort() const { return m_socket.localPort(); }
    int64_t bytesSent() const { return m_bytesSent; }
    int64_t bytesReceived() const { return m_bytesReceived; }
    int pendingInput() const { return m_socket.pending(); }

private:
    // A handler of a message id: it runs only while its target lives.
    struct Delegate_OnMessage {
        engine::WeakRef<engine::Ref> target;
        Handler handler;
        uint64_t token = 0;
    };
    // What the receive is filling: the 11 header bytes, or the body they announced.
    enum ReadType { kReadingHead = 0, kReadingBody = 1 };

    void advanceConnect(float dt);
    static bool stillConnecting(int connectResult);
    // One pass over a live connection; `mayRepeat` lets a header with a body start its read at once.
    void connectedPass(float dt, bool mayRepeat);
    void countKeepAlive(float dt);
    void countDownLock(float dt);
    void tellBooks(const std::function<void(PendingRequests&)>& call);
    // Gives the turn of `msgId` (of every message when -1) to the request that waited longest.
    void passTurns(int msgId);
    void writeHead();
    // True when a header announcing a body was completed.
    bool readHeader();
    void readBody();
    void complete(engine::RefPtr<InputMessage> message);
    void onIntputMssage(InputMessage* message);
    void onErrMessage(InputMessage* message);
    // Ends the session unless the error number is one of the harmless ones; true when it ended.
    bool getSocketErr(int error, std::string_view where);
    void endSession(int error, std::string_view where);
    void resetReceive();
    LockLayer* ensureLockLayer();
    void hideLock();
    void setCallback(GameSocketCallBack* callback);
    // Calls `call` on the callback unless it was a node that has died meanwhile.
    void tell(const std::function<void(GameSocketCallBack&)>& call);
    // The live registration that hears `msgId` now, after dropping dead ones above it; null if none.
    Delegate_OnMessage* liveHandler(int msgId);

    engine::WeakRef<engine::Node> m_host;
    engine::WeakRef<LockLayer> m_lockLayer;
    ODSocket m_socket;
    int m_connectResult = 0;  // the first connect call's, for a failure known at once
    std::string m_address;
    int m_port = 0;
    bool m_connecting = false;
    bool m_connected = false;
    bool m_paused = false;
    GameSocketCallBack* m_callback = nullptr;
    engine::WeakRef<engine::Ref> m_callbackOwner;
    bool m_callbackIsRef = false;
    float m_connectTimeLeft = 0;
    float m_keepAlive = 0;
    int m_lockId = -1;
    int m_lockStandsFor = -1;  // the request whose error frame also ends the wait
    float m_lockTimeLeft = 0;
    std::deque<engine::RefPtr<OutputMessage>> m_queue;
    // The handlers of each id, the one that hears it last; dead targets are dropped on the way.
    std::unordered_map<int, std::vector<Delegate_OnMessage>> m_handlers;
    uint64_t m_nextToken = 1;
    std::vector<PendingRequests*> m_books;
    uint64_t m_asks = 0;
    uint64_t m_framesCompleted = 0;
    std::string m_preamble;

    struct ReceiveState {
        ReadType readType = kReadingHead;
        char readHeads[kInHeaderSize] = {};
        int readLeng = 0;  // bytes of the current header or body read so far
        engine::RefPtr<InputMessage> img;
    };
    ReceiveState m_receive;
    int64_t m_bytesSent = 0;
    int64_t m_bytesReceived = 0;
};
