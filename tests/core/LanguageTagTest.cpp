#include "document/LanguageTag.h"

#include <gtest/gtest.h>

// RFC 5646's examples (its appendix A) and the edges of each part of a tag.
TEST(LanguageTag, WellFormedAsRfc5646Says)
{
    const struct {
        const char* tag;
        bool wellFormed;
    } cases[] = {
        {"de", true},
        {"EN-gb", true},
        {"i-enochian", true},
        {"zh-min-nan", true},
        {"en-GB-oed", true},
        {"zh-Hant", true},
        {"zh-cmn-Hans-CN", true},
        {"zh-yue-HK", true},
        {"sr-Latn-RS", true},
        {"sl-rozaj-biske", true},
        {"de-CH-1901", true},
        {"hy-Latn-IT-arevela", true},
        {"es-419", true},
        {"de-CH-x-phonebk", true},
        {"az-Arab-x-AZE-derbend", true},
        {"x-whatever", true},
        {"qaa-Qaaa-QM-x-southern", true},
        {"en-US-u-islamcal", true},
        {"zh-CN-a-myext-x-private", true},
        {"en-a-myext-b-another", true},
        {"abcdefgh", true},         // a registered language of 8 letters
        {"qq-ZZ", true},            // well-formed, though in no registry
        {"aaa-bbb-ccc-ddd", true},  // three extended languages
        {"", false},
        {"a-DE", false},            // a one-letter language
        {"de-419-DE", false},       // two regions
        {"en_US", false},
        {"en-", false},
        {"-en", false},
        {"en--US", false},
        {"abcdefghi", false},       // a language of 9 letters
        {"en-a", false},            // an extension with no subtag
        {"en-a-x-b", false},
        {"en-a-b", false},          // an extension subtag of 1
        {"x", false},
        {"x-", false},
        {"x-abcdefghi", false},     // a private subtag of 9
        {"aaa-bbb-ccc-ddd-eee", false}, // four extended languages
        {"abcd-efg", false},        // extended languages only after 2 or 3 letters
        {"en-US-123", false},       // a variant of 3 digits
        {"en-US-abcd", false},      // a variant of 4 beginning with a letter
        {"12-US", false},
        {"de-Latn-Latn", false},
        {"en-US\xC3\xA9", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsWellFormedLanguageTag(c.tag), c.wellFormed) << '"' << c.tag << '"';
}
