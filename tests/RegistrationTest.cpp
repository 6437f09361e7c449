/*
 * Checks how RegisterImplementations hands the plug-in's implementation records and auxiliary
 * entries to the host registrar, read back through the registrar log that host::testing keeps.
 * Each registration makes two walks. Each walk gets the session, asks it for interface 260 and
 * releases what it got. The first walk hands over the auxiliary entries and the second adds the
 * records in list order. Modes set on the session and the registrar make a walk find nothing or
 * throw, and RegistrarReferences shows that every reference taken is given back. The last tests
 * make QelstartShut instances over a FakeOuter and check that they forward to it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "FakeOuter.h"
#include "host/Testing.h"
#include "plugin/ImplementationRecord.h"
#include "plugin/PlugIn.h"
#include "plugin/QelstartShut.h"
#include "service/Rubydata.h"

namespace {

using host::testing::RegistrarCall;
using Kind = RegistrarCall::Kind;

// Every test starts and ends with a reset session, so the log, registrar modes and failure
// counters of one test never reach the next.
class Registration : public testing::Test {
protected:
    void SetUp() override { host::testing::ResetSession(); }
    void TearDown() override { host::testing::ResetSession(); }

    // The log in a compact form: one letter per call, with the values that matter.
    static std::vector<std::string> Log()
    {
        std::vector<std::string> out;
        // Each logged call becomes one line: the kind, followed by its value and id where they
        // matter for ordering.
        for (const RegistrarCall& call : host::testing::RegistrarLog()) {
            switch (call.kind) {
            case Kind::GetSession: out.push_back("session"); break;
            case Kind::QueryInterface: out.push_back("query " + std::to_string(call.value)); break;
            case Kind::AddImplementation:
                out.push_back("add " + std::to_string(call.value) + " " + std::to_string(call.id));
                break;
            case Kind::AddAuxiliaryEntry:
                out.push_back("entry " + std::to_string(call.value) + " " + std::to_string(call.id));
                break;
            case Kind::Release: out.push_back("release"); break;
            }
        }
        return out;
    }
};

// Written the way std::to_string prints call.id in Log, so the expected lines compare as plain
// strings.
const std::string kReading = std::to_string(0x1E5D00);
const std::string kStartup = std::to_string(0x1E5D01);

TEST_F(Registration, TheLoadedListHoldsTheReadingServiceFirst)
{
    const ImplementationRecord* first = FirstImplementationRecord();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->implementationID, 0x1E5D00u);
    EXPECT_EQ(first->createProc, &CreateRubydata);
    EXPECT_EQ(first->destroyProc, &DestroyRubydata);
    EXPECT_EQ(first->sizeProc, &SizeOfRubydata);
    EXPECT_EQ(first->auxProc, &RubydataAuxProc);
    const ImplementationRecord* second = first->nextRecord;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->implementationID, 0x1E5D01u);
    EXPECT_EQ(second->createProc, &CreateQelstartShut);
    EXPECT_EQ(second->destroyProc, &DestroyQelstartShut);
    EXPECT_EQ(second->sizeProc, &SizeOfQelstartShut);
    EXPECT_EQ(second->auxProc, nullptr);
    EXPECT_EQ(second->nextRecord, nullptr);
    for (const ImplementationRecord* r : {first, second}) {
        EXPECT_EQ(r->auxData1, nullptr);
        EXPECT_EQ(r->auxData2, nullptr);
    }
    // No auxiliary entries are listed unless a test puts them there with EntryList.
    EXPECT_EQ(FirstAuxiliaryEntry(), nullptr);
}

TEST_F(Registration, OneCallHandsBothRecordsInOrder)
{
    GetPlugIn()->RegisterImplementations(7);
    // The first three calls are the entry walk, which hands nothing over because the list is
    // empty. The records' walk follows.
    EXPECT_EQ(Log(), (std::vector<std::string>{"session", "query 260", "release", "session",
                                               "query 260", "add 7 " + kReading,
                                               "add 7 " + kStartup, "release"}));
    // Zero means every reference from the two queries was released.
    EXPECT_EQ(host::testing::RegistrarReferences(), 0);
    const auto& log = host::testing::RegistrarLog();
    // Index 5 is the first add, after the five calls that come before it.
    EXPECT_EQ(log[5].createProc, &CreateRubydata);
    EXPECT_EQ(log[5].auxProc, &RubydataAuxProc);
    EXPECT_EQ(log[6].destroyProc, &DestroyQelstartShut);
}

TEST_F(Registration, EveryCallHandsTheRecordsAgainWithItsValue)
{
    GetPlugIn()->RegisterImplementations(1);
    GetPlugIn()->RegisterImplementations(0xFFFFFFFF);
    std::vector<std::string> adds;
    for (const std::string& line : Log())
        if (line.rfind("add", 0) == 0) adds.push_back(line);
    EXPECT_EQ(adds, (std::vector<std::string>{"add 1 " + kReading, "add 1 " + kStartup,
                                              "add 4294967295 " + kReading,
                                              "add 4294967295 " + kStartup}));
}

TEST_F(Registration, WithoutASessionOrRegistrarNothingIsHandedOver)
{
    // With no session, each walk stops right after asking for one: there is no query and no
    // release, and nothing throws.
    host::testing::SetSessionMode(host::testing::SessionMode::Missing);
    EXPECT_NO_THROW(GetPlugIn()->RegisterImplementations(7));
    EXPECT_EQ(Log(), (std::vector<std::string>{"session", "session"}));

    host::testing::ResetSession();
    // The query answers nothing, so there is no registrar to release.
    host::testing::SetRegistrarMode(host::testing::RegistrarMode::Missing);
    EXPECT_NO_THROW(GetPlugIn()->RegisterImplementations(7));
    EXPECT_EQ(Log(), (std::vector<std::string>{"session", "query 260", "session", "query 260"}));
}

TEST_F(Registration, ARefusedRecordReleasesTheRegistrarAndPassesTheException)
{
    // The first add throws. The records' walk still releases the registrar before the exception
    // leaves, and the second record is never added.
    host::testing::SetRegistrarMode(host::testing::RegistrarMode::ThrowOnAdd, 1);
    EXPECT_THROW(GetPlugIn()->RegisterImplementations(7), std::runtime_error);
    EXPECT_EQ(Log(), (std::vector<std::string>{"session", "query 260", "release", "session",
                                               "query 260", "add 7 " + kReading, "release"}));
    EXPECT_EQ(host::testing::RegistrarReferences(), 0);

    host::testing::ResetSession();
    // Refusing the second add instead leaves the release as the last call.
    host::testing::SetRegistrarMode(host::testing::RegistrarMode::ThrowOnAdd, 2);
    EXPECT_THROW(GetPlugIn()->RegisterImplementations(7), std::runtime_error);
    EXPECT_EQ(Log().back(), "release");
    EXPECT_EQ(host::testing::RegistrarReferences(), 0);
}

TEST_F(Registration, AFailingSessionPassesItsExceptionOnHoldingNothing)
{
    // The query throws before any registrar is held, so there is no release, and the second walk
    // never starts.
    host::testing::SetRegistrarMode(host::testing::RegistrarMode::ThrowOnQuery);
    EXPECT_THROW(GetPlugIn()->RegisterImplementations(7), std::runtime_error);
    EXPECT_EQ(Log(), (std::vector<std::string>{"session", "query 260"}));

    host::testing::ResetSession();
    // A throwing session stops everything at the first call.
    host::testing::SetSessionMode(host::testing::SessionMode::Throws);
    EXPECT_THROW(GetPlugIn()->RegisterImplementations(7), std::runtime_error);
    EXPECT_EQ(Log(), (std::vector<std::string>{"session"}));
    EXPECT_EQ(host::testing::RegistrarReferences(), 0);
}

// The session's AddRef and Release counts do not move, and the registrar count comes back to where
// it was.
TEST_F(Registration, TheWalksTakeNoReferenceOnTheSession)
{
    const std::size_t addRefs = host::testing::SessionAddRefs();
    const std::size_t releases = host::testing::SessionReleases();
    const std::int32_t registrar = host::testing::RegistrarReferences();
    GetPlugIn()->RegisterImplementations(7);
    EXPECT_EQ(host::testing::SessionAddRefs(), addRefs);
    EXPECT_EQ(host::testing::SessionReleases(), releases);
    EXPECT_EQ(host::testing::RegistrarReferences(), registrar);
}

// Entries put on the list for the test, taken off again however it ends.
class EntryList {
public:
    explicit EntryList(AuxiliaryEntry* first) { SetFirstAuxiliaryEntry(first); }
    ~EntryList() { SetFirstAuxiliaryEntry(nullptr); }
    EntryList(const EntryList&) = delete;
    EntryList& operator=(const EntryList&) = delete;
};

TEST_F(Registration, EntriesWithAValueGoToTheRegistrarBeforeTheRecords)
{
    // The middle entry has no data and is not handed over, so the log shows entries 1 and 3 only.
    int a = 0, b = 0;
    AuxiliaryEntry third{3, &b, nullptr};
    AuxiliaryEntry second{2, nullptr, &third};
    AuxiliaryEntry first{1, &a, &second};
    const EntryList list(&first);
    GetPlugIn()->RegisterImplementations(7);
    EXPECT_EQ(Log(), (std::vector<std::string>{"session", "query 260", "entry 7 1", "entry 7 3",
                                               "release", "session", "query 260",
                                               "add 7 " + kReading, "add 7 " + kStartup,
                                               "release"}));
    const auto& log = host::testing::RegistrarLog();
    // Guards the indexing below if the log came out short.
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[2].auxData1, &a);
    EXPECT_EQ(log[3].auxData1, &b);
}

TEST_F(Registration, ARefusedEntryStopsTheRegistrationBeforeTheRecords)
{
    int a = 0;
    AuxiliaryEntry second{2, &a, nullptr};
    AuxiliaryEntry first{1, &a, &second};
    const EntryList list(&first);
    // The first entry is refused. The registrar is released, and the records' walk never runs.
    host::testing::SetRegistrarMode(host::testing::RegistrarMode::ThrowOnAuxiliary);
    EXPECT_THROW(GetPlugIn()->RegisterImplementations(7), std::runtime_error);
    EXPECT_EQ(Log(), (std::vector<std::string>{"session", "query 260", "entry 7 1", "release"}));
    EXPECT_EQ(host::testing::RegistrarReferences(), 0);
}

// A registrar whose Release throws ends the process, after the whole walk over the records and
// while the exception of a refused record is on its way out alike.
TEST(RegistrationDeathTest, AReleaseThatThrowsEndsTheProcess)
{
    // Each death test runs in a child process that starts the test binary again.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto registerWith = [](bool refuseFirstRecord) {
        host::testing::ResetSession();
        if (refuseFirstRecord)
            host::testing::SetRegistrarMode(host::testing::RegistrarMode::ThrowOnAdd, 1);
        // The second release is the one ending the records' walk, the first being the entry
        // walk's.
        host::testing::FailRegistrarReleaseAt(2);  // the walk over the records
        // Any exception from a refused record is swallowed here, so only a termination counts as
        // death.
        try {
            GetPlugIn()->RegisterImplementations(7);
        } catch (...) {
        }
        // Reached only if the process survived. Exiting with 0 is not a death, so EXPECT_DEATH
        // fails.
        std::exit(0);
    };
    EXPECT_DEATH(registerWith(false), "");
    // Here the release throws while the refused record's exception is already leaving.
    EXPECT_DEATH(registerWith(true), "");
}

TEST(QelstartShut, StartupAndShutdownDoNothing)
{
    const std::size_t before = host::testing::LiveBlocks();
    // Nothing is registered here; the service is made directly over a fake outer object.
    FakeOuter outer;
    IPMUnknown* instance = CreateQelstartShut(&outer);
    auto* service = static_cast<QelstartShut*>(instance);
    for (int i = 0; i < 3; ++i) {
        service->Shutdown();
        service->Startup();
    }
    // After three rounds of calls the outer was asked for nothing, and its reference count reads
    // 100.
    EXPECT_EQ(outer.references, 100);
    EXPECT_EQ(outer.queries, 0);
    DestroyQelstartShut(instance);
    // Destroying a null instance is accepted.
    DestroyQelstartShut(nullptr);
    EXPECT_EQ(host::testing::LiveBlocks(), before);
    EXPECT_EQ(SizeOfQelstartShut(), 2 * sizeof(void*)) << "its table and its outer object";
}

TEST(QelstartShut, ForwardsToItsOuterObject)
{
    FakeOuter outer, other;
    // The outer answers interface 5 with other and has no answer for anything else.
    outer.answers[5] = &other;
    IPMUnknown* service = CreateQelstartShut(&outer);
    // Interface 306 answers the outer itself and takes a reference on it, raising its count from
    // 100 to 101.
    EXPECT_EQ(service->QueryInterface(306), &outer);
    EXPECT_EQ(outer.references, 101);
    EXPECT_EQ(service->QueryInterface(5), &other);
    EXPECT_EQ(service->QueryInterface(6), nullptr);
    // The service's Release returns the outer's count after it drops back.
    EXPECT_EQ(service->Release(), 100);
    DestroyQelstartShut(service);

    // With no outer, interface 306 gives null, and AddRef and Release have no count to change, so
    // both return 0.
    IPMUnknown* alone = CreateQelstartShut(nullptr);
    EXPECT_EQ(alone->QueryInterface(306), nullptr);
    EXPECT_EQ(alone->AddRef(), 0);
    EXPECT_EQ(alone->Release(), 0);
    DestroyQelstartShut(alone);
}

TEST(QelstartShut, AFailedAllocationPassesOn)
{
    // The first allocation fails, and the creation passes std::bad_alloc on instead of returning
    // null.
    host::testing::FailAllocationAt(1);
    EXPECT_THROW(CreateQelstartShut(nullptr), std::bad_alloc);
}

}  // namespace
