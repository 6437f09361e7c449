// The host side of the stand-in that host programs use: the registry, aggregate outer objects and
// UTF-8.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "data/Figures.h"
#include "host/Registry.h"
#include "host/Testing.h"
#include "host/Text.h"
#include "plugin/PlugIn.h"
#include "plugin/QelstartShut.h"
#include "service/Rubydata.h"

namespace {

class ObjectModel : public testing::Test {
protected:
    void SetUp() override { host::testing::ResetSession(); }
    void TearDown() override { host::testing::ResetSession(); }
};

TEST_F(ObjectModel, TheRegistryKeepsWhatTheRegistrarWasHanded)
{
    EXPECT_EQ(host::FindImplementation(0x1E5D00), nullptr);
    GetPlugIn()->RegisterImplementations(5);
    const host::RegisteredImplementation* reading = host::FindImplementation(0x1E5D00);
    ASSERT_NE(reading, nullptr);
    EXPECT_EQ(reading->registrationValue, 5u);
    EXPECT_EQ(reading->createProc, &CreateRubydata);
    EXPECT_EQ(reading->destroyProc, &DestroyRubydata);
    EXPECT_EQ(reading->auxProc, &RubydataAuxProc);
    const host::RegisteredImplementation* startup = host::FindImplementation(0x1E5D01);
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(startup->createProc, &CreateQelstartShut);
    EXPECT_EQ(host::FindImplementation(0x1E5D02), nullptr);

    // A refused registration is not kept.
    host::testing::ResetSession();
    host::testing::SetRegistrarMode(host::testing::RegistrarMode::ThrowOnAdd, 2);
    EXPECT_THROW(GetPlugIn()->RegisterImplementations(5), std::runtime_error);
    EXPECT_NE(host::FindImplementation(0x1E5D00), nullptr);
    EXPECT_EQ(host::FindImplementation(0x1E5D01), nullptr);
}

TEST_F(ObjectModel, AnAggregateAnswersWithTheServicesMadeForIt)
{
    GetPlugIn()->RegisterImplementations(1);
    const std::size_t blocks = host::testing::LiveBlocks();
    host::AggregateObject outer;
    outer.AddService(host::kStartupShutdownServiceIID, 0x1E5D01);
    outer.AddService(host::kRubyLibDataIID, 0x1E5D00);

    IPMUnknown* answer = outer.QueryInterface(host::kRubyLibDataIID);
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(outer.AddRef(), 3) << "one reference of its own and the one answered";
    outer.Release();
    auto* readings = static_cast<IRubyLibData*>(answer);
    ASSERT_FALSE(rubytest::DataFileRow(0x4E00).pinyin.empty());
    EXPECT_EQ(readings->GetPinyin(0x4E00).ToUTF8(), rubytest::DataFileRow(0x4E00).pinyin);
    // The service asks its outer object for the other interfaces.
    IPMUnknown* startup = readings->QueryInterface(host::kStartupShutdownServiceIID);
    EXPECT_NE(startup, nullptr);
    EXPECT_NE(startup, answer);
    EXPECT_EQ(readings->QueryInterface(kOuterObjectIID), &outer);
    EXPECT_EQ(outer.QueryInterface(0x5EED), nullptr);
    EXPECT_EQ(readings->Release(), 3);
    EXPECT_EQ(startup->Release(), 2);
    EXPECT_EQ(answer->Release(), 1);

    outer.DestroyServices();
    EXPECT_EQ(host::testing::LiveBlocks(), blocks);
    EXPECT_EQ(outer.QueryInterface(host::kRubyLibDataIID), nullptr);
}

IPMUnknown* CreateNothing(IPMUnknown*) { return nullptr; }

TEST_F(ObjectModel, AnAggregateRefusesWhatItCannotCreate)
{
    IPMUnknown* session = GetExecutionContextSession();
    auto* registrar = static_cast<IObjectModelRegistrar*>(session->QueryInterface(260));
    registrar->AddImplementation(1, 0x77, CreateNothing, DestroyRubydata, SizeOfRubydata, nullptr,
                                 nullptr, nullptr);
    registrar->Release();

    host::AggregateObject outer;
    EXPECT_THROW(outer.AddService(host::kRubyLibDataIID, 0x77), std::runtime_error);
    EXPECT_THROW(outer.AddService(host::kRubyLibDataIID, 0x78), std::runtime_error);
    EXPECT_EQ(outer.QueryInterface(host::kRubyLibDataIID), nullptr);
}

TEST(Text, DecodesWellFormedUTF8Only)
{
    const struct {
        const char* bytes;
        std::optional<std::u32string> text;
    } cases[] = {
        {"", U""},
        {"A\x7F", U"A\x7F"},
        {"\xC2\x80\xDF\xBF", U"\x80\x7FF"},
        {"\xE4\xB8\x80\xEF\xBF\xBF", U"\x4E00\xFFFF"},
        {"\xF0\xA0\x80\x80\xF4\x8F\xBF\xBF", U"\x20000\x10FFFF"},
        {"\xC0\x80", std::nullopt},          // an overlong form of NUL
        {"\xE0\x9F\xBF", std::nullopt},      // an overlong form of U+07FF
        {"\xED\xA0\x80", std::nullopt},      // a surrogate
        {"\xF4\x90\x80\x80", std::nullopt},  // past U+10FFFF
        {"\xE4\xB8", std::nullopt},          // cut short
        {"\x80", std::nullopt},              // a lone trailing byte
        {"\xE4\x41\x80", std::nullopt},      // a lead byte without its trailing bytes
        {"\xF8\x88\x80\x80\x80", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(host::text::DecodeUTF8(c.bytes), c.text);
    }
}

TEST(Text, EncodesEveryLengthOfCodePoint)
{
    std::string out;
    for (const char32_t c : {U'\0', U'A', U'\x80', U'\x7FF', U'\x800', U'\x4E00', U'\xFFFF',
                             U'\x10000', U'\x10FFFF'})
        host::text::AppendUTF8(out, c);
    EXPECT_EQ(out, std::string("\0A\xC2\x80\xDF\xBF\xE0\xA0\x80\xE4\xB8\x80\xEF\xBF\xBF"
                               "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
                               23));
}

}  // namespace
