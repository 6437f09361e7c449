// What runs when the library is loaded, in this order: the startup/shutdown service's record is
// pushed, then the reading service's (so the list holds the reading service first), then the
// plug-in object is constructed. Its destructor runs when the library is unloaded.
#include "plugin/ImplementationRecord.h"
#include "plugin/PlugIn.h"

namespace {

struct PushRecords {
    PushRecords()
    {
        RegisterQelstartShut();
        RegisterRubydata();
    }
};

const PushRecords gPushRecords;

// InitPlugInObject: constructed after the records above (same unit, later definition).
PlugIn gPlugIn;

}  // namespace

extern "C" __attribute__((visibility("default"))) IPlugIn* GetPlugIn() { return &gPlugIn; }
