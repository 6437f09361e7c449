#include "service/Rubydata.h"

#include "host/Allocator.h"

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
    table->Reserve(kTableCells);
}

void Rubydata::ReleaseTable() noexcept
{
    delete table;
    table = nullptr;
}

WideString Rubydata::Cell(std::uint32_t codePoint, std::uint32_t column) const
{
    // Unsigned 32-bit position: a code point below U+4E00 wraps to a huge index, and every
    // index past the cells stored answers an empty string instead of reading outside them.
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
