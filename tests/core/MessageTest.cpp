#include "base/Message.h"

#include <gtest/gtest.h>

namespace {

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

TEST(Message, FormsAreReadAndTheirPlacesFilledOnce)
{
    const struct {
        TMessage message;
        std::string english, read;
    } cases[] = {
        {{"plain"}, "plain", "TMessage[plain]"},
        {{std::string("a literal")}, "a literal", "a literal"},
        {{"%1 of %2", {std::string("%2"), 7}}, "%2 of 7", "TMessage[%2 of #7]"},
        {{"line %1: %2", {3, {"the line is %1 bytes long", {40000}}}},
         "line 3: the line is 40000 bytes long", "TMessage[line #3: TMessage[the line is #40000 bytes long]]"},
        {{"%n regions", {}, 1}, "1 regions", "TMessage[#1 regions] (one)"},
        {{"%1 and %3", {std::string("x")}}, "x and %3", "TMessage[x and %3]"},
        {TMessage::InContext("TFinding", "it"), "it", "TFinding[it]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.Text(), c.english);
        EXPECT_EQ(c.message.Read(TBracketing()), c.read) << c.english;
    }
}

} // namespace
