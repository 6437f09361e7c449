/*
 * Keeps the registrations that the registrar hands over in one map keyed by implementation ID, and
 * builds an outer object from them. AddService looks an ID up, calls its create routine with the
 * outer object and keeps the instance with its interface ID and destroy routine. DestroyServices
 * destroys them last added first, and QueryInterface answers with the outer object itself or a
 * kept service.
 */
#include "host/Registry.h"

#include <map>
#include <stdexcept>
#include <string>

#include "RegistryStore.h"

namespace host {
namespace {

std::map<ImplementationID, RegisteredImplementation>& Registrations()
{
    // A function-local static, so the map exists on first use whatever order other files' globals
    // are made in.
    static std::map<ImplementationID, RegisteredImplementation> registrations;
    return registrations;
}

std::string Hex(std::uint32_t value)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // A do-while, so zero still gives one digit: 0 gives "0x0".
    do {
        out.insert(out.begin(), digits[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return "0x" + out;
}

}  // namespace

namespace detail {
void RememberImplementation(ImplementationID id, const RegisteredImplementation& registration)
{
    // A second registration of the same ID replaces the first.
    Registrations()[id] = registration;
}
}  // namespace detail

const RegisteredImplementation* FindImplementation(ImplementationID id)
{
    const auto found = Registrations().find(id);
    return found == Registrations().end() ? nullptr : &found->second;
}

void ForgetImplementations() { Registrations().clear(); }

AggregateObject::~AggregateObject() { DestroyServices(); }

void AggregateObject::AddService(PMIID iid, ImplementationID id)
{
    const RegisteredImplementation* registration = FindImplementation(id);
    if (registration == nullptr || registration->createProc == nullptr ||
        registration->destroyProc == nullptr)
        throw std::runtime_error("implementation " + Hex(id) + " is not registered");
    // Reserving before the create routine means push_back cannot throw once the instance exists,
    // which would leave it with no destroy call.
    services_.reserve(services_.size() + 1);  // so that keeping the service cannot fail
    IPMUnknown* instance = registration->createProc(this);
    if (instance == nullptr)
        throw std::runtime_error("the create routine of " + Hex(id) + " gave no instance");
    services_.push_back({iid, instance, registration->destroyProc});
}

void AggregateObject::DestroyServices() noexcept
{
    while (!services_.empty()) {
        const Service service = services_.back();
        services_.pop_back();
        service.destroyProc(service.instance);
    }
}

IPMUnknown* AggregateObject::QueryInterface(PMIID iid)
{
    IPMUnknown* answer = iid == kOuterObjectIID ? this : nullptr;
    // The last service added with a matching ID wins, and a service added under kOuterObjectIID is
    // answered in place of the object itself.
    for (const Service& service : services_)
        if (service.iid == iid) answer = service.instance;
    // A found answer carries an added reference, which the caller must release.
    if (answer != nullptr) AddRef();
    return answer;
}

}  // namespace host
