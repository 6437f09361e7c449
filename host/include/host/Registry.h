// The host side of the object model, for host programs: the registry that keeps what plug-ins
// register, objects made of the services created for them, and the interface IDs the host
// defines. Plug-ins see none of this.
#pragma once
#include <cstdint>
#include <vector>

#include "host/ObjectModel.h"

namespace host {

// Interface IDs under which host objects answer the services' interfaces.
constexpr PMIID kRubyLibDataIID = 0x1E5D80;
constexpr PMIID kStartupShutdownServiceIID = 0x1E5D81;

// What a registrar's AddImplementation handed over for one implementation ID.
struct RegisteredImplementation {
    std::uint32_t registrationValue;
    CreateProc createProc;
    DestroyProc destroyProc;
    SizeProc sizeProc;
    AuxProc auxProc;
    void* auxData1;
    void* auxData2;
};

// The registration of the implementation ID, or null when none was handed over. A later
// registration of the same ID replaces the earlier one.
const RegisteredImplementation* FindImplementation(ImplementationID id);
// Forgets every registration: before the library whose routines they name is unloaded.
void ForgetImplementations();

// An object of the host's object model, made of services: each is created for this object from
// the registry and answers one interface ID. The object counts the references for them all and
// ends them, last created first, through their destroy routines.
class AggregateObject final : public IPMUnknown {
public:
    AggregateObject() = default;
    ~AggregateObject();
    AggregateObject(const AggregateObject&) = delete;
    AggregateObject& operator=(const AggregateObject&) = delete;

    // Creates the registered implementation for this object and answers `iid` with it. Throws
    // std::runtime_error when the ID is not registered or its create routine answers null.
    void AddService(PMIID iid, ImplementationID id);
    // Destroys the services now, last created first; afterwards the object answers none.
    void DestroyServices() noexcept;

    // The service for a known interface ID, or this object for kOuterObjectIID, after one
    // AddRef; null for any other ID.
    IPMUnknown* QueryInterface(PMIID iid) override;
    std::int32_t AddRef() override { return ++references_; }
    std::int32_t Release() override { return --references_; }

private:
    struct Service {
        PMIID iid;
        IPMUnknown* instance;
        DestroyProc destroyProc;
    };
    std::vector<Service> services_;
    std::int32_t references_ = 1;
};

}  // namespace host
