/*
 * The plug-in object gives fixed answers to the host's four queries and stores a number. It owns
 * the IDFile that the file-wide ResourceFileInfo record points to, and MResourceAccess reads
 * through that same record. RegisterImplementations hands over every auxiliary entry before any
 * implementation record.
 */
#include "plugin/PlugIn.h"

#include "host/Allocator.h"
#include "plugin/ImplementationRecord.h"

MBaseResourceAccess::ResourceFileInfo ResourceFileInfo = {1, 0, -1, 0, nullptr, nullptr};

// Deletes whatever file the record holds at the time; if it holds none, deleting the null pointer
// does nothing.
PlugIn::~PlugIn() { delete ResourceFileInfo.plugInFile; }

void PlugIn::operator delete(void* block) noexcept
{
    D2Oraziv::RTLCompatibleDeleteDelegate(block);
}

std::int32_t PlugIn::PlugInQueryA(void*) { return 1; }
std::int32_t PlugIn::PlugInQueryB(void*) { return 1; }
std::int32_t PlugIn::PlugInQueryC(void*) { return 0; }
std::int32_t PlugIn::PlugInQueryD(void*) { return 1; }
void PlugIn::PlugInNotify(void*) {}

std::uint32_t PlugIn::GetPlugInNumber() { return plugInNumber; }
void PlugIn::SetPlugInNumber(std::uint32_t number) { plugInNumber = number; }

void PlugIn::AttachResourceReference(void* reference)
{
    // Made before the record is touched, so a throwing allocation leaves the record and its file
    // as they were.
    IDFile* file = new IDFile();  // the file allocator's room is given back if this throws
    // A later call replaces the file; the one it replaces is no longer the host's to use.
    IDFile* replaced = ResourceFileInfo.plugInFile;
    ResourceFileInfo.plugInFile = file;
    delete replaced;
    // A null reference leaves the record's reference fields unchanged.
    if (reference != nullptr) RecordResourceReference(reference);
}

void RecordResourceReference(void* reference)
{
    ResourceFileInfo.secondaryFlag = 0;
    ResourceFileInfo.resourceIndex = -1;
    ResourceFileInfo.resourceReference = reference;
    ResourceFileInfo.referencePresent = 1;
    ResourceFileInfo.referenceAbsent = 0;
}

IDFile PlugIn::GetPlugInResourceFile()
{
    MResourceAccess access;
    return access.GetResourceFile();
}

void PlugIn::RegisterImplementations(std::uint32_t registrationValue)
{
    RegisterAuxiliaryEntries(registrationValue);
    RegisterImplementationRecords(registrationValue);
}

// Qualified because inside this class the name ResourceFileInfo finds the inherited nested type,
// not the global record.
MResourceAccess::MResourceAccess() : MBaseResourceAccess(&::ResourceFileInfo) {}
MResourceAccess::~MResourceAccess() = default;

void* MResourceAccess::operator new(std::size_t size)
{
    return D2Oraziv::RTLCompatibleNewDelegate(size);
}

void MResourceAccess::operator delete(void* block) noexcept
{
    D2Oraziv::RTLCompatibleDeleteDelegate(block);
}
