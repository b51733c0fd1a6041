// Message and lock ids the session itself knows.
#pragma once

namespace msg {
constexpr int kKick = 79999;            // the account was logged in elsewhere
constexpr int kKeepAlive = 80000;       // empty request that keeps the connection open
constexpr int kAnyLock = -1;            // `unlockMsg` with it ends whatever wait is armed
constexpr int kLoginWait = 2147483647;  // no reply carries it: only a release or the time-out ends it
}  // namespace msg
