#include <gtest/gtest.h>

#include <new>

#include "FakeOuter.h"
#include "host/Testing.h"
#include "service/Rubydata.h"

namespace {

struct ServiceDeleter {
    void operator()(Rubydata* service) const { DestroyRubydata(service); }
};
using Service = std::unique_ptr<Rubydata, ServiceDeleter>;

Service Create(IPMUnknown* outer = nullptr)
{
    return Service(static_cast<Rubydata*>(CreateRubydata(outer)));
}

TEST(Rubydata, TheSixQueriesAnswerTheColumnsOfTheRow)
{
    const Service service = Create();
    const std::uint32_t first = 0x4E00;
    EXPECT_EQ(service->GetPinyin(first).ToUTF8(), "yī");
    EXPECT_EQ(service->GetPinyinCapitalized(first).ToUTF8(), "Yī");
    EXPECT_EQ(service->GetPinyinUpper(first).ToUTF8(), "YĪ");
    EXPECT_EQ(service->GetZhuyin(first).ToUTF8(), "ㄧ");
    EXPECT_EQ(service->GetStrokeCount(first).ToUTF8(), "1");
    EXPECT_EQ(service->GetReadingKey(first).ToUTF8(), "YI1,01;");
    // the row of a code point stands at (code point − U+4E00) × 6
    const std::uint32_t last = 0x5377;
    EXPECT_TRUE(service->GetPinyin(last) == service->table->items[(last - first) * 6]);
    EXPECT_TRUE(service->GetReadingKey(last) == service->table->items[(last - first) * 6 + 5]);
}

TEST(Rubydata, TheKeyQueryHasTheFirstSlotOfTheInterface)
{
    // A client calls through the interface; the key comes first among its own operations.
    const Service service = Create();
    IRubyLibData& data = *service;
    const std::uint32_t c = 0x4E00;
    EXPECT_EQ(data.GetReadingKey(c).ToUTF8(), "YI1,01;");
    EXPECT_EQ(data.GetStrokeCount(c).ToUTF8(), "1");
}

TEST(Rubydata, TheTableIsReservedOnceForEveryCell)
{
    const std::size_t allocations = host::testing::Allocations();
    const Service service = Create();
    // the object, the table and its one storage block: nothing per cell, no growth
    EXPECT_EQ(host::testing::Allocations() - allocations, 3u);
    EXPECT_EQ(service->table->capacity, kTableCells);
    // whole routines of 100 rows, and the last one of 2 once the table is complete
    EXPECT_EQ(service->table->itemCount % 600, service->table->itemCount == kTableCells ? 12u : 0u)
        << "whole routines only";
    EXPECT_GE(service->table->itemCount, 8400u);
}

TEST(Rubydata, QueriesOutsideTheTableAnswerEmpty)
{
    const Service service = Create();
    for (const std::uint32_t c : {0u, 0x41u, 0x4DFFu, 0x9FA6u, 0x10FFFFu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(service->GetPinyin(c).Length(), 0u);
        EXPECT_EQ(service->GetReadingKey(c).Length(), 0u);
    }
}

TEST(Rubydata, AnAnswerIsTheCallersOwnCopy)
{
    const Service service = Create();
    const std::uint32_t c = 0x4E00;
    WideString answer = service->GetPinyin(c);
    answer = WideString("changed", -1);
    EXPECT_EQ(service->GetPinyin(c).ToUTF8(), "yī");
}

TEST(Rubydata, InstancesShareNothing)
{
    FakeOuter firstOuter, secondOuter;
    Service first = Create(&firstOuter);
    const Service second = Create(&secondOuter);
    EXPECT_NE(first->table->items, second->table->items);
    first.reset();
    const std::uint32_t c = 0x5377;
    EXPECT_EQ(second->GetPinyin(c).ToUTF8(), "juàn");
    EXPECT_EQ(second->GetReadingKey(c).ToUTF8(), "JUAN4,08;");
}

TEST(Rubydata, DestroyingReleasesEverythingAndNullIsNothing)
{
    const std::size_t before = host::testing::LiveBlocks();
    DestroyRubydata(CreateRubydata(nullptr));
    EXPECT_EQ(host::testing::LiveBlocks(), before);
    DestroyRubydata(nullptr);
    EXPECT_EQ(host::testing::LiveBlocks(), before);
}

TEST(Rubydata, CreatingATableAgainChangesNothing)
{
    const Service service = Create();
    ReadingTable* table = service->table;
    const std::uint32_t count = table->itemCount;
    const std::size_t allocations = host::testing::Allocations();
    service->CreateReadingTable();
    EXPECT_EQ(service->table, table);
    EXPECT_EQ(table->itemCount, count);
    EXPECT_EQ(host::testing::Allocations(), allocations);
}

TEST(Rubydata, SizeIsTheClassSize) { EXPECT_EQ(SizeOfRubydata(), sizeof(Rubydata)); }

TEST(Rubydata, InterfaceRequestsAndCountsGoToTheOuterObject)
{
    FakeOuter outer, other;
    outer.answers[77] = &other;
    const Service service = Create(&outer);
    EXPECT_EQ(service->QueryInterface(306), &outer);
    EXPECT_EQ(outer.references, 101);
    EXPECT_EQ(outer.queries, 0);
    EXPECT_EQ(service->QueryInterface(77), &other);
    EXPECT_EQ(outer.lastQuery, 77u);
    EXPECT_EQ(service->QueryInterface(78), nullptr);
    EXPECT_EQ(service->AddRef(), 102);
    EXPECT_EQ(service->Release(), 101);
}

TEST(Rubydata, WithoutAnOuterObjectRequestsAnswerNothing)
{
    const Service service = Create();
    EXPECT_EQ(service->QueryInterface(306), nullptr);
    EXPECT_EQ(service->QueryInterface(1), nullptr);
    EXPECT_EQ(service->AddRef(), 0);
    EXPECT_EQ(service->Release(), 0);
}

// A construction that fails anywhere passes the exception on and leaves nothing behind.
TEST(Rubydata, AFailedConstructionReleasesEverything)
{
    const std::size_t before = host::testing::LiveBlocks();
    for (const std::size_t allocation : {1u, 2u, 3u}) {
        SCOPED_TRACE(allocation);
        host::testing::FailAllocationAt(allocation);
        EXPECT_THROW(CreateRubydata(nullptr), std::bad_alloc);
        EXPECT_EQ(host::testing::LiveBlocks(), before);
    }
    host::testing::FailAllocationAt(0);
    // string copies: a cell's construction and its append alternate, two copies a cell
    for (const std::size_t copy : {1u, 2u, 3u, 1200u, 8399u, 16800u}) {
        SCOPED_TRACE(copy);
        host::testing::FailStringCopyAt(copy);
        EXPECT_THROW(CreateRubydata(nullptr), std::bad_alloc);
        EXPECT_EQ(host::testing::LiveBlocks(), before);
    }
    host::testing::FailStringCopyAt(0);
}

}  // namespace
