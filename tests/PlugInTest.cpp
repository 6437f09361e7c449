#include <dlfcn.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/Testing.h"
#include "plugin/PlugIn.h"

namespace {

// Each test starts from the record's load values and puts back what it found.
class PlugInObject : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = ResourceFileInfo;
        ResourceFileInfo = {1, 0, -1, 0, nullptr, nullptr};
    }
    void TearDown() override
    {
        delete ResourceFileInfo.plugInFile;
        ResourceFileInfo = saved_;
        host::testing::FailFileConstruction(false);
    }

private:
    MBaseResourceAccess::ResourceFileInfo saved_{};
};

TEST_F(PlugInObject, TheEntryPointAlwaysGivesTheSameObject)
{
    IPlugIn* plugIn = GetPlugIn();
    plugIn->SetPlugInNumber(3);
    plugIn->RegisterImplementations(1);
    EXPECT_EQ(GetPlugIn(), plugIn);
}

TEST_F(PlugInObject, FixedAnswersAndTheNumber)
{
    IPlugIn* plugIn = GetPlugIn();
    int anything = 0;
    for (void* data : {static_cast<void*>(nullptr), static_cast<void*>(&anything)}) {
        EXPECT_EQ(plugIn->PlugInQueryA(data), 1);
        EXPECT_EQ(plugIn->PlugInQueryB(data), 1);
        EXPECT_EQ(plugIn->PlugInQueryC(data), 0);
        EXPECT_EQ(plugIn->PlugInQueryD(data), 1);
        plugIn->PlugInNotify(data);
    }
    const std::uint32_t before = plugIn->GetPlugInNumber();
    plugIn->SetPlugInNumber(0xCAFE);
    EXPECT_EQ(plugIn->GetPlugInNumber(), 0xCAFEu);
    plugIn->SetPlugInNumber(before);
}

TEST_F(PlugInObject, AttachingWithoutAReferenceMakesOnlyTheFile)
{
    const std::size_t files = host::testing::LiveFiles();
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
    EXPECT_EQ(host::testing::LiveFiles(), files + 1);
}

TEST_F(PlugInObject, AFileThatCannotBeMadeChangesNothing)
{
    const std::size_t blocks = host::testing::LiveFileBlocks();
    host::testing::FailFileConstruction(true);
    int reference = 0;
    EXPECT_THROW(GetPlugIn()->AttachResourceReference(&reference), std::runtime_error);
    EXPECT_EQ(ResourceFileInfo.plugInFile, nullptr);
    EXPECT_EQ(ResourceFileInfo.referenceAbsent, 1);
    EXPECT_EQ(ResourceFileInfo.resourceReference, nullptr);
    EXPECT_EQ(host::testing::LiveFileBlocks(), blocks);
}

TEST_F(PlugInObject, TheResourceFileComesBackAsANewCopy)
{
    GetPlugIn()->AttachResourceReference(nullptr);
    const MBaseResourceAccess::ResourceFileInfo before = ResourceFileInfo;
    const std::size_t copies = host::testing::FileCopies();
    const IDFile first = GetPlugIn()->GetPlugInResourceFile();
    const IDFile second = GetPlugIn()->GetPlugInResourceFile();
    EXPECT_EQ(host::testing::FileCopies(), copies + 2);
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
    MBaseResourceAccess* access = new MResourceAccess();
    EXPECT_EQ(&access->GetResourceFile(), ResourceFileInfo.plugInFile);
    delete access;
    EXPECT_EQ(host::testing::LiveBlocks(), blocks);
}

// Loading and unloading the built bundle: the plug-in object's destructor deletes the file that
// the last attach made, and nothing when there was none.
TEST(PlugInBundle, UnloadingDeletesTheAttachedFile)
{
    for (const bool attach : {false, true}) {
        SCOPED_TRACE(attach);
        const std::size_t files = host::testing::LiveFiles();
        void* library = dlopen(RUBY_BUNDLE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        const auto getPlugIn = reinterpret_cast<GetPlugInProc>(dlsym(library, "GetPlugIn"));
        ASSERT_NE(getPlugIn, nullptr);
        EXPECT_NE(getPlugIn(), GetPlugIn()) << "the bundle has its own plug-in object";
        EXPECT_EQ(getPlugIn()->GetPlugInNumber(), 0u);
        if (attach) {
            getPlugIn()->AttachResourceReference(nullptr);
            EXPECT_EQ(host::testing::LiveFiles(), files + 1);
        }
        EXPECT_EQ(dlclose(library), 0);
        EXPECT_EQ(host::testing::LiveFiles(), files);
    }
}

}  // namespace
