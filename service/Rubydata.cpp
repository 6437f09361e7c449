#include "service/Rubydata.h"

#include "host/Allocator.h"

namespace {
using table_shape::kCellsPerRow;
using table_shape::kFirstCodePoint;
using table_shape::kLastCodePoint;
using enum table_shape::Column;
}  // namespace

Rubydata::Rubydata(IPMUnknown* outerObject) : CPMUnknown<IRubyLibData>(outerObject)
{
    try {
        CreateReadingTable();
        FillAllReadings(*this);
    } catch (...) {
        ReleaseTable();
        throw;
    }
}

Rubydata::~Rubydata() { ReleaseTable(); }

void* Rubydata::operator new(std::size_t size) { return D2Oraziv::RTLCompatibleNewDelegate(size); }

void Rubydata::operator delete(void* block) noexcept
{
    D2Oraziv::RTLCompatibleDeleteDelegate(block);
}

void Rubydata::CreateReadingTable()
{
    if (table != nullptr) return;
    table = new ReadingTable();
    table->Reserve(table_shape::kCellCount);
}

void Rubydata::ReleaseTable() noexcept
{
    delete table;
    table = nullptr;
}

WideString Rubydata::Cell(std::uint32_t codePoint, std::uint32_t column) const
{
    // The range check is what keeps a code point outside U+4E00–U+9FA5 from answering a cell:
    // the position is unsigned 32-bit arithmetic, and it can wrap back into the table (0xAAAAF8AB
    // wraps to position 2, a cell of the U+4E00 row). The position check keeps a table that is
    // not filled yet, or a row not loaded, from being read past its last stored cell.
    const std::uint32_t position = (codePoint - kFirstCodePoint) * kCellsPerRow + column;
    if (codePoint < kFirstCodePoint || codePoint > kLastCodePoint || table == nullptr ||
        position >= table->itemCount)
        return WideString();
    return table->items[position];
}

WideString Rubydata::GetReadingKey(const std::uint32_t& codePoint)
{
    return Cell(codePoint, kReadingKey);
}
WideString Rubydata::GetPinyin(const std::uint32_t& codePoint) { return Cell(codePoint, kPinyin); }
WideString Rubydata::GetPinyinCapitalized(const std::uint32_t& codePoint)
{
    return Cell(codePoint, kPinyinCapitalized);
}
WideString Rubydata::GetPinyinUpper(const std::uint32_t& codePoint)
{
    return Cell(codePoint, kPinyinUpper);
}
WideString Rubydata::GetZhuyin(const std::uint32_t& codePoint) { return Cell(codePoint, kZhuyin); }
WideString Rubydata::GetStrokeCount(const std::uint32_t& codePoint)
{
    return Cell(codePoint, kStrokeCount);
}

IPMUnknown* CreateRubydata(IPMUnknown* outer) { return new Rubydata(outer); }

void DestroyRubydata(IPMUnknown* instance)
{
    delete static_cast<Rubydata*>(instance);
}

std::size_t SizeOfRubydata() { return sizeof(Rubydata); }

void RubydataAuxProc(void*) {}
