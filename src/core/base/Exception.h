#pragma once

#include "base/Message.h"

#include <stdexcept>
#include <string>

// Base of every error the program reports to the user. The message is shown
// as it stands (see ErrorText), so it must read as a sentence for the user;
// what() gives it in English, Message() for the editor to translate.
class Exception : public std::runtime_error {
public:
    explicit Exception(TMessage message) : std::runtime_error(message.Text()), message_(std::move(message)) {}

    const TMessage& Message() const { return message_; }

private:
    TMessage message_;
};

// The text of the error box: a full stop is appended when the message's last
// character sorts after ".", so messages ending in "!" or "." keep their end.
std::string ErrorText(const std::string& message);
