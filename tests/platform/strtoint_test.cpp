/*
 * Checks TryStrToInt and StrToInt against one table of accepted texts and one of rejected ones: on
 * refused text, TryStrToInt gives an empty optional and StrToInt throws EConvertError naming the
 * text. Accepted forms allow leading blanks, a sign, and hexadecimal after "$", "x", "X" or "0x".
 */
#include "platform/strtoint.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/errors.h"

namespace tv {
namespace {

struct Case {
    const char* text;
    std::optional<int32_t> value;
};

TEST(StrToInt, AcceptsWhatTheRuntimeAccepts) {
    // A hex text of up to eight significant digits gives the int32 with those bits, so $FFFFFFFF
    // is -1, and a minus before $80000000 still gives INT32_MIN.
    const Case cases[] = {
        {"42", 42},
        {"007", 7},
        {"0000000000000000012", 12},
        {"   5", 5},
        {"+5", 5},
        {"-5", -5},
        {"  -0", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"$1F", 31},
        {"x1F", 31},
        {"X1f", 31},
        {"0x1F", 31},
        {"0XaB", 171},
        {"-$10", -16},
        {"+x10", 16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"-$80000000", INT32_MIN},
        {"$7FFFFFFF", INT32_MAX},
        {"$000000000001", 1},  // leading zeros are not significant digits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TryStrToInt(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(StrToInt(c.text), *c.value) << '"' << c.text << '"';
    }
}

TEST(StrToInt, RejectsEverythingElse) {
    // Trailing or tab blanks, doubled signs, decimals beyond the int32 range and a ninth
    // significant hex digit are all refused.
    const char* rejected[] = {
        "",     "   ", "+",          "-",           "$",           "0x",         "x",
        "5 ",   "5.",  "5 5",        "- 5",         "+-5",         "--5",        "_17",
        "b2",   "\t5", "2147483648", "-2147483649", "99999999999", "$100000000", "$1G",
        "0x-1", "1x1", "$ 1",        "0b101",
    };
    for (const char* text : rejected)
        EXPECT_EQ(TryStrToInt(text), std::nullopt) << '"' << text << '"';
}

TEST(StrToInt, ErrorNamesTheText) {
    try {
        StrToInt("_17");
        FAIL() << "no error";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'_17' is not a valid integer value");
    }
}

}  // namespace
}  // namespace tv
