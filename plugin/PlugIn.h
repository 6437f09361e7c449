// The plug-in object the host drives the library through, and the plug-in's resource access.
#pragma once
#include <cstddef>
#include <cstdint>

#include "host/Resources.h"

class PlugIn final : public IPlugIn {
public:
    PlugIn() noexcept = default;
    ~PlugIn() override;
    PlugIn(const PlugIn&) = delete;
    PlugIn& operator=(const PlugIn&) = delete;

    static void operator delete(void* block) noexcept;

    std::int32_t PlugInQueryA(void* hostData) override;
    std::int32_t PlugInQueryB(void* hostData) override;
    std::int32_t PlugInQueryC(void* hostData) override;
    std::int32_t PlugInQueryD(void* hostData) override;
    void PlugInNotify(void* hostData) override;
    std::uint32_t GetPlugInNumber() override;
    void SetPlugInNumber(std::uint32_t number) override;
    // Makes the plug-in's file and, given a reference, records it.
    void AttachResourceReference(void* reference) override;
    // A copy of the resource file the host finds through the plug-in's record.
    IDFile GetPlugInResourceFile() override;
    void RegisterImplementations(std::uint32_t registrationValue) override;

private:
    std::uint32_t plugInNumber = 0;
};

// Resource access bound to the plug-in's own resource-file record.
class MResourceAccess final : public MBaseResourceAccess {
public:
    MResourceAccess();
    ~MResourceAccess() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
};

// The plug-in's resource-file record, handed to the host.
extern MBaseResourceAccess::ResourceFileInfo ResourceFileInfo;

// Writes a non-null reference into the record.
void RecordResourceReference(void* reference);

extern "C" IPlugIn* GetPlugIn();
