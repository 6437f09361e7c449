// What tests and the stand-in host program need of the host: allocation accounting, fault
// injection and a session whose registrar records every call.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/ObjectModel.h"
#include "host/Resources.h"

namespace host::testing {

// Host allocator. Live blocks are counted for the process; allocations, string copies and
// their fault switches for the calling thread.
std::size_t LiveBlocks();
std::size_t Allocations();  // allocations made so far
// Makes the nth allocation from now (1 = the next) throw std::bad_alloc; 0 switches it off.
void FailAllocationAt(std::size_t nth);

// WideString: every construction that copies characters into a string (from a literal or from
// another string) counts as a copy.
std::size_t StringCopies();
// Makes the nth string copy from now (1 = the next) throw std::bad_alloc; 0 switches it off.
void FailStringCopyAt(std::size_t nth);
// Strings constructed and not yet destroyed on the calling thread, of every kind.
std::ptrdiff_t LiveStrings();

// Strings built from literals on the calling thread: wide (UTF-32) and 8-bit.
std::size_t WideLiteralStrings();
std::size_t NarrowLiteralStrings();
// The length argument a literal constructor received.
struct LiteralLength {
    bool wide;
    int length;
};
// From now on the calling thread's literal constructions add their length argument to `log`;
// null stops the recording.
void RecordLiteralLengths(std::vector<LiteralLength>* log);

// IDFile accounting and faults.
std::size_t LiveFiles();
std::size_t FileCopies();
void FailFileConstruction(bool fail);
void FailFileCopy(bool fail);        // the IDFile copy constructor throws std::bad_alloc
void FailFileAllocation(bool fail);  // the AFile allocator throws std::bad_alloc
std::size_t LiveFileBlocks();        // blocks of the AFile allocator

// Resource access: MBaseResourceAccess objects alive, and a switch that makes
// GetResourceFile throw std::runtime_error.
std::size_t LiveResourceAccess();
void FailResourceLookup(bool fail);
// The record the last MBaseResourceAccess was constructed with, and its values as they stood
// at that moment; `address` is null until one is constructed.
struct SeenResourceRecord {
    const MBaseResourceAccess::ResourceFileInfo* address = nullptr;
    MBaseResourceAccess::ResourceFileInfo values{};
};
SeenResourceRecord LastResourceRecord();

// The session that GetExecutionContextSession answers.
enum class SessionMode {
    Present,
    Missing,  // GetExecutionContextSession answers null
    Throws,   // GetExecutionContextSession throws std::runtime_error
};
enum class RegistrarMode {
    Present,           // interface 260 answers the recording registrar
    Missing,           // interface 260 answers null
    ThrowOnAdd,        // AddImplementation throws at the call numbered by FailAddAt
    ThrowOnAuxiliary,  // AddAuxiliaryEntry throws
    ThrowOnQuery,      // the session's QueryInterface throws
};

struct RegistrarCall {
    enum class Kind { GetSession, QueryInterface, AddImplementation, AddAuxiliaryEntry, Release };
    Kind kind;
    std::uint32_t value = 0;        // registration value, or the interface ID asked
    ImplementationID id = 0;        // implementation or entry ID
    CreateProc createProc = nullptr;
    DestroyProc destroyProc = nullptr;
    SizeProc sizeProc = nullptr;
    AuxProc auxProc = nullptr;
    void* auxData1 = nullptr;       // for an auxiliary entry, its value
    void* auxData2 = nullptr;
};

void SetSessionMode(SessionMode mode);
void SetRegistrarMode(RegistrarMode mode, std::size_t failAddAt = 1);
// Makes the nth call of the registrar's Release from now (1 = the next) throw
// std::runtime_error, after it has counted the release; 0 switches it off.
void FailRegistrarReleaseAt(std::size_t nth);
// Clears the log and the object model's registry, and puts the session back to Present with a
// Present registrar whose Release does not throw.
void ResetSession();
const std::vector<RegistrarCall>& RegistrarLog();
// References the registrar holds beyond its own (should be 0 between calls).
std::int32_t RegistrarReferences();
// Calls of the session's own AddRef and Release so far.
std::size_t SessionAddRefs();
std::size_t SessionReleases();

}  // namespace host::testing
