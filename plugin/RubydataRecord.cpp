// The reading service's registration record.
#include "plugin/ImplementationRecord.h"
#include "service/Rubydata.h"

namespace {
ImplementationRecord gRubydataRecord;
}

void RegisterRubydata()
{
    // Unlike the startup/shutdown record, this one carries an aux routine, RubydataAuxProc; both
    // aux data pointers stay null.
    AddImplementationRecord(gRubydataRecord, kRubydataImplementationID, CreateRubydata,
                            DestroyRubydata, SizeOfRubydata, RubydataAuxProc, nullptr, nullptr);
}
