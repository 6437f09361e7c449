// How the session's registrar hands a registration to the object model's registry.
#pragma once
#include "host/Registry.h"

namespace host::detail {
void RememberImplementation(ImplementationID id, const RegisteredImplementation& registration);
}
