/*
 * Decodes mail records from the message stream and turns a type number into its caption. Both
 * readers reset the record before filling it in wire order, so a reused record keeps nothing of an
 * earlier mail.
 */
#include "social/mail/MailMessages.h"

#include "base/InputMessage.h"

void readMailHeader(MailDetailDto& mail, InputMessage* message) {
    mail = MailDetailDto{};
    mail.mailId = message->getInt64();
    mail.senderName = message->getUTF8String();
    mail.isRead = message->getbool();
    mail.subject = message->getUTF8String();
    mail.sendTime = message->getUTF8String();
    mail.mailType = message->getByte();
}

void readMailDetail(MailDetailDto& mail, InputMessage* message) {
    mail = MailDetailDto{};
    mail.mailId = message->getInt64();
    mail.senderName = message->getUTF8String();
    mail.isRead = message->getbool();
    mail.subject = message->getUTF8String();
    // A header has no such field: reading one with this function would shift sendTime and
    // mailType.
    mail.content = message->getUTF8String();
    mail.sendTime = message->getUTF8String();
    mail.mailType = message->getByte();
}

std::string mailTypeText(int type) {
    switch (type) {
        case mail::kSystem:
            return "系统";
        case mail::kPlayer:
            return "玩家";
        case mail::kReport:
            return "战报";
        default:
            return "";
    }
}
