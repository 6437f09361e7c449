/*
 * Gives the host's file and resource-access types counting bodies. Live files, copies, live file
 * blocks and live resource accesses are kept in atomics that the testing functions read, and
 * switches set from tests make construction, copying, allocation or the resource lookup throw. A
 * resource access also records the address and values of the record it was made with, for
 * LastResourceRecord.
 */
#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "host/Resources.h"
#include "host/Testing.h"

namespace {
std::atomic<std::size_t> gLiveFiles{0};
std::atomic<std::size_t> gFileCopies{0};
std::atomic<std::size_t> gLiveFileBlocks{0};
// Serials start at 1 and each new file takes the next; a copy keeps its source's serial, so equal
// serials mark copies of one file.
std::atomic<std::uint64_t> gNextSerial{1};
std::atomic<bool> gFailFileConstruction{false};
std::atomic<bool> gFailFileCopy{false};
std::atomic<bool> gFailFileAllocation{false};
std::atomic<std::size_t> gLiveResourceAccess{0};
std::atomic<bool> gFailResourceLookup{false};
host::testing::SeenResourceRecord gLastRecord;
}  // namespace

namespace host::afl {
void* AFile::operator new(std::size_t size)
{
    // Checked before malloc, so a refused allocation takes no block and changes no count.
    if (gFailFileAllocation.load()) throw std::bad_alloc();
    void* block = std::malloc(size);
    if (block == nullptr) throw std::bad_alloc();
    gLiveFileBlocks.fetch_add(1);
    return block;
}
void AFile::operator delete(void* block) noexcept
{
    if (block == nullptr) return;
    gLiveFileBlocks.fetch_sub(1);
    std::free(block);
}
}  // namespace host::afl

// The serial is taken before the failure switch is checked, so a failed construction still uses
// one up; the live count rises only once nothing can throw.
IDFile::IDFile() : serial_(gNextSerial.fetch_add(1))
{
    if (gFailFileConstruction.load()) throw std::runtime_error("file could not be made");
    gLiveFiles.fetch_add(1);
}

IDFile::IDFile(const IDFile& other) : serial_(other.serial_)
{
    if (gFailFileCopy.load()) throw std::bad_alloc();
    gLiveFiles.fetch_add(1);
    gFileCopies.fetch_add(1);
}

IDFile::~IDFile() { gLiveFiles.fetch_sub(1); }

MBaseResourceAccess::MBaseResourceAccess(ResourceFileInfo* info) : info_(info)
{
    gLastRecord.address = info;
    // A null record leaves the values of the previous record in place; only the address shows that
    // it was null.
    if (info != nullptr) gLastRecord.values = *info;
    gLiveResourceAccess.fetch_add(1);
}

MBaseResourceAccess::~MBaseResourceAccess() { gLiveResourceAccess.fetch_sub(1); }

const IDFile& MBaseResourceAccess::GetResourceFile()
{
    // The lookup switch is checked before either file is chosen, so a refused lookup makes no
    // application file.
    if (gFailResourceLookup.load()) throw std::runtime_error("the resource file was not found");
    // The host answers the plug-in's own file once one is attached, else the application's
    // (made when it is first answered).
    if (info_ != nullptr && info_->plugInFile != nullptr) return *info_->plugInFile;
    // A function-local static: made by the first call that reaches here and then shared by every
    // later call with no plug-in file.
    static const IDFile applicationFile;
    return applicationFile;
}

namespace host::testing {
std::size_t LiveFiles() { return gLiveFiles.load(); }
std::size_t FileCopies() { return gFileCopies.load(); }
void FailFileConstruction(bool fail) { gFailFileConstruction.store(fail); }
void FailFileCopy(bool fail) { gFailFileCopy.store(fail); }
void FailFileAllocation(bool fail) { gFailFileAllocation.store(fail); }
std::size_t LiveFileBlocks() { return gLiveFileBlocks.load(); }
std::size_t LiveResourceAccess() { return gLiveResourceAccess.load(); }
void FailResourceLookup(bool fail) { gFailResourceLookup.store(fail); }
SeenResourceRecord LastResourceRecord() { return gLastRecord; }
}  // namespace host::testing
