// The host's wide string: UTF-32 characters, short texts kept inline.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class WideString {
public:
    // Texts shorter than this live inside the object; longer ones take a block from the host
    // allocator.
    static constexpr std::size_t kInlineCapacity = 15;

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

    std::size_t Length() const noexcept { return length_; }
    char32_t At(std::size_t index) const noexcept { return Data()[index]; }
    const char32_t* Data() const noexcept;

    // UTF-8 form, for programs that print or compare strings.
    std::string ToUTF8() const;

    friend bool operator==(const WideString& a, const WideString& b) noexcept;

private:
    // Counts the copy, sets the length and gives room for count characters and a NUL.
    char32_t* Prepare(std::size_t count);
    void Assign(const char32_t* chars, std::size_t count);
    void AssignBytes(const char* bytes, std::size_t count);
    char32_t* Heap() const noexcept;
    void Free() noexcept;

    std::uint32_t length_ = 0;
    // Inline characters plus a NUL; a long text stores its block pointer at the front.
    char32_t chars_[kInlineCapacity] = {};
};
