// The stand-in session and its recording registrar.
#include <new>
#include <stdexcept>

#include "FaultCounter.h"
#include "RegistryStore.h"
#include "host/ObjectModel.h"
#include "host/Registry.h"
#include "host/Testing.h"

namespace host::testing {
namespace {

using Kind = RegistrarCall::Kind;

// Every call on the session and registrar, in the order made; RegistrarLog hands it out and
// ResetSession clears it.
std::vector<RegistrarCall> gLog;
RegistrarMode gRegistrarMode = RegistrarMode::Present;
SessionMode gSessionMode = SessionMode::Present;
// gFailAddAt is 1-based against gAdds, which counts AddImplementation calls only in ThrowOnAdd
// mode and is zeroed by SetRegistrarMode.
std::size_t gFailAddAt = 1;
std::size_t gAdds = 0;
// Counts registrar releases, so FailRegistrarReleaseAt can make the nth from now throw.
host::detail::FaultCounter gReleases;
std::size_t gSessionAddRefs = 0;
std::size_t gSessionReleases = 0;

class RecordingRegistrar final : public IObjectModelRegistrar {
public:
    IPMUnknown* QueryInterface(PMIID iid) override
    {
        if (iid != kObjectModelRegistrarIID) return nullptr;
        AddRef();
        return this;
    }
    std::int32_t AddRef() override { return ++references_; }
    // The release is logged and the reference dropped before the possible throw, so a failing
    // release still counts as done in RegistrarReferences.
    std::int32_t Release() override
    {
        gLog.push_back({Kind::Release});
        --references_;
        if (gReleases.Next()) throw std::runtime_error("the registrar could not be released");
        return references_;
    }
    std::int32_t AddImplementation(std::uint32_t value, ImplementationID id, CreateProc createProc,
                                   DestroyProc destroyProc, SizeProc sizeProc, AuxProc auxProc,
                                   void* auxData1, void* auxData2) override
    {
        gLog.push_back({Kind::AddImplementation, value, id, createProc, destroyProc, sizeProc,
                        auxProc, auxData1, auxData2});
        // The call is logged first, so a refused add still shows in the log but is never
        // remembered. With failAddAt 2, the first add goes through and the second throws.
        if (gRegistrarMode == RegistrarMode::ThrowOnAdd && ++gAdds == gFailAddAt)
            throw std::runtime_error("registrar refused the implementation");
        host::detail::RememberImplementation(
            id, {value, createProc, destroyProc, sizeProc, auxProc, auxData1, auxData2});
        return 0;
    }
    std::int32_t AddAuxiliaryEntry(std::uint32_t value, std::uint32_t entryID,
                                   void* entryValue) override
    {
        // The entry ID fills the field that AddImplementation uses for the implementation ID and
        // the entry value fills auxData1; auxiliary entries are only logged, never remembered.
        RegistrarCall call{Kind::AddAuxiliaryEntry, value, entryID};
        call.auxData1 = entryValue;
        gLog.push_back(call);
        if (gRegistrarMode == RegistrarMode::ThrowOnAuxiliary)
            throw std::runtime_error("registrar refused the entry");
        return 0;
    }
    std::int32_t References() const { return references_; }

private:
    std::int32_t references_ = 0;
};

// One registrar for the process; its reference count starts at zero and only its own
// QueryInterface raises it.
RecordingRegistrar gRegistrar;

class StandInSession final : public IPMUnknown {
public:
    IPMUnknown* QueryInterface(PMIID iid) override
    {
        // ThrowOnQuery and Missing are registrar modes, but they are acted on here, after the
        // query is logged.
        RegistrarCall call{Kind::QueryInterface, iid};
        gLog.push_back(call);
        if (gRegistrarMode == RegistrarMode::ThrowOnQuery)
            throw std::runtime_error("session failed");
        if (gRegistrarMode == RegistrarMode::Missing) return nullptr;
        // The session answers only the registrar's interface ID, with an added reference the
        // caller must release.
        return gRegistrar.QueryInterface(iid);
    }
    // The session lives as long as the process; it only counts what it is asked.
    std::int32_t AddRef() override
    {
        ++gSessionAddRefs;
        return 1;
    }
    std::int32_t Release() override
    {
        ++gSessionReleases;
        return 1;
    }
};

StandInSession gSession;

}  // namespace

void SetSessionMode(SessionMode mode) { gSessionMode = mode; }
void SetRegistrarMode(RegistrarMode mode, std::size_t failAddAt)
{
    gRegistrarMode = mode;
    gFailAddAt = failAddAt;
    gAdds = 0;
}
void FailRegistrarReleaseAt(std::size_t nth) { gReleases.FailAt(nth); }
// Clears the log and the registry, returns every mode to Present and disarms the release failure.
// It leaves the registrar's reference count and the session's AddRef and Release counts as they
// were.
void ResetSession()
{
    gLog.clear();
    host::ForgetImplementations();
    SetSessionMode(SessionMode::Present);
    SetRegistrarMode(RegistrarMode::Present);
    FailRegistrarReleaseAt(0);
}
const std::vector<RegistrarCall>& RegistrarLog() { return gLog; }
std::int32_t RegistrarReferences() { return gRegistrar.References(); }
std::size_t SessionAddRefs() { return gSessionAddRefs; }
std::size_t SessionReleases() { return gSessionReleases; }

IPMUnknown* CurrentSession()
{
    // GetSession is logged before the mode is checked, so a session that throws or is missing
    // still shows in the log.
    gLog.push_back({Kind::GetSession});
    if (gSessionMode == SessionMode::Throws) throw std::runtime_error("no session to be had");
    return gSessionMode == SessionMode::Present ? &gSession : nullptr;
}

}  // namespace host::testing

// The host's entry point for the current session answers with the recording session described
// above.
IPMUnknown* GetExecutionContextSession() { return host::testing::CurrentSession(); }
