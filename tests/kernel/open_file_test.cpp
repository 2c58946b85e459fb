// OpenFile: the full path it reports, the DOS errors of a failure, and the
// opens it makes through the plain file calls.
#include "kernel_fixture.h"

#include <string>
#include <vector>

namespace {

class OpenFileTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        writeHost("models/house.tmf", "house");
        fs::create_directories(host("empty"));
        ASSERT_EQ(_chdir("D:\\MODELS"), 0); // kept as the host spells it: D:\models
    }

    OFSTRUCT of {};
};

TEST_F(OpenFileTest, ParseMakesThePathWholeAndTouchesNothing)
{
    struct Case {
        const char* name;
        const char* full;
    };
    const std::vector<Case> cases = {
        {"house.tmf", "D:\\models\\house.tmf"},       {"new.tmf", "D:\\models\\new.tmf"},
        {"..\\EMPTY\\A.TMF", "D:\\EMPTY\\A.TMF"},     {"D:A.TMF", "D:\\models\\A.TMF"},
        {"\\NOFOLDER\\B.TMF", "D:\\NOFOLDER\\B.TMF"}, {"d:\\x\\.\\y.tmf", "D:\\x\\y.tmf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        of = {};
        EXPECT_EQ(OpenFile(c.name, &of, OF_PARSE), 0);
        EXPECT_STREQ(of.szPathName, c.full);
        EXPECT_EQ(of.nErrCode, 0);
        EXPECT_EQ(of.cBytes, sizeof(OFSTRUCT));
    }
    EXPECT_FALSE(fs::exists(host("models/new.tmf"))) << "parsing made a file";
}

// A path whose whole form does not fit the structure fails rather than
// being cut into the name of another file.
TEST_F(OpenFileTest, FailuresCarryTheDosError)
{
    std::string fits(OFS_MAXPATHNAME - 1 - std::string("D:\\MODELS\\").size(), 'A');
    std::string tooLong = fits + "B";
    struct Case {
        std::string name;
        UINT style;
        WORD error;
    };
    const std::vector<Case> cases = {
        {"missing.tmf", OF_READ, 2},
        {"missing.tmf", OF_EXIST, 2},
        {"\\EMPTY\\missing.tmf", OF_READ, 2},
        {"\\NOFOLDER\\house.tmf", OF_EXIST, 3},
        {"\\NOFOLDER\\new.tmf", OF_CREATE, 3},
        {"X:\\house.tmf", OF_PARSE, 3},
        {tooLong, OF_PARSE, 3},
        {std::string(200, 'C'), OF_PARSE, 3},
        {"house.tmf", OF_DELETE, 1},
        {"house.tmf", OF_READ | OF_PROMPT, 1},
        {"house.tmf", OF_READ | OF_VERIFY, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " style " + std::to_string(c.style));
        of = {};
        EXPECT_EQ(OpenFile(c.name.c_str(), &of, c.style), HFILE_ERROR);
        EXPECT_EQ(of.nErrCode, c.error);
    }
    EXPECT_EQ(OpenFile(fits.c_str(), &of, OF_PARSE), 0) << "the longest path that fits";
    EXPECT_EQ(std::string(of.szPathName).size(), static_cast<size_t>(OFS_MAXPATHNAME - 1));
    EXPECT_EQ(OpenFile("house.tmf", nullptr, OF_PARSE), HFILE_ERROR);
    EXPECT_EQ(readHost("models/house.tmf"), "house") << "a refused style touched the file";
}

TEST_F(OpenFileTest, OpensCreatesAndReopensThroughTheStructure)
{
    HFILE made = OpenFile("made.tmf", &of, OF_CREATE);
    ASSERT_NE(made, HFILE_ERROR);
    EXPECT_STREQ(of.szPathName, "D:\\models\\made.tmf");
    EXPECT_EQ(_lwrite(made, "made", 4), 4u);
    EXPECT_EQ(_lclose(made), 0);
    ASSERT_EQ(_chdir("D:\\"), 0);

    HFILE again = OpenFile(nullptr, &of, OF_REOPEN | OF_READ);
    ASSERT_NE(again, HFILE_ERROR) << "the kept path is whole, whatever the folder now";
    char text[8] = {};
    EXPECT_EQ(_lread(again, text, sizeof(text)), 4u);
    EXPECT_STREQ(text, "made");

    OFSTRUCT other {};
    HFILE exclusive = OpenFile("\\MODELS\\HOUSE.TMF", &other, OF_READ | OF_SHARE_EXCLUSIVE);
    ASSERT_NE(exclusive, HFILE_ERROR);
    EXPECT_EQ(OpenFile("\\MODELS\\house.tmf", &other, OF_READ), HFILE_ERROR);
    EXPECT_EQ(other.nErrCode, 5) << "a file another open holds is access denied";
    EXPECT_EQ(_lclose(exclusive), 0);
    EXPECT_EQ(_lclose(again), 0);
}

TEST_F(OpenFileTest, ExistLeavesNoFileOpen)
{
    HFILE found = OpenFile("HOUSE.TMF", &of, OF_EXIST);
    ASSERT_NE(found, HFILE_ERROR);
    EXPECT_STREQ(of.szPathName, "D:\\models\\HOUSE.TMF");
    EXPECT_EQ(_lclose(found), HFILE_ERROR) << "the handle was left open";
    HFILE exclusive = _lopen("HOUSE.TMF", OF_READ | OF_SHARE_EXCLUSIVE);
    EXPECT_NE(exclusive, HFILE_ERROR) << "the test open still holds the file";
    _lclose(exclusive);
}

} // namespace
