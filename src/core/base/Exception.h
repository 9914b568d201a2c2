#pragma once

#include <stdexcept>
#include <string>

// Base of every error the program reports to the user. The message is shown
// as it stands (see ErrorText), so it must read as a sentence for the user.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// The text of the error box: a full stop is appended when the message's last
// character sorts after ".", so messages ending in "!" or "." keep their end.
std::string ErrorText(const std::string& message);
