/*
 * A startup/shutdown service whose two operations do nothing, allocated through the shared
 * allocator delegates. Its create, destroy and size routines reach the registrar through the
 * record that RegisterQelstartShut pushes.
 */
#include "plugin/QelstartShut.h"

#include "host/Allocator.h"
#include "plugin/ImplementationRecord.h"

QelstartShut::QelstartShut(IPMUnknown* outerObject) noexcept
    : CPMUnknown<IStartupShutdownService>(outerObject)
{
}

QelstartShut::~QelstartShut() = default;

void* QelstartShut::operator new(std::size_t size)
{
    return D2Oraziv::RTLCompatibleNewDelegate(size);
}

void QelstartShut::operator delete(void* block) noexcept
{
    D2Oraziv::RTLCompatibleDeleteDelegate(block);
}

void QelstartShut::Startup() {}
void QelstartShut::Shutdown() {}

IPMUnknown* CreateQelstartShut(IPMUnknown* outer) { return new QelstartShut(outer); }

void DestroyQelstartShut(IPMUnknown* instance)
{
    // The cast selects this class's destructor and operator delete; instance must come from
    // CreateQelstartShut.
    delete static_cast<QelstartShut*>(instance);
}

std::size_t SizeOfQelstartShut() { return sizeof(QelstartShut); }

namespace {
ImplementationRecord gQelstartShutRecord;
}

void RegisterQelstartShut()
{
    AddImplementationRecord(gQelstartShutRecord, kQelstartShutImplementationID, CreateQelstartShut,
                            DestroyQelstartShut, SizeOfQelstartShut, nullptr, nullptr, nullptr);
}
