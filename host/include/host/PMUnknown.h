// The host's object model: the base interface and the outer-object forwarding template.
#pragma once
#include <cstdint>

using PMIID = std::uint32_t;  // interface ID
using ImplementationID = std::uint32_t;

// Interface ID whose request answers the outer object itself.
constexpr PMIID kOuterObjectIID = 306;

class IPMUnknown {
public:
    virtual IPMUnknown* QueryInterface(PMIID iid) = 0;
    virtual std::int32_t AddRef() = 0;
    virtual std::int32_t Release() = 0;

protected:
    ~IPMUnknown() = default;
};

// Holds the outer object an implementation was created for and passes interface requests and
// reference counts to it. No reference is taken on the outer object; it may be null.
template <class Interface>
class CPMUnknown : public Interface {
public:
    explicit CPMUnknown(IPMUnknown* outerObject) noexcept : outer(outerObject) {}

    IPMUnknown* QueryInterface(PMIID iid) override
    {
        if (outer == nullptr) return nullptr;
        if (iid == kOuterObjectIID) {
            outer->AddRef();
            return outer;
        }
        return outer->QueryInterface(iid);
    }
    std::int32_t AddRef() override { return outer != nullptr ? outer->AddRef() : 0; }
    std::int32_t Release() override { return outer != nullptr ? outer->Release() : 0; }

protected:
    ~CPMUnknown() = default;
    IPMUnknown* const outer;
};
