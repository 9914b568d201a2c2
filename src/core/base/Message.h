#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

// A text for the user that the editor shows in the user's language and the
// core and the command-line tool in English. A message is either a form (the
// English text, marked TRANSLATABLE("TMessage", ...) or TRANSLATABLE_N where
// it counts something, with %1 to %9 for its arguments and %n for the count)
// with its arguments, or what is never translated: a literal (a file name, a
// value from a file, another library's words) or a number (whole, or a
// fraction: Decimal). Each argument is a message of its own, so a part of a
// sentence is translated where it is used.
class TMessage {
public:
    // A form of the context "TMessage"; `count` fills %n and picks the plural
    // form, -1 where the form counts nothing.
    TMessage(const char* form, std::vector<TMessage> args = {}, int count = -1);
    // A literal, shown as it stands.
    TMessage(std::string literal);
    // A number, in the digits of the reader's locale; an unsigned one past
    // what 64 signed bits hold (a count read from a damaged file) stays in
    // plain digits.
    template <class Number, std::enable_if_t<std::is_integral_v<Number> && !std::is_same_v<Number, char> &&
                                                 !std::is_same_v<Number, bool>,
                                             bool> = true>
    TMessage(Number number) : kind_(TKind::Number), number_(static_cast<std::int64_t>(number))
    {
        if constexpr (std::is_unsigned_v<Number>) {
            if (number > static_cast<std::uint64_t>(INT64_MAX)) {
                kind_ = TKind::Literal;
                literal_ = std::to_string(number);
            }
        }
    }

    // A form of another translation context.
    static TMessage InContext(const char* context, const char* form, std::vector<TMessage> args = {},
                              int count = -1);
    // Of `count` things: the form `one` where the count is 1, else `many`
    // (marked TRANSLATABLE_N) with the count. English has no plural forms of
    // its own to read, so its singular is a form of its own, which the
    // translations give as well.
    static TMessage Counted(const char* one, const char* many, int count, std::vector<TMessage> args = {},
                            const char* context = "TMessage");
    // A number with `places` digits after the point ("1.50"), in the
    // digits and decimal sign of the reader's locale ("1,50").
    static TMessage Decimal(double number, int places);

    // Who reads a message: gives a form in the reader's language and writes
    // a number as the reader writes numbers.
    class TReader {
    public:
        virtual ~TReader() = default;
        virtual std::string Form(const char* context, const char* form, int count) const = 0;
        virtual std::string Number(std::int64_t number) const = 0;
        // In plain digits with a point unless the reader writes them otherwise.
        virtual std::string Decimal(double number, int places) const;
    };

    // The message as `reader` reads it: its form, its places %1 to %9 filled
    // in one pass (so an argument that holds "%2" stays as it is) and %n
    // with the count.
    std::string Read(const TReader& reader) const;
    // In English, with plain digits.
    std::string Text() const;

private:
    enum class TKind { Form, Literal, Number, Decimal };
    TKind kind_ = TKind::Literal;
    const char* context_ = "TMessage";
    const char* form_ = "";
    std::string literal_;
    std::int64_t number_ = 0;
    double decimal_ = 0;
    int places_ = 0;
    int count_ = -1;
    std::vector<TMessage> args_;
};

// Each message in English.
std::vector<std::string> Texts(const std::vector<TMessage>& messages);
