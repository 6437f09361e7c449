/*
 * Keeps two singly linked lists of records, with their head pointers in this file.
 * AddImplementationRecord pushes a record on the front, so the last one added is walked first.
 * Each register function walks one list from its head and hands every item to the registrar that a
 * HeldRegistrar takes from the execution context session for that walk. Records are linked, not
 * copied, so each must outlive the lists.
 */
#include "plugin/ImplementationRecord.h"

namespace {

ImplementationRecord* gFirstRecord = nullptr;
AuxiliaryEntry* gFirstEntry = nullptr;

// The session's registrar, released once when the walk ends, however it ends.
class HeldRegistrar {
public:
    HeldRegistrar()
    {
        // With no session, registrar_ stays null and both walks return before touching a list.
        IPMUnknown* session = GetExecutionContextSession();
        if (session != nullptr)
            registrar_ = static_cast<IObjectModelRegistrar*>(
                session->QueryInterface(kObjectModelRegistrarIID));
    }
    ~HeldRegistrar()
    {
        if (registrar_ != nullptr) registrar_->Release();
    }
    // Not copyable, so the one reference it takes is released by exactly one destructor.
    HeldRegistrar(const HeldRegistrar&) = delete;
    HeldRegistrar& operator=(const HeldRegistrar&) = delete;

    IObjectModelRegistrar* get() const { return registrar_; }

private:
    IObjectModelRegistrar* registrar_ = nullptr;
};

}  // namespace

void AddImplementationRecord(ImplementationRecord& record, ImplementationID implementationID,
                             CreateProc createProc, DestroyProc destroyProc, SizeProc sizeProc,
                             AuxProc auxProc, void* auxData1, void* auxData2)
{
    record.implementationID = implementationID;
    record.createProc = createProc;
    record.destroyProc = destroyProc;
    record.sizeProc = sizeProc;
    record.auxProc = auxProc;
    record.auxData1 = auxData1;
    record.auxData2 = auxData2;
    // For example, pushing the startup/shutdown record and then the reading record leaves reading,
    // then startup/shutdown, then null.
    record.nextRecord = gFirstRecord;
    gFirstRecord = &record;
}

const ImplementationRecord* FirstImplementationRecord() { return gFirstRecord; }
const AuxiliaryEntry* FirstAuxiliaryEntry() { return gFirstEntry; }
void SetFirstAuxiliaryEntry(AuxiliaryEntry* entry) { gFirstEntry = entry; }

void RegisterAuxiliaryEntries(std::uint32_t registrationValue)
{
    const HeldRegistrar registrar;
    if (registrar.get() == nullptr) return;
    for (const AuxiliaryEntry* entry = gFirstEntry; entry != nullptr; entry = entry->nextEntry) {
        if (entry->entryValue == nullptr) continue;
        registrar.get()->AddAuxiliaryEntry(registrationValue, entry->entryID, entry->entryValue);
    }
}

void RegisterImplementationRecords(std::uint32_t registrationValue)
{
    const HeldRegistrar registrar;
    if (registrar.get() == nullptr) return;
    for (const ImplementationRecord* record = gFirstRecord; record != nullptr;
         record = record->nextRecord) {
        registrar.get()->AddImplementation(registrationValue, record->implementationID,
                                           record->createProc, record->destroyProc,
                                           record->sizeProc, record->auxProc, record->auxData1,
                                           record->auxData2);
    }
}
