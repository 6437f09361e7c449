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
    EXPECT_EQ(WideString(static_cast<const char*>(nullptr), -1).Length(), 0u);
}

TEST(WideString, CopiesAreIndependent)
{
    WideString original(L"ab", 0x7FFFFFFF);
    WideString copy(original);
    original = WideString(L"changed", 0x7FFFFFFF);
    EXPECT_EQ(copy.ToUTF8(), "ab");
    EXPECT_TRUE(copy == WideString("ab", -1));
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
        EXPECT_EQ(host::testing::LiveBlocks(), before + 3);
    }
    EXPECT_EQ(host::testing::LiveBlocks(), before);
}

TEST(WideString, TheCopySwitchFailsTheNthCopy)
{
    const WideString source("abc", -1);
    host::testing::FailStringCopyAt(2);
    WideString first(source);
    EXPECT_THROW(WideString second(source), std::bad_alloc);
    WideString third(source);  // the switch turns itself off
    EXPECT_EQ(third.ToUTF8(), "abc");
}

}  // namespace
