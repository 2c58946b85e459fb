// A model file named on the command line opens instead of the start-up file,
// through the same load as Open: a bad one gets the program's message and
// the program starts untitled.
#include "app_fixture.h"

#include "resource.h"

namespace app_test {
namespace {

// The first recent model's menu text, "" when none is listed.
std::string firstRecentItem()
{
    char text[TEXT_SIZE] = "";
    GetMenuString(AppState.hMenu, CMD_RECENT1, text, sizeof text, MF_BYCOMMAND);
    return text;
}

class CommandLineTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        writeFile("WELCOME.TMF", modelBytes(25, 18, "Welcome"));
        writeFile("MY MODELS/TWO.TMF", modelBytes(25, 18, "Two", 4, 0x0101, 0));
        writeFile("ONE.TMF", modelBytes(25, 18, "One", 2, 0x0102, 0));
        writeFile("NOTES.TXT", "not a model at all, but long enough to be read as one..........");
    }
};

TEST_F(CommandLineTest, TheNamedModelOpensInsteadOfTheStartupFile)
{
    struct Case {
        const char* commandLine;
        const char* modelPath;
        const char* title;
        const char* caption;
        const char* recent;
    };
    // The recent list is kept from case to case; the start-up model, first,
    // never joins it.
    const Case cases[] = {
        {"", "WELCOME.TMF", "Quillmark Tilewright - WELCOME.TMF", "Welcome", ""},
        {"C:\\ONE.TMF", "C:\\ONE.TMF", "Quillmark Tilewright - ONE.TMF", "One", "&1 ONE.TMF"},
        {"  one.tmf", "C:\\one.tmf", "Quillmark Tilewright - one.tmf", "One", "&1 one.tmf"},
        {"\"C:\\MY MODELS\\TWO.TMF\" C:\\ONE.TMF", "C:\\MY MODELS\\TWO.TMF",
         "Quillmark Tilewright - TWO.TMF", "Two", "&1 TWO.TMF"},
        {"C:\\ONE.TMF\tC:\\WELCOME.TMF", "C:\\ONE.TMF", "Quillmark Tilewright - ONE.TMF", "One",
         "&1 ONE.TMF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        restartProgram();
        h().step([&c](Harness&) {
            EXPECT_EQ(messageText(), "(none)");
            EXPECT_STREQ(AppState.modelPath, c.modelPath);
            EXPECT_EQ(windowText(AppState.hwndWorkplace), c.title);
            EXPECT_STREQ(Model.captionText, c.caption);
            EXPECT_EQ(firstRecentItem(), c.recent);
        });
        EXPECT_EQ(runProgram(c.commandLine), 0);
        EXPECT_EQ(h().stepsLeft(), 0u);
    }
}

TEST_F(CommandLineTest, ABadFileGetsTheProgramsMessageAndAnUntitledStart)
{
    struct Case {
        const char* commandLine;
        const char* message;
    };
    const Case cases[] = {
        {"C:\\NOTES.TXT", "File is not a Quillmark Tilewright model file"},
        {"C:\\NONE.TMF", "Error reading model file"},
        {"\"C:\\MY MODELS\"", "Error reading model file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.commandLine);
        restartProgram();
        h().step([&c](Harness& h) {
            EXPECT_EQ(messageText(), c.message);
            h.key("enter");
        });
        h().step([](Harness&) {
            EXPECT_EQ(messageText(), "(none)");
            EXPECT_STREQ(AppState.modelPath, "");
            EXPECT_EQ(windowText(AppState.hwndWorkplace), "(Untitled)");
        });
        EXPECT_EQ(runProgram(c.commandLine), 0);
        EXPECT_EQ(h().stepsLeft(), 0u);
    }
}

// A file handed over by a second copy (a global atom of its path) opens after
// the save question; Cancel keeps the model in hand. The atom goes either way.
TEST_F(CommandLineTest, AHandedOverFileOpensAfterTheSaveQuestion)
{
    struct Case {
        const char* answer;
        const char* title;
        const char* caption;
        const char* recent;
    };
    const Case cases[] = {
        {"escape", "Quillmark Tilewright - WELCOME.TMF", "Welcome", ""},
        {"n", "Quillmark Tilewright - ONE.TMF", "One", "&1 ONE.TMF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        restartProgram();
        h().step([](Harness&) {
            setModified(1);
            ATOM atom = GlobalAddAtom("C:\\ONE.TMF");
            PostMessage(AppState.hwndWorkplace, WM_OPENHANDEDMODEL, 0, MAKELPARAM(atom, 0));
        });
        h().step([&c](Harness& h) {
            EXPECT_EQ(messageText(), "Save changes to model?");
            h.key(c.answer);
        });
        h().step([&c](Harness&) {
            EXPECT_EQ(messageText(), "(none)");
            EXPECT_EQ(windowText(AppState.hwndWorkplace), c.title);
            EXPECT_STREQ(Model.captionText, c.caption);
            EXPECT_EQ(firstRecentItem(), c.recent);
            EXPECT_EQ(GlobalFindAtom("C:\\ONE.TMF"), 0) << "the atom was not deleted";
        });
        EXPECT_EQ(runProgram(""), 0);
        EXPECT_EQ(h().stepsLeft(), 0u);
    }
}

// A file handed over while a dialog is up waits for it to go; of two, the
// later one opens.
TEST_F(CommandLineTest, AFileHandedOverDuringADialogOpensOnceItGoes)
{
    makeHarness();
    h().step([](Harness&) { PostMessage(AppState.hwndWorkplace, WM_COMMAND, CMD_ABOUT, 0); });
    HWND about = 0;
    h().step([&about](Harness&) {
        about = GetActiveWindow();
        ASSERT_NE(about, AppState.hwndWorkplace) << "the About dialog is up";
        setModified(1);
        for (LPCSTR file : {"C:\\WELCOME.TMF", "C:\\ONE.TMF"}) {
            ATOM atom = GlobalAddAtom(file);
            PostMessage(AppState.hwndWorkplace, WM_OPENHANDEDMODEL, 0, MAKELPARAM(atom, 0));
        }
    });
    h().step([&about](Harness& h) {
        EXPECT_EQ(GetActiveWindow(), about) << "a question over the dialog";
        EXPECT_EQ(GlobalFindAtom("C:\\WELCOME.TMF"), 0) << "the earlier file was dropped";
        h.key("enter");
    });
    h().step([](Harness& h) {
        EXPECT_EQ(messageText(), "Save changes to model?");
        h.key("n");
    });
    h().step([](Harness&) {
        EXPECT_EQ(windowText(AppState.hwndWorkplace), "Quillmark Tilewright - ONE.TMF");
        EXPECT_EQ(GlobalFindAtom("C:\\ONE.TMF"), 0);
        EXPECT_EQ(AppState.handedModel, 0);
    });
    EXPECT_EQ(runProgram(), 0);
    EXPECT_EQ(h().stepsLeft(), 0u);
}

} // namespace
} // namespace app_test
