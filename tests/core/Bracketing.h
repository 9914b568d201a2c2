#pragma once

#include "base/Message.h"

#include <string>

// Reads forms in brackets, as a translation would give them, and numbers with a mark.
class TBracketing : public TMessage::TReader {
public:
    std::string Form(const char* context, const char* form, int count) const override
    {
        const std::string text = std::string(context) + "[" + form + "]";
        return count == 1 ? text + " (one)" : text;
    }
    std::string Number(std::int64_t number) const override { return std::string(1, '#').append(std::to_string(number)); }
};
