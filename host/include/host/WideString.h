// The host's wide string. Texts of up to 14 characters of the Basic Multilingual Plane live
// inside the object (32 bytes); longer texts, or texts with other characters, take a block of
// UTF-32 from the host allocator.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class WideString {
public:
    static constexpr std::size_t kInlineCapacity = 14;

    WideString() noexcept;
    // Wide (UTF-32) text: at most `length` characters, stopping at the first NUL;
    // 0x7FFFFFFF (or any negative length) takes the text up to its NUL.
    WideString(const wchar_t* text, int length);
    // 8-bit text, one character per byte: -1 takes the text up to its NUL, otherwise at most
    // `length` bytes, stopping at the first NUL.
    WideString(const char* text, int length);
    WideString(const WideString& other);
    WideString& operator=(const WideString& other);
    ~WideString();

    std::size_t Length() const noexcept { return length_ & kLengthMask; }
    char32_t At(std::size_t index) const noexcept
    {
        return OnHeap() ? Heap()[index] : static_cast<char32_t>(units_[index]);
    }

    std::u32string ToUTF32() const;
    // UTF-8 form, for programs that print or compare strings.
    std::string ToUTF8() const;

    friend bool operator==(const WideString& a, const WideString& b) noexcept;

private:
    static constexpr std::uint32_t kOnHeap = 0x80000000u;
    static constexpr std::uint32_t kLengthMask = 0x7FFFFFFFu;

    bool OnHeap() const noexcept { return (length_ & kOnHeap) != 0; }
    const char32_t* Heap() const noexcept;
    // Counts one copy of characters into a string; throws when the copy switch says so.
    static void CountCopy();
    // Takes a block for `count` characters and records it with the length.
    char32_t* TakeBlock(std::size_t count);
    void Free() noexcept;

    std::uint32_t length_ = 0;  // characters, and kOnHeap when they are in a block
    // The characters when inside; the block's address otherwise.
    char16_t units_[kInlineCapacity] = {};
};
