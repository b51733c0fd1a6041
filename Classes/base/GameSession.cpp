#include "base/GameSession.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "base/LockLayer.h"
#include "base/OutputMessage.h"
#include "base/PendingRequests.h"
#include "base/SessionIds.h"
#include "engine/core/Log.h"

namespace {
constexpr const char* kConnectedText = "联接Ok";
constexpr const char* kRefusedText = "无法连接服务器,请检查网络!";
constexpr const char* kTimedOutText = "连接服务器超时,请检查网络!";
constexpr const char* kLockGaveUpText = "网络延迟，请稍后再试";
constexpr float kToastSize = 19.8f;
constexpr int kDefaultGatewayPort = 8000;

// Error numbers that say "nothing to do now" rather than "the connection broke".
bool harmless(int error) {
    return error == 0 || error == ENOENT || error == EAGAIN || error == EWOULDBLOCK || error == EINVAL ||
           error == EISCONN;
}
}  // namespace

GameSession::GameSession(engine::Node* host)
    : m_host(host), m_preamble(OutputMessage::preambleText(WUXIA_GATEWAY_HOST, kDefaultGatewayPort)) {}

GameSession::~GameSession() {
    if (MessageSession::current() == this) MessageSession::setCurrent(nullptr);
}

GameSession* GameSession::current() {
    return dynamic_cast<GameSession*>(MessageSession::current());
}

// ---- Connecting ----

void GameSession::connect(std::string_view host, int port, GameSocketCallBack* callback) {
    m_preamble = OutputMessage::preambleText(host, port);
    m_socket.Close();
    resetReceive();
    // The server saw the start of this frame on the old connection; the rest would be garbage on
    // the new one.
    if (!m_queue.empty() && m_queue.front()->getSendLeng() > 0) m_queue.pop_front();
    m_address = ODSocket::DnsParse(std::string(host).c_str());
    m_connectTimeLeft = kConnectTimeout;
    m_connecting = false;
    m_connected = false;
    m_port = port;
    m_bytesSent = 0;
    m_bytesReceived = 0;
    tellBooks([](PendingRequests& book) { book.connectionReplaced(); });
    passTurns(-1);
    setCallback(callback);
    engine::log("session: connecting to {} ({}) port {}", host, m_address, port);
    bool portOk = port > 0 && port <= 0xFFFF;
    m_connectResult = EDESTADDRREQ;
    if (portOk && m_socket.Create(AF_INET, SOCK_STREAM, 0))
        m_connectResult = m_socket.Connect(m_address.c_str(), static_cast<unsigned short>(port));
    if (m_connectResult == ODSocket::kConnected) {
        m_connected = true;
        tell([](GameSocketCallBack& c) { c.onConnectResult(true, kConnectedText); });
        return;
    }
    // A failure, too, is reported by the next tick, so the caller always hears it later.
    m_connecting = true;
}

bool GameSession::stillConnecting(int result) {
    return result == ODSocket::kInProgress || result == ODSocket::kAlready || result == EINTR;
}

void GameSession::advanceConnect(float dt) {
    // A socket that failed outright is not asked again: a second call would start a new attempt.
    int result = stillConnecting(m_connectResult)
                     ? m_socket.Connect(m_address.c_str(), static_cast<unsigned short>(m_port))
                     : m_connectResult;
    m_connectResult = result;
    if (result == ODSocket::kConnected) {
        m_connecting = false;
        m_connected = true;
        m_connectTimeLeft = 0;
        tell([](GameSocketCallBack& c) { c.onConnectResult(true, kConnectedText); });
        return;
    }
    if (!stillConnecting(result)) {
        engine::log("session: connect failed, error {}", result);
        m_connecting = false;
        m_socket.Close();
        tell([](GameSocketCallBack& c) { c.onConnectResult(false, kRefusedText); });
        return;
    }
    m_connectTimeLeft -= dt;
    if (m_connectTimeLeft <= 0) {
        m_connecting = false;
        m_socket.Close();
        tell([](GameSocketCallBack& c) { c.onConnectResult(false, kTimedOutText); });
    }
}

void GameSession::pause() {
    m_connected = false;
    m_paused = true;
}

void GameSession::resume() {
    if (!m_paused) return;
    m_paused = false;
    tell([](GameSocketCallBack& c) { c.onReConnect(); });
}

// ---- The tick ----

void GameSession::update(float dt) {
    if (m_connecting) {
        advanceConnect(dt);
    } else if (m_connected) {
        connectedPass(dt, true);
    }
    // Disconnected: nothing counts down, so a wait armed before a connect survives it.
}

void GameSession::connectedPass(float dt, bool mayRepeat) {
    countKeepAlive(dt);
    countDownLock(dt);
    if (!m_connected) return;
    writeHead();
    if (!m_connected) return;
    if (m_receive.readType == kReadingHead) {
        if (readHeader() && mayRepeat && m_connected) connectedPass(0, false);
    } else {
        readBody();
    }
}

void GameSession::countKeepAlive(float dt) {
    m_keepAlive += dt;
    if (m_keepAlive <= kKeepAlivePeriod) return;
    m_keepAlive = 0;
    OutputMessage::CreateOutputMessage(msg::kKeepAlive)->Send();
}

void GameSession::watch(PendingRequests* book) {
    if (book) m_books.push_back(book);
}

void GameSession::unwatch(PendingRequests* book) {
    // Called from the book's destructor, so only what the base holds is asked of it: a turn it
    // may have held goes to the next book waiting for it.
    std::erase(m_books, book);
    if (book->inTurn()) passTurns(book->msgId());
}

bool GameSession::turnFree(int msgId) const {
    return std::none_of(m_books.begin(), m_books.end(), [msgId](const PendingRequests* book) {
        return book->msgId() == msgId && book->inTurn() && book->inFlight();
    });
}

void GameSession::passTurns(int msgId) {
    // Each message whose turn is free goes to the book that has waited longest for it; a book
    // that sends may close screens on the way, so the books are looked at afresh each time.
    for (bool passed = true; passed;) {
        passed = false;
        PendingRequests* next = nullptr;
        for (PendingRequests* book : m_books) {
            if (!book->inTurn() || book->oldestWaiting() == 0) continue;
            if (msgId != -1 && book->msgId() != msgId) continue;
            if (!turnFree(book->msgId())) continue;
            if (!next || book->oldestWaiting() < next->oldestWaiting()) next = book;
        }
        if (next) {
            next->sendWaiting();
            passed = true;
        }
    }
}

void GameSession::tellBooks(const std::function<void(PendingRequests&)>& call) {
    // A copy: what a book sends or closes on the way may add or drop books.
    std::vector<PendingRequests*> books = m_books;
    for (PendingRequests* book : books) {
        if (std::find(m_books.begin(), m_books.end(), book) != m_books.end()) call(*book);
    }
}

void GameSession::countDownLock(float dt) {
    if (dt > 0) {
        tellBooks([dt](PendingRequests& book) { book.countDown(dt); });
        passTurns(-1);
    }
    if (m_lockTimeLeft > 0) {
        m_lockTimeLeft -= dt;
        if (m_lockTimeLeft < kLockTimeout - kSpinnerDelay) {
            if (LockLayer* layer = lockLayer()) layer->setVisible(true);
        }
    } else if (m_lockId >= 0) {
        // The request is not repeated: the player may try again.
        m_lockId = -1;
        hideLock();
        GameScene::popMessage(kLockGaveUpText, kToastSize);
    }
}

void GameSession::writeHead() {
    if (m_queue.empty()) return;
    engine::RefPtr<OutputMessage> head = m_queue.front();
    int sent = head->getSendLeng();
    int written = 0;
    bool whole = m_socket.Send(head->toByteArray() + sent, head->getDataLenght() - sent, written, 0);
    if (written > 0) {
        head->addSendLeng(written);
        m_bytesSent += written;
    }
    // A full send buffer only means the rest goes on a later tick.
    if (!whole && getSocketErr(m_socket.GetError(), "send")) return;
    if (head->getSendLeng() >= head->getDataLenght() && !m_queue.empty() && m_queue.front() == head) {
        m_queue.pop_front();
    }
}

bool GameSession::readHeader() {
    int got = m_socket.Recv(m_receive.readHeads + m_receive.readLeng, kInHeaderSize - m_receive.readLeng, 0);
    if (got == 0) {
        endSession(0, "Recv1");  // the server closed the connection
        return false;
    }
    if (got < 0) {
        getSocketErr(m_socket.GetError(), "Recv1");
        return false;
    }
    m_bytesReceived += got;
    m_receive.readLeng += got;
    if (m_receive.readLeng < kInHeaderSize) return false;
    m_receive.readLeng = 0;
    int id = getInt32(m_receive.readHeads, 2);
    char code = m_receive.readHeads[6];
    int length = getInt32(m_receive.readHeads, 7);
    if (id == msg::kKick) {
        // Nothing more is read or written: the body, if any, stays unread.
        m_connected = false;
        m_socket.Close();
        tell([](GameSocketCallBack& c) { c.onBeKick(); });
        return false;
    }
    if (length < 0 || length > kMaxBodyLength) {
        engine::log("session: header of message {} announces {} bytes", id, length);
        endSession(EBADMSG, "Recv1");
        return false;
    }
    InputMessage* created = InputMessage::CreateInputMessage(id, length, code);
    engine::RefPtr<InputMessage> message(created);
    created->release();
    if (length == 0) {
        complete(message);
        return false;
    }
    m_receive.img = message;
    m_receive.readType = kReadingBody;
    return true;
}

void GameSession::readBody() {
    if (!m_receive.img) {
        m_receive.readType = kReadingHead;
        return;
    }
    int length = m_receive.img->getLeng();
    int got = m_socket.Recv(m_receive.img->bodyBytes() + m_receive.readLeng, length - m_receive.readLeng, 0);
    if (got == 0) {
        endSession(0, "Recv2");
        return;
    }
    if (got < 0) {
        getSocketErr(m_socket.GetError(), "Recv2");
        return;
    }
    m_bytesReceived += got;
    m_receive.readLeng += got;
    if (m_receive.readLeng < length) return;
    engine::RefPtr<InputMessage> message = std::move(m_receive.img);
    resetReceive();
    complete(message);
}

void GameSession::complete(engine::RefPtr<InputMessage> message) {
    message->resetPoInt32();
    uint64_t frame = ++m_framesCompleted;
    bool refused = message->isCode() != 0;
    if (refused) {
        onErrMessage(message.get());
        if (m_lockStandsFor >= 0 && message->getMsgId() == m_lockStandsFor) unlockMsg(m_lockId);
    } else {
        onIntputMssage(message.get());
    }
    // After the handler: a handler that locks its own id again loses that lock.
    int id = message->getMsgId();
    unlockMsg(id);
    // Whoever heard the frame, it ended the request of its message in flight before it; a request
    // waiting for that turn leaves now, after the lock release, so it keeps its own lock.
    tellBooks([id, frame, refused](PendingRequests& book) {
        if (book.msgId() == id) book.frameHandled(frame, refused);
    });
    passTurns(id);
}

void GameSession::onIntputMssage(InputMessage* message) {
    Delegate_OnMessage* found = liveHandler(message->getMsgId());
    if (!found) return;
    // Copies: the handler may unregister itself or destroy its own screen.
    Delegate_OnMessage entry = *found;
    engine::RefPtr<engine::Ref> alive = entry.target.lock();
    entry.handler(message);
}

// ---- Failures ----

bool GameSession::getSocketErr(int error, std::string_view where) {
    if (harmless(error)) return false;
    endSession(error, where);
    return true;
}

void GameSession::endSession(int error, std::string_view where) {
    engine::log("session: connection lost at {}, error {}", where, error);
    m_connected = false;
    m_socket.Close();
    // The wait itself stays armed: a later connection continues it.
    if (LockLayer* layer = lockLayer()) {
        layer->setVisible(false);
        layer->setTouchEnabled(false);
    }
    std::string place(where);
    tell([error, &place](GameSocketCallBack& c) { c.onSocketErr(error, place); });
}

void GameSession::resetReceive() {
    m_receive = ReceiveState{};
}

// ---- Sending and the lock ----

void GameSession::Send(OutputMessage* message) {
    if (!message) return;
    engine::RefPtr<OutputMessage> queued(message);
    if (message->getMsgId() == OutputMessage::kPreambleId) {
        // The gateway must read the preamble before any frame of its connection, even frames that
        // were queued earlier; only a frame already begun on this connection stays ahead.
        auto at = m_queue.begin();
        if (at != m_queue.end() && (*at)->getSendLeng() > 0) ++at;
        m_queue.insert(at, queued);
        return;
    }
    m_queue.push_back(queued);
}

void GameSession::lockMsg(int lockId, bool showAtOnce) {
    m_lockId = lockId;
    m_lockStandsFor = -1;
    m_lockTimeLeft = kLockTimeout;
    LockLayer* layer = ensureLockLayer();
    if (!layer) return;
    layer->setTouchEnabled(true);
    if (showAtOnce) layer->setVisible(true);
}

void GameSession::unlockMsg(int lockId) {
    if (lockId != msg::kAnyLock && lockId != m_lockId) return;
    m_lockId = -1;
    m_lockStandsFor = -1;
    m_lockTimeLeft = 0;
    hideLock();
}

LockLayer* GameSession::lockLayer() const {
    return m_lockLayer.get();
}

LockLayer* GameSession::ensureLockLayer() {
    if (LockLayer* layer = lockLayer()) return layer;
    engine::Node* host = m_host.get();
    if (!host) return nullptr;
    auto* layer = dynamic_cast<LockLayer*>(host->getChildByTag(LockLayer::kTag));
    if (!layer) {
        layer = LockLayer::create();
        layer->setVisible(false);
        host->addChild(layer, LockLayer::kZOrder, LockLayer::kTag);
    }
    m_lockLayer = layer;
    return layer;
}

void GameSession::hideLock() {
    if (LockLayer* layer = lockLayer()) {
        layer->setVisible(false);
        layer->setTouchEnabled(false);
    }
}

// ---- Handlers ----

void GameSession::lockMsgStandingFor(int lockId, bool showAtOnce, int requestId) {
    lockMsg(lockId, showAtOnce);
    m_lockStandsFor = requestId;
}

uint64_t GameSession::registerHandler(int msgId, engine::Ref* target, Handler handler) {
    if (!target || !handler) return 0;
    uint64_t token = m_nextToken++;
    std::vector<Delegate_OnMessage>& stack = m_handlers[msgId];
    std::erase_if(stack, [](const Delegate_OnMessage& d) { return !d.target; });
    stack.push_back(Delegate_OnMessage{target, std::move(handler), token});
    return token;
}

void GameSession::unregisterOnMsg(int msgId) {
    m_handlers.erase(msgId);
}

void GameSession::unregisterHandler(int msgId, uint64_t token) {
    auto found = m_handlers.find(msgId);
    if (found == m_handlers.end()) return;
    std::erase_if(found->second, [token](const Delegate_OnMessage& d) { return d.token == token; });
    if (found->second.empty()) m_handlers.erase(found);
}

GameSession::Delegate_OnMessage* GameSession::liveHandler(int msgId) {
    auto found = m_handlers.find(msgId);
    if (found == m_handlers.end()) return nullptr;
    std::vector<Delegate_OnMessage>& stack = found->second;
    while (!stack.empty() && !stack.back().target) stack.pop_back();
    if (stack.empty()) {
        m_handlers.erase(found);
        return nullptr;
    }
    return &stack.back();
}

engine::Ref* GameSession::findMsgObj(int msgId) const {
    auto found = m_handlers.find(msgId);
    if (found == m_handlers.end()) return nullptr;
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
        if (engine::Ref* target = it->target.get()) return target;
    }
    return nullptr;
}

std::vector<int> GameSession::handledIds() const {
    std::vector<int> ids;
    for (const auto& [id, stack] : m_handlers) {
        if (std::any_of(stack.begin(), stack.end(),
                        [](const Delegate_OnMessage& d) { return bool(d.target); }))
            ids.push_back(id);
    }
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool GameSession::hasHandler(int msgId, uint64_t token) const {
    auto found = m_handlers.find(msgId);
    if (found == m_handlers.end()) return false;
    for (auto it = found->second.rbegin(); it != found->second.rend(); ++it) {
        if (it->target) return it->token == token;
    }
    return false;
}

// ---- The callback ----

void GameSession::setCallback(GameSocketCallBack* callback) {
    m_callback = callback;
    auto* owner = dynamic_cast<engine::Ref*>(callback);
    m_callbackIsRef = owner != nullptr;
    m_callbackOwner = owner;
}

void GameSession::tell(const std::function<void(GameSocketCallBack&)>& call) {
    if (!m_callback) return;
    engine::RefPtr<engine::Ref> alive = m_callbackOwner.lock();
    if (m_callbackIsRef && !alive) return;  // the screen that asked has gone
    call(*m_callback);
}
