/*
 * Tests the reading service made by CreateRubydata. They check its six column queries against the
 * data-file rows, how its table is reserved and filled, the empty answers outside that table, and
 * how it forwards interface requests to an outer object. They also check how it behaves when an
 * allocation or string copy fails during construction, during a query, or inside one filler
 * routine run on its own. Each service sits in a unique_ptr whose deleter calls DestroyRubydata.
 * The host::testing counters (Allocations, LiveBlocks, LiveStrings) are read before and after a
 * step so only that step's effect is compared. The FailAllocationAt and FailStringCopyAt
 * injections are always switched off again with 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "FakeOuter.h"
#include "data/Figures.h"
#include "host/Testing.h"
#include "service/Rubydata.h"

namespace {
using rubytest::DataFileRow;
using rubytest::RowCells;
using table_shape::kFirstCodePoint;
using table_shape::kCellsPerRow;
using table_shape::kStrokeCount;

// Routing unique_ptr destruction through DestroyRubydata releases the service and its table even
// when a failed ASSERT ends a test early.
struct ServiceDeleter {
    void operator()(Rubydata* service) const { DestroyRubydata(service); }
};
using Service = std::unique_ptr<Rubydata, ServiceDeleter>;

// CreateRubydata answers a base pointer, so the cast reaches Rubydata members such as table; with
// the default null outer, requests answer nullptr and counts answer 0.
Service Create(IPMUnknown* outer = nullptr)
{
    return Service(static_cast<Rubydata*>(CreateRubydata(outer)));
}

// Each query is compared, in UTF-8, with the matching column of the data-file row for U+4E00.
TEST(Rubydata, TheSixQueriesAnswerTheColumnsOfTheRow)
{
    const Service service = Create();
    const std::uint32_t first = 0x4E00;
    const RowCells& row = DataFileRow(first);
    // Stops the test if the fixture row is empty, since a service answering empty strings would
    // then match every column.
    ASSERT_FALSE(row.pinyin.empty()) << "the data files hold U+4E00";
    EXPECT_EQ(service->GetPinyin(first).ToUTF8(), row.pinyin);
    EXPECT_EQ(service->GetPinyinCapitalized(first).ToUTF8(), row.capitalized);
    EXPECT_EQ(service->GetPinyinUpper(first).ToUTF8(), row.upper);
    EXPECT_EQ(service->GetZhuyin(first).ToUTF8(), row.zhuyin);
    EXPECT_EQ(service->GetStrokeCount(first).ToUTF8(), row.strokes);
    EXPECT_EQ(service->GetReadingKey(first).ToUTF8(), row.key);
}

TEST(Rubydata, TheTableIsReservedOnceForEveryCell)
{
    // Taking the difference of the counter isolates the allocations made by Create alone.
    const std::size_t allocations = host::testing::Allocations();
    const Service service = Create();
    // the object, the table and its one storage block: nothing per cell, no growth
    EXPECT_EQ(host::testing::Allocations() - allocations, 3u);
    // Capacity equal to kCellCount shows the full size was reserved up front; itemCount equal to
    // it shows every reserved cell was appended.
    EXPECT_EQ(service->table->capacity, table_shape::kCellCount);
    EXPECT_EQ(service->table->itemCount, table_shape::kCellCount) << "filled to its reservation";
}

TEST(Rubydata, QueriesOutsideTheTableAnswerEmpty)
{
    // The values lie below and above the table and at the 32-bit extremes, so the range must be
    // checked on the code point before any cell position is computed.
    const Service service = Create();
    // 0xAAAAF8AB is a code point whose cell position wraps back into the table, to position 2.
    for (const std::uint32_t c : {0u, 0x41u, 0x4DFFu, 0x9FA6u, 0x10FFFFu, 0xAAAAF8ABu, 0xFFFFFFFFu}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(service->GetPinyin(c).Length(), 0u);
        EXPECT_EQ(service->GetReadingKey(c).Length(), 0u);
    }
}

// Overwriting the returned string must leave the table cell unchanged, so each query hands back a
// separate string rather than a view into the table.
TEST(Rubydata, AnAnswerIsTheCallersOwnCopy)
{
    const Service service = Create();
    const std::uint32_t c = 0x4E00;
    WideString answer = service->GetPinyin(c);
    answer = WideString("changed", -1);
    EXPECT_EQ(service->GetPinyin(c).ToUTF8(), DataFileRow(c).pinyin);
}

// Two services made for different outer objects must own different storage blocks.
TEST(Rubydata, InstancesShareNothing)
{
    FakeOuter firstOuter, secondOuter;
    Service first = Create(&firstOuter);
    const Service second = Create(&secondOuter);
    EXPECT_NE(first->table->items, second->table->items);
    // Destroying the first must free only its own table, so the second still answers the cells of
    // U+5377.
    first.reset();
    const std::uint32_t c = 0x5377;
    EXPECT_EQ(second->GetPinyin(c).ToUTF8(), DataFileRow(c).pinyin);
    EXPECT_EQ(second->GetReadingKey(c).ToUTF8(), DataFileRow(c).key);
}

TEST(Rubydata, DestroyingReleasesEverythingAndNullIsNothing)
{
    // LiveBlocks counts blocks still held, so returning to the starting figure means
    // create-then-destroy frees every block it made.
    const std::size_t before = host::testing::LiveBlocks();
    DestroyRubydata(CreateRubydata(nullptr));
    EXPECT_EQ(host::testing::LiveBlocks(), before);
    // A null argument must free nothing and must not fail.
    DestroyRubydata(nullptr);
    EXPECT_EQ(host::testing::LiveBlocks(), before);
}

// Calling CreateReadingTable on a service that already has its table keeps the same table and
// count and makes no allocation.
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

TEST(Rubydata, SizeIsTheClassLayout)
{
    EXPECT_EQ(SizeOfRubydata(), 3 * sizeof(void*)) << "its table of functions, outer object and table";
}

// Interface 306 is answered with the outer object itself without a forwarded query, raising its
// reference count to 101. Other ids go to the outer's QueryInterface, and an id it lacks, 78,
// answers nullptr. AddRef and Release answer the outer's count, 102 then 101.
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

// With no outer object, every request answers nullptr and both counts answer 0.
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
    // Allocations 1 to 3 are the object, the table and its storage block, so each failure point in
    // construction is tried once.
    for (const std::size_t allocation : {1u, 2u, 3u}) {
        SCOPED_TRACE(allocation);
        host::testing::FailAllocationAt(allocation);
        EXPECT_THROW(CreateRubydata(nullptr), std::bad_alloc);
        EXPECT_EQ(host::testing::LiveBlocks(), before);
    }
    // Passing 0 switches allocation failure off before string copies are failed.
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

// The filler routines hand the host's string constructors the length that takes the whole
// literal: 0x7FFFFFFF for the four wide cells of a row, -1 for its two 8-bit cells.
TEST(Rubydata, EveryCellIsBuiltWithTheWholeLiteralLength)
{
    // The vector is reserved before recording starts, so it does not grow while the cells are
    // being built.
    std::vector<host::testing::LiteralLength> lengths;
    lengths.reserve(table_shape::kCellCount);
    host::testing::RecordLiteralLengths(&lengths);
    const Service service = Create();
    // Passing nullptr stops recording before the vector leaves scope.
    host::testing::RecordLiteralLengths(nullptr);
    ASSERT_EQ(lengths.size(), table_shape::kCellCount);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // A cell's place in its row is i % kCellsPerRow, and places below kStrokeCount are wide.
        // For example, cell 10 is place 4, the stroke count, so it is an 8-bit cell built with -1.
        const bool wide = i % kCellsPerRow < kStrokeCount;
        ASSERT_EQ(lengths[i].wide, wide) << "cell " << i;
        ASSERT_EQ(lengths[i].length, wide ? 0x7FFFFFFF : -1) << "cell " << i;
    }
}

// A query whose copy fails passes the exception on and leaves the table as it was.
TEST(Rubydata, AFailedCopyInAQueryPassesOnAndChangesNothing)
{
    using Query = WideString (IRubyLibData::*)(const std::uint32_t&);
    // Member-function pointers let one loop fail each of the six queries in turn.
    const struct {
        const char* name;
        Query query;
    } queries[] = {{"GetReadingKey", &IRubyLibData::GetReadingKey},
                   {"GetPinyin", &IRubyLibData::GetPinyin},
                   {"GetPinyinCapitalized", &IRubyLibData::GetPinyinCapitalized},
                   {"GetPinyinUpper", &IRubyLibData::GetPinyinUpper},
                   {"GetZhuyin", &IRubyLibData::GetZhuyin},
                   {"GetStrokeCount", &IRubyLibData::GetStrokeCount}};
    const Service service = Create();
    const ReadingTable& table = *service->table;
    const WideString* items = table.items;
    const std::uint32_t c = 0x5462;
    // The index of the first of the six cells of U+5462 is its row number times kCellsPerRow.
    const std::size_t at = (c - kFirstCodePoint) * kCellsPerRow;
    // Reads the six cells straight from the table, so the state before and after each failed query
    // can be compared without going through the queries.
    const auto cells = [&table, at] {
        const WideString* row = table.items + at;
        return RowCells{row[0].ToUTF8(), row[1].ToUTF8(), row[2].ToUTF8(),
                        row[3].ToUTF8(), row[4].ToUTF8(), row[5].ToUTF8()};
    };
    // A non-empty fixture row is needed so that an unchanged-cells check means something.
    ASSERT_FALSE(DataFileRow(c).pinyin.empty());
    EXPECT_EQ(cells(), DataFileRow(c));
    const RowCells before = cells();
    for (const auto& q : queries) {
        SCOPED_TRACE(q.name);
        const std::ptrdiff_t strings = host::testing::LiveStrings();
        // The first string copy in a query is the copy out of the table; failing it must throw and
        // leave the live-string count, storage, count, capacity and cells as they were.
        host::testing::FailStringCopyAt(1);
        // The call goes through the member-function pointer on the raw service.
        EXPECT_THROW((service.get()->*q.query)(c), std::bad_alloc);
        host::testing::FailStringCopyAt(0);
        EXPECT_EQ(host::testing::LiveStrings(), strings);
        EXPECT_EQ(table.items, items);
        EXPECT_EQ(table.itemCount, table_shape::kCellCount);
        EXPECT_EQ(table.capacity, table_shape::kCellCount);
        EXPECT_EQ(cells(), before) << "the six cells of U+5462";
    }
}

}  // namespace

// The first routine of the rows from U+5378, run on its own below.
void FillReadings5378(Rubydata& data);

namespace {

// One filler routine that fails part-way, run on a table that holds every lower row: the
// failing cell's temporary is made or appended (the nth string copy of the routine: two a
// cell, the temporary first), the exception comes out, the cells before it stay and nothing
// after it is appended.
TEST(FillerRoutine, AFailurePartWayKeepsTheCellsBeforeIt)
{
    // A fully built service supplies the expected cells for comparison.
    const Service complete = Create();
    // This counts the cells of every row below U+5378; the cases show it is 8400.
    const std::uint32_t lowerCells = (0x5378 - kFirstCodePoint) * kCellsPerRow;
    const struct {
        const char* what;
        // Counting starts at 0, so cell 15 is place 3, the Zhuyin, of U+537A, two rows past
        // U+5378.
        std::uint32_t cell;  // of the routine, from 0
        bool append;         // false: the temporary's construction fails
        std::uint32_t cellsAfter;
    } cases[] = {
        {"the first cell's temporary", 0, false, 8400},
        {"the first cell's append", 0, true, 8400},
        {"an 8-bit temporary (StrokeCount of U+5378)", 4, false, 8404},
        {"an 8-bit append (ReadingKey of U+5378)", 5, true, 8405},
        {"the temporary of the Zhuyin of U+537A", 15, false, 8415},
        {"the append of the Zhuyin of U+537A", 15, true, 8415},
        {"the last cell's append", 599, true, 8999},
    };
    const std::size_t blocks = host::testing::LiveBlocks();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh service is made for each case, so an earlier failure cannot leak into the next
        // case.
        const Service service = Create();
        {
            // Leave the service a table of the lower rows alone, reserved as in a construction.
            auto* lower = new ReadingTable();
            // Reserving the full count means the routine's appends never reallocate, so the items
            // pointer checked afterwards stays the same.
            lower->Reserve(table_shape::kCellCount);
            for (std::uint32_t i = 0; i < lowerCells; ++i) lower->Append(complete->table->items[i]);
            // After the swap the service owns the lower-row table, and its original table is
            // deleted through lower.
            std::swap(service->table, lower);
            delete lower;
        }
        const WideString* items = service->table->items;
        const std::ptrdiff_t strings = host::testing::LiveStrings();
        // For example, the append of cell 15 is copy 32 and the temporary of cell 4 is copy 9.
        host::testing::FailStringCopyAt(2 * c.cell + (c.append ? 2 : 1));
        EXPECT_THROW(FillReadings5378(*service), std::bad_alloc);
        host::testing::FailStringCopyAt(0);

        const ReadingTable& table = *service->table;
        // In every case the count ends at lowerCells plus the failing cell's index, so a failing
        // append adds nothing either.
        EXPECT_EQ(table.itemCount, c.cellsAfter);
        // The rise in live strings equals the cells appended, so a failed temporary was destroyed.
        EXPECT_EQ(host::testing::LiveStrings() - strings,
                  static_cast<std::ptrdiff_t>(c.cellsAfter - lowerCells))
            << "the cells appended, and no temporary left";
        EXPECT_EQ(table.items, items);
        EXPECT_EQ(table.capacity, table_shape::kCellCount);
        // Each cell the routine appended before the failure must match the complete service's cell
        // at the same index.
        for (std::uint32_t i = lowerCells; i < table.itemCount; ++i)
            ASSERT_TRUE(table.items[i] == complete->table->items[i]) << "cell " << i;
    }
    // Every table and service built by the loop is freed by the end.
    EXPECT_EQ(host::testing::LiveBlocks(), blocks);
}

}  // namespace
