// Message ids and records of the mail window.
#pragma once

#include <string>

// The player card of a mail's link is the chat's (kPlayerCard).
#include "social/chat/ChatMessages.h"

class InputMessage;

namespace msg {
constexpr int kMailSend = 466001;       // subject, content, recipient
constexpr int kMailPage = 466002;       // a page of headers
constexpr int kMailRead = 466003;       // one full mail
constexpr int kMailDelete = 466004;     // the checked mails, ids joined by ","
constexpr int kMailDeleteAll = 466005;  // the whole inbox
}  // namespace msg

namespace mail {
constexpr int kRowsPerPage = 5;
constexpr int kMaxRecipient = 24;
constexpr int kMaxSubjectInput = 60;
constexpr int kMaxSubject = 10;  // characters
constexpr int kMaxContent = 200;
enum MailType : int { kNone = 0, kSystem = 1, kPlayer = 2, kReport = 3 };
}  // namespace mail

struct MailDetailDto {
    long long mailId = 0;
    std::string senderName;
    bool isRead = false;
    std::string subject;
    std::string content;  // rich text; empty in page headers
    std::string sendTime;
    signed char mailType = 0;
};

// A page header: id, sender, read flag, subject, time, type (no content).
void readMailHeader(MailDetailDto& mail, InputMessage* message);
// A whole mail: as a header with the content after the subject.
void readMailDetail(MailDetailDto& mail, InputMessage* message);
// The type's caption, "" for an unknown type.
std::string mailTypeText(int type);
