#include "host/WideString.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>

#include "FaultCounter.h"
#include "host/Allocator.h"
#include "host/Testing.h"

namespace {
// initial-exec: the host library is loaded with the program, and counting must stay cheap.
thread_local host::detail::FaultCounter gCopies __attribute__((tls_model("initial-exec")));

constexpr int kWholeText = 0x7FFFFFFF;

void AppendUTF8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide literals are UTF-32");

WideString::WideString() noexcept = default;

WideString::WideString(const wchar_t* text, int length)
{
    std::size_t count = 0;
    if (text != nullptr) {
        const std::size_t limit =
            (length < 0 || length == kWholeText) ? SIZE_MAX : static_cast<std::size_t>(length);
        while (count < limit && text[count] != L'\0') ++count;
    }
    Assign(reinterpret_cast<const char32_t*>(text), count);
}

WideString::WideString(const char* text, int length)
{
    std::size_t count = 0;
    if (text != nullptr) {
        const std::size_t limit = length < 0 ? SIZE_MAX : static_cast<std::size_t>(length);
        while (count < limit && text[count] != '\0') ++count;
    }
    AssignBytes(text, count);
}

WideString::WideString(const WideString& other) { Assign(other.Data(), other.length_); }

WideString& WideString::operator=(const WideString& other)
{
    if (this != &other) {
        WideString copy(other);
        Free();
        length_ = copy.length_;
        std::memcpy(chars_, copy.chars_, sizeof chars_);
        copy.length_ = 0;  // the block, if any, now belongs to this string
    }
    return *this;
}

WideString::~WideString() { Free(); }

char32_t* WideString::Heap() const noexcept
{
    char32_t* block;
    std::memcpy(&block, chars_, sizeof block);
    return block;
}

const char32_t* WideString::Data() const noexcept
{
    return length_ < kInlineCapacity ? chars_ : Heap();
}

void WideString::Free() noexcept
{
    if (length_ >= kInlineCapacity) D2Oraziv::RTLCompatibleDeleteDelegate(Heap());
    length_ = 0;
}

char32_t* WideString::Prepare(std::size_t count)
{
    if (gCopies.Next()) throw std::bad_alloc();
    if (count > UINT32_MAX - 1) throw std::length_error("WideString too long");
    char32_t* target = chars_;
    if (count >= kInlineCapacity) {
        target = static_cast<char32_t*>(
            D2Oraziv::RTLCompatibleNewDelegate((count + 1) * sizeof(char32_t)));
        std::memcpy(chars_, &target, sizeof target);
    }
    target[count] = U'\0';
    length_ = static_cast<std::uint32_t>(count);
    return target;
}

void WideString::Assign(const char32_t* chars, std::size_t count)
{
    char32_t* target = Prepare(count);
    if (count != 0) std::memcpy(target, chars, count * sizeof(char32_t));
}

void WideString::AssignBytes(const char* bytes, std::size_t count)
{
    char32_t* target = Prepare(count);
    for (std::size_t i = 0; i < count; ++i)
        target[i] = static_cast<char32_t>(static_cast<unsigned char>(bytes[i]));
}

std::string WideString::ToUTF8() const
{
    std::string out;
    const char32_t* chars = Data();
    for (std::size_t i = 0; i < length_; ++i) AppendUTF8(out, chars[i]);
    return out;
}

bool operator==(const WideString& a, const WideString& b) noexcept
{
    return a.length_ == b.length_ &&
           std::memcmp(a.Data(), b.Data(), a.length_ * sizeof(char32_t)) == 0;
}

namespace host::testing {
std::size_t StringCopies() { return gCopies.Count(); }
void FailStringCopyAt(std::size_t nth) { gCopies.FailAt(nth); }
}  // namespace host::testing
