// The reading interface: six queries by code point, each answering one column of its row.
#pragma once
#include <cstdint>

#include "host/PMUnknown.h"
#include "host/WideString.h"

class IRubyLibData : public IPMUnknown {
public:
    virtual WideString GetReadingKey(const std::uint32_t& codePoint) = 0;
    virtual WideString GetPinyin(const std::uint32_t& codePoint) = 0;
    virtual WideString GetPinyinCapitalized(const std::uint32_t& codePoint) = 0;
    virtual WideString GetPinyinUpper(const std::uint32_t& codePoint) = 0;
    virtual WideString GetZhuyin(const std::uint32_t& codePoint) = 0;
    virtual WideString GetStrokeCount(const std::uint32_t& codePoint) = 0;

protected:
    ~IRubyLibData() = default;
};
