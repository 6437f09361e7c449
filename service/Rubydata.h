// The reading service: builds its own table of every reading row when it is created and
// answers the six queries from it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/PMUnknown.h"
#include "service/IRubyLibData.h"
#include "service/ReadingTable.h"
#include "table/TableShape.h"

// Implementation ID of the reading service.
constexpr ImplementationID kRubydataImplementationID = 0x1E5D00;

class Rubydata final : public CPMUnknown<IRubyLibData> {
public:
    // Builds the whole table; if anything throws, what was built is released and the
    // exception passes on.
    explicit Rubydata(IPMUnknown* outerObject);
    ~Rubydata();
    Rubydata(const Rubydata&) = delete;
    Rubydata& operator=(const Rubydata&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // Gives this service an empty table reserved for every cell, unless it has one.
    void CreateReadingTable();

    WideString GetReadingKey(const std::uint32_t& codePoint) override;
    WideString GetPinyin(const std::uint32_t& codePoint) override;
    WideString GetPinyinCapitalized(const std::uint32_t& codePoint) override;
    WideString GetPinyinUpper(const std::uint32_t& codePoint) override;
    WideString GetZhuyin(const std::uint32_t& codePoint) override;
    WideString GetStrokeCount(const std::uint32_t& codePoint) override;

    ReadingTable* table = nullptr;

private:
    // A copy of one cell; an empty string for a code point outside U+4E00–U+9FA5 or a row
    // not loaded.
    WideString Cell(std::uint32_t codePoint, std::uint32_t column) const;
    void ReleaseTable() noexcept;
};

// The routines of the reading service's implementation record.
IPMUnknown* CreateRubydata(IPMUnknown* outer);
void DestroyRubydata(IPMUnknown* instance);
std::size_t SizeOfRubydata();
void RubydataAuxProc(void* hostData);

// Appends the rows of every filler routine built into the library, in code point order.
void FillAllReadings(Rubydata& data);
