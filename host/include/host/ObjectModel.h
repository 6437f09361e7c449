// Registration with the host's object model.
#pragma once
#include <cstddef>
#include "host/PMUnknown.h"

using CreateProc = IPMUnknown* (*)(IPMUnknown* outer);
using DestroyProc = void (*)(IPMUnknown* instance);
using SizeProc = std::size_t (*)();
using AuxProc = void (*)(void* hostData);

// Interface ID under which a session answers its registrar.
constexpr PMIID kObjectModelRegistrarIID = 260;

class IObjectModelRegistrar : public IPMUnknown {
public:
    virtual std::int32_t AddImplementation(std::uint32_t registrationValue, ImplementationID id,
                                           CreateProc createProc, DestroyProc destroyProc,
                                           SizeProc sizeProc, AuxProc auxProc, void* auxData1,
                                           void* auxData2) = 0;
    virtual std::int32_t AddAuxiliaryEntry(std::uint32_t registrationValue, std::uint32_t entryID,
                                           void* entryValue) = 0;

protected:
    ~IObjectModelRegistrar() = default;
};

// The session of the calling context, or null when there is none.
IPMUnknown* GetExecutionContextSession();

// Host interface served by startup/shutdown services.
class IStartupShutdownService : public IPMUnknown {
public:
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    virtual ~IStartupShutdownService() = default;
};
