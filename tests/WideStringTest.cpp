/*
 * Tests WideString's construction from wide and narrow literals with a length limit, where
 * 0x7FFFFFFF and -1 let the text run to its nul. They also cover copying and assignment, and heap
 * use counted through host::testing::LiveBlocks. Up to fourteen basic-plane characters stay inside
 * the string, while a longer or astral text takes one block each. host::testing::FailStringCopyAt
 * makes one chosen copy throw std::bad_alloc.
 */
#include <gtest/gtest.h>

#include <new>

#include "host/Testing.h"
#include "host/WideString.h"

namespace {

TEST(WideString, LiteralsAreTakenUpToTheirNul)
{
    EXPECT_EQ(WideString(L"y\u012B", 0x7FFFFFFF).ToUTF8(), "yī");
    EXPECT_EQ(WideString(L"\u3110\u3129\u3122\u02C7", 0x7FFFFFFF).Length(), 4u);
    EXPECT_EQ(WideString("YI1,01;", -1).ToUTF8(), "YI1,01;");
    const WideString nine("9", -1);
    EXPECT_EQ(nine.Length(), 1u);
    EXPECT_EQ(nine.At(0), U'9');
}

TEST(WideString, ALengthCutsTheText)
{
    EXPECT_EQ(WideString(L"abcdef", 3).ToUTF8(), "abc");
    EXPECT_EQ(WideString("abcdef", 2).ToUTF8(), "ab");
    EXPECT_EQ(WideString("ab", 10).ToUTF8(), "ab");
    // A null pointer gives an empty string rather than failing.
    EXPECT_EQ(WideString(static_cast<const char*>(nullptr), -1).Length(), 0u);
}

TEST(WideString, CopiesAreIndependent)
{
    WideString original(L"ab", 0x7FFFFFFF);
    WideString copy(original);
    original = WideString(L"changed", 0x7FFFFFFF);
    EXPECT_EQ(copy.ToUTF8(), "ab");
    EXPECT_TRUE(copy == WideString("ab", -1));
    // Self-assignment must leave the text as it was.
    copy = copy;
    EXPECT_EQ(copy.ToUTF8(), "ab");
}

TEST(WideString, LongTextsTakeABlockAndGiveItBack)
{
    const std::size_t before = host::testing::LiveBlocks();
    {
        WideString longText("a text far longer than fifteen characters", -1);
        EXPECT_EQ(host::testing::LiveBlocks(), before + 1);
        WideString copy(longText);
        WideString assigned("short", -1);
        assigned = copy;
        EXPECT_EQ(assigned.ToUTF8(), "a text far longer than fifteen characters");
        // longText, copy and assigned each hold their own block; assigning the long text into a
        // short string takes a new block.
        EXPECT_EQ(host::testing::LiveBlocks(), before + 3);
    }
    EXPECT_EQ(host::testing::LiveBlocks(), before);
}

TEST(WideString, FourteenBasicCharactersLiveInsideTheString)
{
    const std::size_t before = host::testing::LiveBlocks();
    const WideString fourteen("CHUANG4,06;abc", -1);
    const WideString zhuyin(L"\u3110\u3127\u311A\u310C\u3128\u3123\u02CA", 0x7FFFFFFF);
    EXPECT_EQ(host::testing::LiveBlocks(), before);
    const WideString fifteen("CHUANG4,06;abcd", -1);
    const WideString astral(L"a\U00020000", 0x7FFFFFFF);  // outside the basic plane
    EXPECT_EQ(host::testing::LiveBlocks(), before + 2);
    EXPECT_EQ(fourteen.ToUTF8(), "CHUANG4,06;abc");
    EXPECT_EQ(zhuyin.ToUTF8(), "ㄐㄧㄚㄌㄨㄣˊ");
    EXPECT_EQ(fifteen.ToUTF8(), "CHUANG4,06;abcd");
    EXPECT_EQ(astral.Length(), 2u);
    EXPECT_EQ(astral.At(1), U'\U00020000');
    EXPECT_TRUE(WideString(astral) == astral);
    EXPECT_FALSE(astral == WideString(L"a\u0000", 2));
}

TEST(WideString, TheCopySwitchFailsTheNthCopy)
{
    const WideString source("abc", -1);
    // Counting starts at this call: the first copy succeeds, the second throws std::bad_alloc,
    // even for a three-character text.
    host::testing::FailStringCopyAt(2);
    WideString first(source);
    EXPECT_THROW(WideString second(source), std::bad_alloc);
    WideString third(source);  // the switch turns itself off
    EXPECT_EQ(third.ToUTF8(), "abc");
}

}  // namespace
