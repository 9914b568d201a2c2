/*
 * Checks how a message's form is filled with its values, once as plain English through Text and
 * once through Read with a TBracketing, which shows what a reader is handed.
 */
#include "base/Message.h"

#include "Bracketing.h"

#include <gtest/gtest.h>

namespace {

TEST(Message, FormsAreReadAndTheirPlacesFilledOnce)
{
    // A literal is a form and reads in brackets, while a std::string stays as it is. Filled values
    // are not scanned again, so the value "%2" survives as text, and a place without a value, such
    // as %3, stays visible.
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
        {TMessage::Counted("1 shape in %1", "%n shapes in %1", 1, {std::string("a")}), "1 shape in a", "TMessage[1 shape in a]"},
        {TMessage::Counted("1 shape in %1", "%n shapes in %1", 3, {std::string("a")}), "3 shapes in a",
         "TMessage[#3 shapes in a]"},
        {{"%1", {UINT64_MAX}}, "18446744073709551615", "TMessage[18446744073709551615]"},
        {{"moved %1", {TMessage::Decimal(1.5, 2)}}, "moved 1.50", "TMessage[moved 1.50]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.message.Text(), c.english);
        EXPECT_EQ(c.message.Read(TBracketing()), c.read) << c.english;
    }
}

} // namespace
