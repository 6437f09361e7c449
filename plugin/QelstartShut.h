// The startup/shutdown service: registered so the host can create it; both operations do
// nothing.
#pragma once
#include <cstddef>

#include "host/ObjectModel.h"

constexpr ImplementationID kQelstartShutImplementationID = 0x1E5D01;

class QelstartShut final : public CPMUnknown<IStartupShutdownService> {
public:
    explicit QelstartShut(IPMUnknown* outerObject) noexcept;
    ~QelstartShut() override;

    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    void Startup() override;
    void Shutdown() override;
};

IPMUnknown* CreateQelstartShut(IPMUnknown* outer);
void DestroyQelstartShut(IPMUnknown* instance);
std::size_t SizeOfQelstartShut();
