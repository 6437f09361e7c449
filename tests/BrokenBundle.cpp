// Bundles that break what rubyhost relies on, one fault each, chosen when the bundle is built:
//   BROKEN_NULL_PLUGIN     GetPlugIn answers null
//   BROKEN_NULL_INSTANCE   the registered create routines answer null
//   BROKEN_FOREIGN_THROW   RegisterImplementations throws an exception of the bundle's own type
#include <initializer_list>

#include "host/ObjectModel.h"
#include "host/Resources.h"

namespace {

struct BundleFault {
    int code;
};

[[maybe_unused]] IPMUnknown* CreateNothing(IPMUnknown*) { return nullptr; }
[[maybe_unused]] void DestroyNothing(IPMUnknown*) {}
[[maybe_unused]] std::size_t SizeOfNothing() { return 0; }

class BrokenPlugIn final : public IPlugIn {
public:
    std::int32_t PlugInQueryA(void*) override { return 1; }
    std::int32_t PlugInQueryB(void*) override { return 1; }
    std::int32_t PlugInQueryC(void*) override { return 0; }
    std::int32_t PlugInQueryD(void*) override { return 1; }
    void PlugInNotify(void*) override {}
    std::uint32_t GetPlugInNumber() override { return 0; }
    void SetPlugInNumber(std::uint32_t) override {}
    void AttachResourceReference(void*) override {}
    IDFile GetPlugInResourceFile() override { return IDFile(); }
    void RegisterImplementations(std::uint32_t value) override
    {
#if defined(BROKEN_FOREIGN_THROW)
        throw BundleFault{static_cast<int>(value)};
#else
        IPMUnknown* session = GetExecutionContextSession();
        if (session == nullptr) return;
        auto* registrar = static_cast<IObjectModelRegistrar*>(session->QueryInterface(kObjectModelRegistrarIID));
        if (registrar == nullptr) return;
        for (const ImplementationID id : {0x1E5D00u, 0x1E5D01u})
            registrar->AddImplementation(value, id, CreateNothing, DestroyNothing, SizeOfNothing,
                                         nullptr, nullptr, nullptr);
        registrar->Release();
#endif
    }
};

BrokenPlugIn gPlugIn;

}  // namespace

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn()
{
#if defined(BROKEN_NULL_PLUGIN)
    return nullptr;
#else
    return &gPlugIn;
#endif
}
