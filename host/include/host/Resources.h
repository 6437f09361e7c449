// The host's access to a plug-in's resource file.
#pragma once
#include <cstddef>
#include <cstdint>

namespace host::afl {
// Base of host file objects: they live in blocks of the file allocator.
class AFile {
public:
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
};
}  // namespace host::afl

class IDFile : public host::afl::AFile {
public:
    IDFile();
    IDFile(const IDFile& other);
    IDFile& operator=(const IDFile&) = delete;
    virtual ~IDFile();

    // Which file this names: each default-constructed file gets a new number, a copy keeps it.
    std::uint64_t Serial() const noexcept { return serial_; }

private:
    std::uint64_t serial_;
};

class MBaseResourceAccess {
public:
    struct ResourceFileInfo {
        std::uint16_t referenceAbsent;
        std::uint16_t secondaryFlag;
        std::int32_t resourceIndex;
        std::uint16_t referencePresent;
        IDFile* plugInFile;
        void* resourceReference;
    };

    explicit MBaseResourceAccess(ResourceFileInfo* info);
    virtual ~MBaseResourceAccess();
    // The plug-in's resource file as the host finds it through the record.
    virtual const IDFile& GetResourceFile();

protected:
    ResourceFileInfo* info_;
};

// The host's plug-in interface.
class IPlugIn {
public:
    virtual std::int32_t PlugInQueryA(void* hostData) = 0;
    virtual std::int32_t PlugInQueryB(void* hostData) = 0;
    virtual std::int32_t PlugInQueryC(void* hostData) = 0;
    virtual std::int32_t PlugInQueryD(void* hostData) = 0;
    virtual void PlugInNotify(void* hostData) = 0;
    virtual std::uint32_t GetPlugInNumber() = 0;
    virtual void SetPlugInNumber(std::uint32_t number) = 0;
    virtual void AttachResourceReference(void* reference) = 0;
    virtual IDFile GetPlugInResourceFile() = 0;
    virtual void RegisterImplementations(std::uint32_t registrationValue) = 0;
    virtual ~IPlugIn() = default;
};

// The one entry point of a plug-in library.
using GetPlugInProc = IPlugIn* (*)();
