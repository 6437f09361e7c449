// Registration records: each implementation has one static record that the library pushes on
// the front of a list when it is loaded and hands to the host's registrar on request.
#pragma once
#include <cstdint>

#include "host/ObjectModel.h"

struct ImplementationRecord {
    ImplementationID implementationID;
    CreateProc createProc;
    DestroyProc destroyProc;
    SizeProc sizeProc;
    AuxProc auxProc;
    void* auxData1;
    void* auxData2;
    ImplementationRecord* nextRecord;
};

// A further registration entry; nothing in this library adds one, so the list stays empty.
struct AuxiliaryEntry {
    std::uint32_t entryID;
    void* entryValue;  // an entry without a value is passed over
    AuxiliaryEntry* nextEntry;
};

// Fills the record and makes it the first of the record list.
void AddImplementationRecord(ImplementationRecord& record, ImplementationID implementationID,
                             CreateProc createProc, DestroyProc destroyProc, SizeProc sizeProc,
                             AuxProc auxProc, void* auxData1, void* auxData2);

// The lists as they stand.
const ImplementationRecord* FirstImplementationRecord();
const AuxiliaryEntry* FirstAuxiliaryEntry();
// Makes `entry` (and the entries it links) the entry list. Nothing in the library calls it:
// it is how white-box tests put entries on the list.
void SetFirstAuxiliaryEntry(AuxiliaryEntry* entry);

// Hand every entry, and every record, head first, to the session's registrar with the value
// passed at registration. Without a session or a registrar they do nothing. If the registrar
// throws, it is released and the exception passes on.
void RegisterAuxiliaryEntries(std::uint32_t registrationValue);
void RegisterImplementationRecords(std::uint32_t registrationValue);

// Load-time initialisers, one per implementation record, called in order by plugin/Load.cpp:
// RegisterQelstartShut is in plugin/QelstartShut.cpp, RegisterRubydata in plugin/RubydataRecord.cpp.
void RegisterQelstartShut();
void RegisterRubydata();
