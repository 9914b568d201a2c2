#pragma once

#include "base/Message.h"

#include <optional>
#include <string>

// A message that may be missing (a note, a fault), in English; empty when there is none.
inline std::string EnglishText(const std::optional<TMessage>& message)
{
    return message ? message->Text() : std::string();
}
