/*
 * Drives the plug-in object through its interface, in this process and in the built bundle loaded
 * with dlopen. The fixture gives each test the global ResourceFileInfo record at its load values
 * and puts back both that record and the plug-in's number afterwards. Attaching a resource
 * reference makes a file and writes it into the record. GetPlugInResourceFile hands out copies of
 * that file. The failure tests turn on host::testing switches and check, through the host's live
 * counters, that the record keeps its values and that nothing is leaked. The bundle tests check
 * that the loaded library has its own object and record, and that unloading deletes the attached
 * file.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <stdexcept>

#include "host/Testing.h"
#include "plugin/PlugIn.h"

namespace {

// Each test starts from the record's load values and puts back what it found. (What the record
// holds when the library is loaded is checked on a freshly loaded bundle, below.)
class PlugInObject : public testing::Test {
protected:
    // The values written here are the ones the death test below expects a freshly loaded bundle's
    // record to hold, so each test starts as if from load.
    void SetUp() override
    {
        saved_ = ResourceFileInfo;
        ResourceFileInfo = {1, 0, -1, 0, nullptr, nullptr};
        savedNumber_ = GetPlugIn()->GetPlugInNumber();
    }
    // The file left by the test's attaches is deleted before the saved record overwrites the
    // pointer, which would otherwise be lost. The failure switches are turned off so that no later
    // test inherits them.
    void TearDown() override
    {
        GetPlugIn()->SetPlugInNumber(savedNumber_);
        delete ResourceFileInfo.plugInFile;
        ResourceFileInfo = saved_;
        host::testing::FailFileConstruction(false);
        host::testing::FailFileAllocation(false);
        host::testing::FailResourceLookup(false);
        host::testing::FailFileCopy(false);
    }

private:
    // The record as the test found it. It is put back whole in TearDown, together with its own
    // file pointer, which TearDown does not delete.
    MBaseResourceAccess::ResourceFileInfo saved_{};
    std::uint32_t savedNumber_ = 0;
};

TEST_F(PlugInObject, FixedAnswersAndTheNumber)
{
    IPlugIn* plugIn = GetPlugIn();
    int anything = 0;
    // One null and one non-null argument, showing that neither the answers nor PlugInNotify depend
    // on what is passed.
    for (void* data : {static_cast<void*>(nullptr), static_cast<void*>(&anything)}) {
        EXPECT_EQ(plugIn->PlugInQueryA(data), 1);
        EXPECT_EQ(plugIn->PlugInQueryB(data), 1);
        EXPECT_EQ(plugIn->PlugInQueryC(data), 0);
        EXPECT_EQ(plugIn->PlugInQueryD(data), 1);
        plugIn->PlugInNotify(data);
    }
    // The number is set back by TearDown, so 0xCAFE does not leak into the bundle tests or later
    // fixtures.
    plugIn->SetPlugInNumber(0xCAFE);
    EXPECT_EQ(plugIn->GetPlugInNumber(), 0xCAFEu);
}

TEST_F(PlugInObject, AttachingWithoutAReferenceMakesOnlyTheFile)
{
    const std::size_t files = host::testing::LiveFiles();
    // With a null reference only the file is made; the rest of the record keeps the load values
    // from SetUp.
    GetPlugIn()->AttachResourceReference(nullptr);
    EXPECT_NE(ResourceFileInfo.plugInFile, nullptr);
    EXPECT_EQ(host::testing::LiveFiles(), files + 1);
    EXPECT_EQ(ResourceFileInfo.referenceAbsent, 1);
    EXPECT_EQ(ResourceFileInfo.secondaryFlag, 0);
    EXPECT_EQ(ResourceFileInfo.resourceIndex, -1);
    EXPECT_EQ(ResourceFileInfo.referencePresent, 0);
    EXPECT_EQ(ResourceFileInfo.resourceReference, nullptr);
}

TEST_F(PlugInObject, AttachingAReferenceRecordsIt)
{
    int reference = 0;
    // Nonzero values are set first so that the checks below show the attach resetting them to 0
    // and -1.
    ResourceFileInfo.secondaryFlag = 9;
    ResourceFileInfo.resourceIndex = 4;
    GetPlugIn()->AttachResourceReference(&reference);
    EXPECT_NE(ResourceFileInfo.plugInFile, nullptr);
    EXPECT_EQ(ResourceFileInfo.referenceAbsent, 0);
    EXPECT_EQ(ResourceFileInfo.secondaryFlag, 0);
    EXPECT_EQ(ResourceFileInfo.resourceIndex, -1);
    EXPECT_EQ(ResourceFileInfo.referencePresent, 1);
    EXPECT_EQ(ResourceFileInfo.resourceReference, &reference);
}

TEST_F(PlugInObject, ASecondAttachReplacesTheFileWithoutLeakingTheFirst)
{
    const std::size_t files = host::testing::LiveFiles();
    GetPlugIn()->AttachResourceReference(nullptr);
    const IDFile* first = ResourceFileInfo.plugInFile;
    GetPlugIn()->AttachResourceReference(nullptr);
    EXPECT_NE(ResourceFileInfo.plugInFile, first);
    // Two attaches but only one more live file: the second attach deleted the file the first one
    // made.
    EXPECT_EQ(host::testing::LiveFiles(), files + 1);
}

TEST_F(PlugInObject, AFileThatCannotBeMadeChangesNothing)
{
    const std::size_t blocks = host::testing::LiveFileBlocks();
    // Making the file throws here. The record must still hold SetUp's values, and the file-block
    // count shows that any memory taken for the file was given back.
    host::testing::FailFileConstruction(true);
    int reference = 0;
    EXPECT_THROW(GetPlugIn()->AttachResourceReference(&reference), std::runtime_error);
    EXPECT_EQ(ResourceFileInfo.plugInFile, nullptr);
    EXPECT_EQ(ResourceFileInfo.referenceAbsent, 1);
    EXPECT_EQ(ResourceFileInfo.resourceReference, nullptr);
    EXPECT_EQ(host::testing::LiveFileBlocks(), blocks);
}

TEST_F(PlugInObject, AFileAllocatorThatFailsChangesNothing)
{
    // A file is attached first, so the failing attach has something to keep.
    GetPlugIn()->AttachResourceReference(nullptr);
    const MBaseResourceAccess::ResourceFileInfo before = ResourceFileInfo;
    const std::size_t files = host::testing::LiveFiles();
    const std::size_t blocks = host::testing::LiveFileBlocks();
    // Allocating the new file throws std::bad_alloc. The old file stays in the record, the
    // reference is not recorded, and the live counts are unchanged.
    host::testing::FailFileAllocation(true);
    int reference = 0;
    EXPECT_THROW(GetPlugIn()->AttachResourceReference(&reference), std::bad_alloc);
    EXPECT_EQ(ResourceFileInfo.plugInFile, before.plugInFile);
    EXPECT_EQ(ResourceFileInfo.referenceAbsent, 1);
    EXPECT_EQ(ResourceFileInfo.referencePresent, 0);
    EXPECT_EQ(ResourceFileInfo.resourceReference, nullptr);
    EXPECT_EQ(host::testing::LiveFiles(), files);
    EXPECT_EQ(host::testing::LiveFileBlocks(), blocks);
}

// A lookup or a copy that fails passes its exception on after the resource access is gone,
// and the record is as it was.
TEST_F(PlugInObject, AResourceFileThatCannotBeHadPassesTheFailureOn)
{
    // Each case names a failure switch and the text that the exception passed on must carry.
    const struct {
        const char* what;
        void (*fail)(bool);
        const char* exception;  // what the host's exception says
    } cases[] = {{"lookup", host::testing::FailResourceLookup, "the resource file was not found"},
                 {"copy", host::testing::FailFileCopy, "std::bad_alloc"}};
    int reference = 0;
    // A reference and a file are attached, so each failing call has a full record to leave
    // untouched.
    GetPlugIn()->AttachResourceReference(&reference);
    const MBaseResourceAccess::ResourceFileInfo before = ResourceFileInfo;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t access = host::testing::LiveResourceAccess();
        const std::size_t files = host::testing::LiveFiles();
        c.fail(true);
        try {
            GetPlugIn()->GetPlugInResourceFile();
            // Reached only if the call returned normally, which counts as a failure.
            ADD_FAILURE() << "no exception";
        } catch (const std::exception& error) {
            EXPECT_STREQ(error.what(), c.exception);
        }
        // The switch goes off before the checks, so the next case and the final call at the end
        // run without it.
        c.fail(false);
        EXPECT_EQ(host::testing::LiveResourceAccess(), access);
        EXPECT_EQ(host::testing::LiveFiles(), files);
        EXPECT_EQ(ResourceFileInfo.plugInFile, before.plugInFile);
        EXPECT_EQ(ResourceFileInfo.resourceReference, &reference);
        EXPECT_EQ(ResourceFileInfo.referencePresent, 1);
    }
    // After both failures the call works again and gives a copy of the same attached file.
    EXPECT_EQ(GetPlugIn()->GetPlugInResourceFile().Serial(), before.plugInFile->Serial());
}

TEST_F(PlugInObject, TheResourceFileComesBackAsANewCopy)
{
    GetPlugIn()->AttachResourceReference(nullptr);
    const MBaseResourceAccess::ResourceFileInfo before = ResourceFileInfo;
    // Each call makes exactly one copy, so the two calls below raise the copy count by 2.
    const std::size_t copies = host::testing::FileCopies();
    const IDFile first = GetPlugIn()->GetPlugInResourceFile();
    const IDFile second = GetPlugIn()->GetPlugInResourceFile();
    EXPECT_EQ(host::testing::FileCopies(), copies + 2);
    // Equal serials show that the copies are of the attached file, while the record keeps its own
    // pointer and values.
    EXPECT_EQ(first.Serial(), ResourceFileInfo.plugInFile->Serial());
    EXPECT_EQ(second.Serial(), first.Serial());
    EXPECT_EQ(ResourceFileInfo.plugInFile, before.plugInFile);
    EXPECT_EQ(ResourceFileInfo.referenceAbsent, before.referenceAbsent);
    EXPECT_EQ(ResourceFileInfo.resourceIndex, before.resourceIndex);
}

TEST_F(PlugInObject, ResourceAccessIsBoundToThePlugInsRecord)
{
    GetPlugIn()->AttachResourceReference(nullptr);
    const std::size_t blocks = host::testing::LiveBlocks();
    // The access is made and deleted through the base pointer, and the unchanged block count shows
    // that nothing is left behind.
    MBaseResourceAccess* access = new MResourceAccess();
    // Addresses are compared: the access returns the record's own file, not a copy of it.
    EXPECT_EQ(&access->GetResourceFile(), ResourceFileInfo.plugInFile);
    delete access;
    EXPECT_EQ(host::testing::LiveBlocks(), blocks);
}

// Loading and unloading the built bundle: the plug-in object's destructor deletes the file that
// the last attach made, and nothing when there was none.
TEST(PlugInBundle, UnloadingDeletesTheAttachedFile)
{
    // Unloading is checked once with no file attached and once with one.
    for (const bool attach : {false, true}) {
        SCOPED_TRACE(attach);
        const std::size_t files = host::testing::LiveFiles();
        // RTLD_NOW resolves every symbol at load, so a missing one fails here with dlerror's
        // message.
        void* library = dlopen(RUBY_BUNDLE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        const auto getPlugIn = reinterpret_cast<GetPlugInProc>(dlsym(library, "GetPlugIn"));
        ASSERT_NE(getPlugIn, nullptr);
        EXPECT_NE(getPlugIn(), GetPlugIn()) << "the bundle has its own plug-in object";
        // A fresh bundle's number is 0, whatever the fixture tests set on this process's object.
        EXPECT_EQ(getPlugIn()->GetPlugInNumber(), 0u);
        if (attach) {
            getPlugIn()->AttachResourceReference(nullptr);
            EXPECT_EQ(host::testing::LiveFiles(), files + 1);
        }
        EXPECT_EQ(dlclose(library), 0);
        // Back to the starting count only if unloading deleted the file made by the attach.
        EXPECT_EQ(host::testing::LiveFiles(), files);
    }
}

// The entry point of a loaded bundle answers one object for as long as the library is loaded:
// the same address, keeping what was set on it, whatever the host called on it in between.
TEST(PlugInBundle, TheEntryPointAlwaysGivesTheSameObject)
{
    void* library = dlopen(RUBY_BUNDLE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto getPlugIn = reinterpret_cast<GetPlugInProc>(dlsym(library, "GetPlugIn"));
    ASSERT_NE(getPlugIn, nullptr);
    IPlugIn* const plugIn = getPlugIn();
    ASSERT_NE(plugIn, nullptr);
    // A second call right away must give the same address before the calls below are tried.
    EXPECT_EQ(getPlugIn(), plugIn) << "a second call with nothing in between";

    int reference = 0;
    const struct {
        const char* call;
        std::function<void()> make;
    } calls[] = {
        {"SetPlugInNumber", [&] { plugIn->SetPlugInNumber(3); }},
        {"RegisterImplementations", [&] { plugIn->RegisterImplementations(1); }},
        {"AttachResourceReference", [&] { plugIn->AttachResourceReference(&reference); }},
        {"GetPlugInResourceFile", [&] { const IDFile file = plugIn->GetPlugInResourceFile(); }},
        {"the queries and PlugInNotify",
         [&] {
             plugIn->PlugInQueryA(&reference);
             plugIn->PlugInQueryB(&reference);
             plugIn->PlugInQueryC(&reference);
             plugIn->PlugInQueryD(&reference);
             plugIn->PlugInNotify(&reference);
         }},
    };
    for (const auto& c : calls) {
        SCOPED_TRACE(c.call);
        c.make();
        EXPECT_EQ(getPlugIn(), plugIn);
        EXPECT_EQ(getPlugIn()->GetPlugInNumber(), 3u) << "the number set first is kept";
    }
    // The registrations name the bundle's routines: forgotten before it is unloaded.
    host::testing::ResetSession();
    EXPECT_EQ(dlclose(library), 0);
}

// What a freshly loaded bundle's record holds, seen as the host sees it: through the resource
// access the plug-in makes, which reads the record and writes nothing. Runs in a process of its
// own, so that nothing has touched the bundle's record before. Returns what is wrong, or "".
std::string FreshRecordFaults()
{
    void* library = dlopen(RUBY_BUNDLE, RTLD_NOW | RTLD_LOCAL);
    // The loader's message becomes the fault text, which the death test prints.
    if (library == nullptr) return dlerror();
    const auto getPlugIn = reinterpret_cast<GetPlugInProc>(dlsym(library, "GetPlugIn"));
    if (getPlugIn == nullptr) return "no GetPlugIn";
    std::string faults;
    // Each failed condition adds its text followed by "; ", so that one run reports every fault at
    // once.
    const auto expect = [&faults](bool holds, const char* what) {
        if (!holds) faults += std::string(what) + "; ";
    };
    { const IDFile file = getPlugIn()->GetPlugInResourceFile(); }
    host::testing::SeenResourceRecord seen = host::testing::LastResourceRecord();
    // A non-null address other than this process's ResourceFileInfo shows that the access read the
    // bundle's own record.
    expect(seen.address != nullptr && seen.address != &ResourceFileInfo, "the bundle's own record");
    expect(seen.values.referenceAbsent == 1, "referenceAbsent 1 at load");
    expect(seen.values.secondaryFlag == 0, "secondaryFlag 0 at load");
    expect(seen.values.resourceIndex == -1, "resourceIndex -1 at load");
    expect(seen.values.referencePresent == 0, "referencePresent 0 at load");
    expect(seen.values.plugInFile == nullptr, "no file at load");
    expect(seen.values.resourceReference == nullptr, "no reference at load");

    // Attaching without a reference right after load makes the file and keeps the rest.
    getPlugIn()->AttachResourceReference(nullptr);
    { const IDFile file = getPlugIn()->GetPlugInResourceFile(); }
    // The record is read again through a second access, made after the attach.
    seen = host::testing::LastResourceRecord();
    expect(seen.values.plugInFile != nullptr, "a file after attaching");
    expect(seen.values.referenceAbsent == 1 && seen.values.secondaryFlag == 0 &&
               seen.values.resourceIndex == -1 && seen.values.referencePresent == 0 &&
               seen.values.resourceReference == nullptr,
           "the load values kept after attaching without a reference");
    dlclose(library);
    return faults;
}

TEST(PlugInBundleDeathTest, AFreshlyLoadedRecordHoldsItsLoadValues)
{
    // In the threadsafe style the child process runs the test binary again, so the bundle is
    // loaded for the first time in that process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 and prints "record as loaded" only when no fault was found. Otherwise
    // it exits with 1 and prints the faults, so they appear in the failure output.
    EXPECT_EXIT(
        {
            const std::string faults = FreshRecordFaults();
            std::fprintf(stderr, "%s\n", faults.empty() ? "record as loaded" : faults.c_str());
            std::exit(faults.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "record as loaded");
}

}  // namespace
