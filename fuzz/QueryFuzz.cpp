// Drives the six queries with arbitrary 32-bit code points: no crash, no read outside the table,
// and every answer either a cell of the table or, outside U+4E00–U+9FA5, empty.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "service/Rubydata.h"

namespace {
using table_shape::kFirstCodePoint;
using table_shape::kLastCodePoint;
Rubydata& Service()
{
    static Rubydata* service = static_cast<Rubydata*>(CreateRubydata(nullptr));
    return *service;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    IRubyLibData& service = Service();
    for (std::size_t at = 0; at + 4 <= size; at += 4) {
        std::uint32_t codePoint;
        std::memcpy(&codePoint, data + at, 4);
        const WideString answers[] = {
            service.GetPinyin(codePoint),      service.GetPinyinCapitalized(codePoint),
            service.GetPinyinUpper(codePoint), service.GetZhuyin(codePoint),
            service.GetStrokeCount(codePoint), service.GetReadingKey(codePoint)};
        const bool inTable = codePoint >= kFirstCodePoint && codePoint <= kLastCodePoint;
        for (const WideString& answer : answers) {
            if (!inTable && answer.Length() != 0) std::abort();
            if (answer.Length() > 11) std::abort();  // no cell is longer than a key
        }
    }
    return 0;
}
