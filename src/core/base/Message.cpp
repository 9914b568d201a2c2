/*
 * Builds messages for the user as small trees and turns them into text only when asked. Read picks
 * the fields that belong to the message's kind; for a form it gets the wording from the reader and
 * fills the places by reading the arguments with that same reader. The language is thus chosen at
 * reading, not at construction: Text reads with TEnglish, which hands forms back unchanged.
 */
#include "base/Message.h"

#include <cstdio>
#include <utility>

// Keeps the pointer, not a copy, so the form must outlive the message, as a string literal does.
TMessage::TMessage(const char* form, std::vector<TMessage> args, int count)
    : kind_(TKind::Form), form_(form), count_(count), args_(std::move(args))
{
}

TMessage::TMessage(std::string literal) : literal_(std::move(literal)) {}

TMessage TMessage::InContext(const char* context, const char* form, std::vector<TMessage> args, int count)
{
    TMessage message(form, std::move(args), count);
    message.context_ = context;
    return message;
}

TMessage TMessage::Counted(const char* one, const char* many, int count, std::vector<TMessage> args,
                           const char* context)
{
    // The singular is passed no count, so a %n in `one` would stay as it stands.
    return count == 1 ? InContext(context, one, std::move(args)) : InContext(context, many, std::move(args), count);
}

TMessage TMessage::Decimal(double number, int places)
{
    // Starts as an empty literal because there is no default constructor; the kind set next makes
    // Read use the number.
    TMessage message{std::string()};
    message.kind_ = TKind::Decimal;
    message.decimal_ = number;
    message.places_ = places;
    return message;
}

std::string TMessage::TReader::Decimal(double number, int places) const
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", places, number);
    return text;
}

std::string TMessage::Read(const TReader& reader) const
{
    switch (kind_) {
    case TKind::Literal:
        return literal_;
    case TKind::Number:
        return reader.Number(number_);
    case TKind::Decimal:
        return reader.Decimal(decimal_, places_);
    case TKind::Form:
        break;
    }
    const std::string form = reader.Form(context_, form_, count_);
    std::string text;
    for (std::size_t at = 0; at < form.size(); ++at) {
        const char next = at + 1 < form.size() ? form[at + 1] : '\0';
        // A place without an argument stays in the text: with two arguments, %3 gives index 2 and
        // is copied as it is. Likewise %n without a count.
        if (form[at] == '%' && next >= '1' && next <= '9' && static_cast<std::size_t>(next - '1') < args_.size()) {
            text += args_[static_cast<std::size_t>(next - '1')].Read(reader);
            // Skips the digit, which the loop would otherwise copy after the argument.
            ++at;
        } else if (form[at] == '%' && next == 'n' && count_ >= 0) {
            text += reader.Number(count_);
            ++at;
        } else {
            text += form[at];
        }
    }
    return text;
}

namespace {

class TEnglish : public TMessage::TReader {
public:
    std::string Form(const char*, const char* form, int) const override { return form; }
    std::string Number(std::int64_t number) const override { return std::to_string(number); }
};

} // namespace

std::string TMessage::Text() const { return Read(TEnglish()); }

std::vector<std::string> Texts(const std::vector<TMessage>& messages)
{
    std::vector<std::string> texts;
    texts.reserve(messages.size());
    for (const TMessage& message : messages) texts.push_back(message.Text());
    return texts;
}
