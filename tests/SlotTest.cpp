// The host calls the plug-in's objects by slot number in their tables of virtual functions, as
// its compiled code was laid out against the interfaces. These tests do the same: each slot of
// IRubyLibData, IStartupShutdownService and IPlugIn is called by its number and must do what
// that slot is for, so a declaration moved in an interface fails here.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "FakeOuter.h"
#include "data/Figures.h"
#include "host/Allocator.h"
#include "host/Testing.h"
#include "plugin/PlugIn.h"
#include "plugin/QelstartShut.h"
#include "service/Rubydata.h"

namespace {

// Calls slot `slot` of the object's table as compiled host code does under the Itanium C++ ABI:
// the object's first word points at the table, and the object is the first argument (a
// returned class goes through the hidden result address, as for a member function).
template <class Result, class... Args>
Result CallSlot(void* object, std::size_t slot, Args... args)
{
    void* const* table;
    std::memcpy(&table, object, sizeof table);
    using Function = Result (*)(void*, Args...);
    Function function;
    std::memcpy(&function, &table[slot], sizeof function);
    return function(object, args...);
}

// The three slots every IPMUnknown opens with, on an object created for `outer`, which answers
// interface 77 with `other`.
void ExpectForwardingSlots(void* object, FakeOuter& outer, IPMUnknown* other)
{
    EXPECT_EQ(CallSlot<IPMUnknown*>(object, 0, PMIID{77}), other) << "slot 1: QueryInterface";
    EXPECT_EQ(outer.lastQuery, 77u);
    EXPECT_EQ(CallSlot<std::int32_t>(object, 1), 101) << "slot 2: AddRef";
    EXPECT_EQ(CallSlot<std::int32_t>(object, 2), 100) << "slot 3: Release";
    EXPECT_EQ(outer.queries, 1);
}

TEST(Slots, ReadingServiceAnswersEachColumnFromItsSlot)
{
    FakeOuter outer, other;
    outer.answers[77] = &other;
    IPMUnknown* service = CreateRubydata(&outer);
    ExpectForwardingSlots(service, outer, &other);

    // The row of U+4E00 as its data file and the rules give it: six cells that differ from each
    // other, so that a slot that answers another column is told.
    const std::uint32_t codePoint = 0x4E00;
    const rubytest::RowCells& row = rubytest::DataFileRow(codePoint);
    const struct {
        std::size_t slot;
        const char* operation;
        const std::string& answer;
    } slots[] = {
        {3, "GetReadingKey", row.key},     {4, "GetPinyin", row.pinyin}, {5, "GetPinyinCapitalized", row.capitalized},
        {6, "GetPinyinUpper", row.upper}, {7, "GetZhuyin", row.zhuyin}, {8, "GetStrokeCount", row.strokes},
    };
    for (const auto& s : slots) {
        SCOPED_TRACE(testing::Message() << "slot " << s.slot + 1 << ": " << s.operation);
        for (const auto& column : slots) {
            if (&column == &s) continue;
            ASSERT_NE(s.answer, column.answer) << "the cells of U+4E00 tell the columns apart";
        }
        EXPECT_EQ(CallSlot<WideString>(service, s.slot, &codePoint).ToUTF8(), s.answer);
    }
    DestroyRubydata(service);
}

TEST(Slots, StartupShutdownServiceSlots)
{
    FakeOuter outer, other;
    outer.answers[77] = &other;
    const std::size_t blocks = host::testing::LiveBlocks();
    IPMUnknown* service = CreateQelstartShut(&outer);
    ExpectForwardingSlots(service, outer, &other);

    // Slots 4 and 5, Startup and Shutdown, do nothing, in any order.
    for (const std::size_t slot : {3u, 4u, 4u, 3u}) CallSlot<void>(service, slot);
    EXPECT_EQ(outer.references, 100);
    EXPECT_EQ(outer.queries, 1);
    EXPECT_EQ(host::testing::LiveBlocks(), blocks + 1);

    // Slot 6 ends the object and keeps its room; slot 7 ends it and frees the room.
    CallSlot<void>(service, 5);
    EXPECT_EQ(host::testing::LiveBlocks(), blocks + 1) << "slot 6: the destructor";
    D2Oraziv::RTLCompatibleDeleteDelegate(service);
    IPMUnknown* second = CreateQelstartShut(&outer);
    CallSlot<void>(second, 6);
    EXPECT_EQ(host::testing::LiveBlocks(), blocks) << "slot 7: the deleting destructor";
    EXPECT_EQ(outer.references, 100);
}

// A plug-in object of its own, in a block of the host allocator as the deleting destructor
// expects, over the plug-in's record set to its load values; the record is put back after.
class PlugInSlots : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = ResourceFileInfo;
        ResourceFileInfo = {1, 0, -1, 0, nullptr, nullptr};
        host::testing::ResetSession();
    }
    void TearDown() override
    {
        ResourceFileInfo = saved_;
        host::testing::ResetSession();
    }

    static void* NewPlugIn()
    {
        return new (D2Oraziv::RTLCompatibleNewDelegate(sizeof(PlugIn))) PlugIn();
    }

private:
    MBaseResourceAccess::ResourceFileInfo saved_{};
};

TEST_F(PlugInSlots, EachOperationAnswersFromItsSlot)
{
    void* plugIn = NewPlugIn();
    int hostData = 0;
    const struct {
        std::size_t slot;
        const char* operation;
        std::int32_t answer;
    } constants[] = {{0, "PlugInQueryA", 1}, {1, "PlugInQueryB", 1}, {2, "PlugInQueryC", 0},
                     {3, "PlugInQueryD", 1}};
    for (const auto& c : constants) {
        SCOPED_TRACE(testing::Message() << "slot " << c.slot + 1 << ": " << c.operation);
        EXPECT_EQ(CallSlot<std::int32_t>(plugIn, c.slot, static_cast<void*>(&hostData)), c.answer);
    }

    // Slot 6 reads the number that slot 7 stores; slot 5 changes neither it nor the record.
    EXPECT_EQ(CallSlot<std::uint32_t>(plugIn, 5), 0u) << "slot 6: GetPlugInNumber";
    for (const std::uint32_t number : {0xCAFEu, 7u, 0xFFFFFFFFu}) {
        CallSlot<void>(plugIn, 6, number);
        CallSlot<void>(plugIn, 4, static_cast<void*>(&hostData));
        EXPECT_EQ(CallSlot<std::uint32_t>(plugIn, 5), number) << "slots 6 and 7";
    }
    EXPECT_EQ(ResourceFileInfo.plugInFile, nullptr) << "slot 5: PlugInNotify";
    EXPECT_EQ(ResourceFileInfo.referenceAbsent, 1);

    // Slot 8 makes the file and records the reference; slot 9 answers a copy of that file.
    int reference = 0;
    CallSlot<void>(plugIn, 7, static_cast<void*>(&reference));
    ASSERT_NE(ResourceFileInfo.plugInFile, nullptr) << "slot 8: AttachResourceReference";
    EXPECT_EQ(ResourceFileInfo.resourceReference, &reference);
    const std::size_t copies = host::testing::FileCopies();
    const IDFile file = CallSlot<IDFile>(plugIn, 8);
    EXPECT_EQ(host::testing::FileCopies(), copies + 1) << "slot 9: GetPlugInResourceFile";
    EXPECT_EQ(file.Serial(), ResourceFileInfo.plugInFile->Serial());

    // Slot 10 hands both records over with its value.
    CallSlot<void>(plugIn, 9, std::uint32_t{41});
    std::vector<std::uint32_t> handed;
    for (const auto& call : host::testing::RegistrarLog())
        if (call.kind == host::testing::RegistrarCall::Kind::AddImplementation && call.value == 41)
            handed.push_back(call.id);
    EXPECT_EQ(handed, (std::vector<std::uint32_t>{0x1E5D00, 0x1E5D01})) << "slot 10: RegisterImplementations";

    // Slot 11 deletes the file and keeps the object's room.
    const std::size_t files = host::testing::LiveFiles();
    const std::size_t blocks = host::testing::LiveBlocks();
    CallSlot<void>(plugIn, 10);
    EXPECT_EQ(host::testing::LiveFiles(), files - 1) << "slot 11: the destructor";
    EXPECT_EQ(host::testing::LiveBlocks(), blocks);
    D2Oraziv::RTLCompatibleDeleteDelegate(plugIn);
}

TEST_F(PlugInSlots, TheLastSlotDeletesTheFileAndFreesTheObject)
{
    void* plugIn = NewPlugIn();
    CallSlot<void>(plugIn, 7, static_cast<void*>(nullptr));
    const std::size_t files = host::testing::LiveFiles();
    const std::size_t blocks = host::testing::LiveBlocks();
    CallSlot<void>(plugIn, 11);
    EXPECT_EQ(host::testing::LiveFiles(), files - 1) << "slot 12: the deleting destructor";
    EXPECT_EQ(host::testing::LiveBlocks(), blocks - 1);
}

}  // namespace
