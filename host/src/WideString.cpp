/*
 * Implements a 32-byte string that keeps up to kInlineCapacity UTF-16 units inline, or else a heap
 * block of UTF-32 units. The block's address is stored in the inline bytes and flagged by kOnHeap
 * in length_. The blocks come from the allocator delegates, so LiveBlocks counts them. Each
 * construction from text and each copy counts one event on a per-thread fault counter, so a test
 * can make the nth throw bad_alloc. Per-thread counters also track live strings and constructions
 * from literals.
 */
#include "host/WideString.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "FaultCounter.h"
#include "host/Allocator.h"
#include "host/Testing.h"
#include "host/Text.h"

namespace {
// initial-exec: the host library is loaded with the program, and counting must stay cheap.
thread_local host::detail::FaultCounter gCopies __attribute__((tls_model("initial-exec")));

thread_local std::size_t gWideLiterals __attribute__((tls_model("initial-exec"))) = 0;
thread_local std::size_t gNarrowLiterals __attribute__((tls_model("initial-exec"))) = 0;
// Per-thread like gCopies, so a string made on one thread and destroyed on another moves each
// thread's live count.
thread_local std::ptrdiff_t gLiveStrings __attribute__((tls_model("initial-exec"))) = 0;
thread_local std::vector<host::testing::LiteralLength>* gLengthLog
    __attribute__((tls_model("initial-exec"))) = nullptr;

void RecordLength(bool wide, int length)
{
    if (gLengthLog != nullptr) gLengthLog->push_back({wide, length});
}

// In the wide constructor, a length of kWholeText, like any negative length, means read up to the
// terminating zero.
constexpr int kWholeText = 0x7FFFFFFF;
}  // namespace

static_assert(sizeof(wchar_t) == sizeof(char32_t), "wide literals are UTF-32");
static_assert(sizeof(WideString) == 32, "a cell is 32 bytes");

WideString::WideString() noexcept { ++gLiveStrings; }

WideString::WideString(const wchar_t* text, int length)
{
    RecordLength(true, length);
    std::size_t count = 0;
    bool basicPlane = true;
    if (text != nullptr) {
        // L"abcd" with length 3 stops at 3 units; with length -1 it stops at the zero, giving 4.
        const std::size_t limit =
            (length < 0 || length == kWholeText) ? SIZE_MAX : static_cast<std::size_t>(length);
        for (; count < limit && text[count] != L'\0'; ++count)
            basicPlane = basicPlane && static_cast<char32_t>(text[count]) < 0x10000;
    }
    // Counted after the scan but before any block is taken, so a failing count leaves nothing to
    // free; the live count rises only once the string is whole.
    CountCopy();
    ++gWideLiterals;
    // Inline units are char16_t, so one code point past U+FFFF sends the whole text to the heap.
    if (basicPlane && count <= kInlineCapacity) {
        length_ = static_cast<std::uint32_t>(count);
        for (std::size_t i = 0; i < count; ++i) units_[i] = static_cast<char16_t>(text[i]);
        ++gLiveStrings;
        return;
    }
    char32_t* block = TakeBlock(count);
    for (std::size_t i = 0; i < count; ++i) block[i] = static_cast<char32_t>(text[i]);
    ++gLiveStrings;
}

WideString::WideString(const char* text, int length)
{
    RecordLength(false, length);
    std::size_t count = 0;
    if (text != nullptr) {
        const std::size_t limit = length < 0 ? SIZE_MAX : static_cast<std::size_t>(length);
        while (count < limit && text[count] != '\0') ++count;
    }
    CountCopy();
    ++gNarrowLiterals;
    // Each narrow byte becomes one unit from 0 to 255, with no UTF-8 decoding, so only the length
    // decides where it is stored.
    if (count <= kInlineCapacity) {
        length_ = static_cast<std::uint32_t>(count);
        for (std::size_t i = 0; i < count; ++i) units_[i] = static_cast<unsigned char>(text[i]);
        ++gLiveStrings;
        return;
    }
    char32_t* block = TakeBlock(count);
    for (std::size_t i = 0; i < count; ++i) block[i] = static_cast<unsigned char>(text[i]);
    ++gLiveStrings;
}

WideString::WideString(const WideString& other)
{
    CountCopy();
    // An inline string is copied byte for byte, while a heap one gets its own block, so no two
    // strings share one.
    if (!other.OnHeap()) {
        std::memcpy(static_cast<void*>(this), &other, sizeof *this);
        ++gLiveStrings;
        return;
    }
    char32_t* block = TakeBlock(other.Length());
    std::memcpy(block, other.Heap(), other.Length() * sizeof(char32_t));
    ++gLiveStrings;
}

WideString& WideString::operator=(const WideString& other)
{
    if (this != &other) {
        // The copy is made before this string's block is freed, so a copy that throws leaves this
        // string as it was.
        WideString copy(other);
        Free();
        std::memcpy(static_cast<void*>(this), &copy, sizeof *this);
        copy.length_ = 0;  // the block, if any, now belongs to this string
    }
    return *this;
}

WideString::~WideString()
{
    Free();
    --gLiveStrings;
}

const char32_t* WideString::Heap() const noexcept
{
    const char32_t* block;
    // memcpy reads the pointer out of the char16_t array without an aliasing cast.
    std::memcpy(&block, units_, sizeof block);
    return block;
}

void WideString::CountCopy()
{
    if (gCopies.Next()) throw std::bad_alloc();
}

char32_t* WideString::TakeBlock(std::size_t count)
{
    // The count shares length_ with the kOnHeap flag, so a count above kLengthMask cannot be
    // stored.
    if (count > kLengthMask) throw std::length_error("WideString too long");
    auto* block = static_cast<char32_t*>(
        D2Oraziv::RTLCompatibleNewDelegate(count == 0 ? 1 : count * sizeof(char32_t)));
    std::memcpy(units_, &block, sizeof block);
    length_ = static_cast<std::uint32_t>(count) | kOnHeap;
    return block;
}

void WideString::Free() noexcept
{
    if (OnHeap()) D2Oraziv::RTLCompatibleDeleteDelegate(const_cast<char32_t*>(Heap()));
    // Zeroing length_ leaves an empty inline string, so a second Free or the destructor frees
    // nothing more.
    length_ = 0;
}

std::u32string WideString::ToUTF32() const
{
    std::u32string out;
    out.reserve(Length());
    for (std::size_t i = 0; i < Length(); ++i) out += At(i);
    return out;
}

std::string WideString::ToUTF8() const
{
    std::string out;
    // Each unit from At is encoded as one code point.
    for (std::size_t i = 0; i < Length(); ++i) host::text::AppendUTF8(out, At(i));
    return out;
}

bool operator==(const WideString& a, const WideString& b) noexcept
{
    // Compares unit values through At, so an inline string and a heap string of the same text are
    // equal.
    if (a.Length() != b.Length()) return false;
    for (std::size_t i = 0; i < a.Length(); ++i)
        if (a.At(i) != b.At(i)) return false;
    return true;
}

namespace host::testing {
std::size_t StringCopies() { return gCopies.Count(); }
void FailStringCopyAt(std::size_t nth) { gCopies.FailAt(nth); }
std::size_t WideLiteralStrings() { return gWideLiterals; }
std::size_t NarrowLiteralStrings() { return gNarrowLiterals; }
std::ptrdiff_t LiveStrings() { return gLiveStrings; }
// A null log stops the recording; the caller owns the vector and must keep it alive while it is
// set.
void RecordLiteralLengths(std::vector<LiteralLength>* log) { gLengthLog = log; }
}  // namespace host::testing
