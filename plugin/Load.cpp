// What runs when the library is loaded, in this order: the startup/shutdown service's record is
// pushed, then the reading service's (so the list holds the reading service first), then the
// plug-in object is constructed, its destructor registered to run when the library is unloaded.
#include <new>

#include "plugin/ImplementationRecord.h"
#include "plugin/PlugIn.h"

extern "C" int __cxa_atexit(void (*destructor)(void*), void* object, void* library);
extern "C" void* __dso_handle;

namespace {

alignas(PlugIn) unsigned char gPlugInStorage[sizeof(PlugIn)];
PlugIn* gPlugIn = nullptr;

void DestroyPlugInObject(void* plugIn) { static_cast<PlugIn*>(plugIn)->~PlugIn(); }

// Constructs the one plug-in object and ties its destruction to this library's unloading.
void InitPlugInObject()
{
    gPlugIn = new (gPlugInStorage) PlugIn();
    __cxa_atexit(DestroyPlugInObject, gPlugIn, &__dso_handle);
}

[[maybe_unused]] const bool gLoaded =
    (RegisterQelstartShut(), RegisterRubydata(), InitPlugInObject(), true);

}  // namespace

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn() { return gPlugIn; }
