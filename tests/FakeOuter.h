// An outer object that counts its references and answers interface requests from a fixed table.
#pragma once
#include <cstdint>
#include <map>

#include "host/PMUnknown.h"

class FakeOuter final : public IPMUnknown {
public:
    IPMUnknown* QueryInterface(PMIID iid) override
    {
        ++queries;
        lastQuery = iid;
        const auto found = answers.find(iid);
        return found == answers.end() ? nullptr : found->second;
    }
    std::int32_t AddRef() override { return ++references; }
    std::int32_t Release() override { return --references; }

    std::map<PMIID, IPMUnknown*> answers;
    std::int32_t references = 100;
    int queries = 0;
    PMIID lastQuery = 0;
};
