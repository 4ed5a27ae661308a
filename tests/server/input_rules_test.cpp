/*
 * Pins down which e-mail addresses, passwords, names and country codes are accepted and in what
 * form they come back. Each rule returns the cleaned value or throws ApiError, so accepted inputs
 * are compared with the returned string and refused ones are listed in loops that print the
 * offending input. The last test checks what such an error carries.
 */
#include "server/input_rules.h"

#include <gtest/gtest.h>

#include "server/api_error.h"

namespace {

using server::ApiError;
using server::InputRules;

TEST(InputRulesTest, EmailsOfTheUsualFormPassLowerCased) {
    EXPECT_EQ(InputRules::Email("Ann.Lee+slots@Example.ORG"), "ann.lee+slots@example.org");
    EXPECT_EQ(InputRules::Email("a@b.co"), "a@b.co");
}

TEST(InputRulesTest, EmailsThatCouldBreakAHeaderOrAQueryAreRefused) {
    // Each entry breaks the form in its own way: missing or empty parts, misplaced dots, a second
    // @, quotes, spaces or a leading hyphen in the domain. The one with a line break could add a
    // header of its own to a mail.
    for (const char* bad : {"", "plain", "a@b", "@b.co", "a@.co", "a@b..co", "a..b@c.de", ".a@b.co", "a b@c.de",
                            "a@b.co\r\nBcc: x@y.z", "a@b@c.de", "\"q\"@b.co", "a@-b.co", "a@b.co'; DROP TABLE accounts;--",
                            "a\xff@b.co", "<a@b.co>"}) {
        EXPECT_THROW(InputRules::Email(bad), ApiError) << bad;
    }
    // 255 characters in all, every one of them allowed, so only the length can be the reason.
    EXPECT_THROW(InputRules::Email(std::string(250, 'a') + "@b.co"), ApiError);
}

TEST(InputRulesTest, PasswordsNeedSixCharactersAndValidUtf8) {
    EXPECT_THROW(InputRules::Password("12345"), ApiError);
    EXPECT_EQ(InputRules::Password("123456"), "123456");
    // Six characters in twelve bytes: the minimum counts characters, as the three-character case
    // below confirms.
    EXPECT_EQ(InputRules::Password("\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4"), "\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4");
    EXPECT_THROW(InputRules::Password("\xc3\xa4\xc3\xa4\xc3\xa4"), ApiError);  // six bytes, three characters
    // Long enough, but the last byte starts a sequence that never ends.
    EXPECT_THROW(InputRules::Password("abcdef\xc3"), ApiError);
    EXPECT_THROW(InputRules::Password(std::string(257, 'a')), ApiError);
}

TEST(InputRulesTest, NamesAreTrimmedPrintableUtf8OfBoundedLength) {
    EXPECT_EQ(InputRules::Name("  Ann  ", "name"), "Ann");
    EXPECT_EQ(InputRules::Name("Zo\xc3\xab \xf0\x9f\x8e\xb0", "name"), "Zo\xc3\xab \xf0\x9f\x8e\xb0");
    // Text that looks like SQL is a valid name and comes back unchanged; the rule looks at
    // characters and length, not at meaning.
    EXPECT_EQ(InputRules::Name("'; DROP TABLE accounts;--", "name"), "'; DROP TABLE accounts;--");
    EXPECT_EQ(InputRules::Name(std::string(32, 'x'), "name").size(), 32u);
    // 33 characters are one past the longest accepted name above. The last entry gives its length,
    // since a string built from the bare literal would stop at the NUL.
    for (const std::string& bad : {std::string(""), std::string("   "), std::string(33, 'x'), std::string("a\nb"),
                                  std::string("a\tb"), std::string("a\x7f"), std::string("a\xc2\x85"),
                                  std::string("bad\xff"), std::string("\xc0\xaf"), std::string("\xed\xa0\x80"),
                                  std::string("\xf4\x90\x80\x80"), std::string("a\0b", 3)}) {
        EXPECT_THROW(InputRules::Name(bad, "name"), ApiError) << bad;
    }
}

TEST(InputRulesTest, NamesThatCouldPassForAnotherAreRefused) {
    // Emoji sequences keep their joiners and presentation selectors.
    for (const std::string& good : {std::string("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9"),
                                    std::string("Ann \xe2\x9d\xa4\xef\xb8\x8f"), std::string("\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d")}) {
        EXPECT_EQ(InputRules::Name(good, "name"), good);
    }
    // Most of these would look like plain Ann, or like nothing at all, on screen. Where an A
    // follows an escape the literal is split, because A is a hexadecimal digit and would be read
    // as part of it.
    for (const std::string& bad : {
             std::string("Ann\xe2\x80\xae") + "nimda",        // right-to-left override
             std::string("\xe2\x80\xaa") + "Ann",             // left-to-right embedding
             std::string("Ann\xe2\x81\xa7"),                  // right-to-left isolate
             std::string("An\xe2\x80\x8bn"),                  // zero-width space
             std::string("Ann\xe2\x80\x8f"),                  // right-to-left mark
             std::string("\xef\xbb\xbf") + "Ann",             // byte-order mark
             std::string("A\xe2\x81\xa0nn"),                  // word joiner
             std::string("\xe2\x80\x8d") + "Ann",             // a joiner with nothing before it
             std::string("Ann \xe2\x80\x8d"),                 // nor after it
             std::string("\xc2\xa0\xc2\xa0"),                // only no-break spaces
             std::string("\xe3\x85\xa4"),                     // Hangul filler
             std::string("Ann\xc2\xad"),                       // soft hyphen
             std::string("Ann\xf3\xa0\x80\x81"),             // a tag character
         }) {
        EXPECT_THROW(InputRules::Name(bad, "name"), ApiError) << bad;
    }
}

TEST(InputRulesTest, CountriesAreTwoLetters) {
    EXPECT_EQ(InputRules::Country("de"), "DE");
    // Covers the empty code, one letter too few, one too many, a digit, and a non-ASCII letter
    // that makes two characters out of three bytes.
    for (const char* bad : {"", "D", "DEU", "D1", "\xc3\xa4x"}) EXPECT_THROW(InputRules::Country(bad), ApiError) << bad;
}

TEST(InputRulesTest, RefusalsAreBadRequestsWithAMessage) {
    try {
        InputRules::Email("nope");
        // Reached only if nothing was thrown; FAIL then records the failure and leaves the test.
        // An exception of another type is not caught here and fails the test too.
        FAIL();
    } catch (const ApiError& error) {
        EXPECT_EQ(error.Status(), 400);
        EXPECT_EQ(error.Code(), "invalid_email");
        EXPECT_STRNE(error.what(), "");
    }
}

}  // namespace
