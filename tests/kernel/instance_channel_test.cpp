// The instance channel between two processes: a child announces a window
// class, the parent finds it and asks it to come up.
#include "kernel_fixture.h"
#include "win16/kernel/instance_channel.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class InstanceChannelTest : public KernelTest {
protected:
    void SetUp() override
    {
        KernelTest::SetUp();
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        m_oldRuntime = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("XDG_RUNTIME_DIR", m_root.string().c_str(), 1);
    }
    void TearDown() override
    {
        if (m_oldRuntime)
            setenv("XDG_RUNTIME_DIR", m_oldRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        KernelTest::TearDown();
    }

    // Child: announces the class, reports "ready", then polls until asked
    // to raise and reports the class it was asked for.
    [[noreturn]] static void runChild(int reportFd, const char* className)
    {
        win16::Context::instance().reset();
        win16::kernel::announceClass(className);
        bool listening = win16::kernel::instanceChannelDescriptor() >= 0;
        std::string ready = listening ? "ready\n" : "no channel\n";
        (void)!write(reportFd, ready.data(), ready.size());
        for (int tries = 0; tries < 1000; ++tries) {
            for (const auto& name : win16::kernel::pollRaiseRequests()) {
                std::string line = name + "\n";
                (void)!write(reportFd, line.data(), line.size());
                _exit(0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _exit(1);
    }

    static std::string readLine(int fd)
    {
        std::string line;
        char c = 0;
        while (read(fd, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    std::optional<std::string> m_oldRuntime;
};

TEST_F(InstanceChannelTest, FindsAndRaisesAnotherProcessesWindow)
{
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        runChild(report[1], "Tilewright");
    close(report[1]);
    ASSERT_EQ(readLine(report[0]), "ready");

    EXPECT_TRUE(win16::kernel::remoteClassExists("tilewright")) << "class names ignore case";
    EXPECT_FALSE(win16::kernel::remoteClassExists("Other"));
    EXPECT_FALSE(win16::kernel::raiseRemote("Other"));
    EXPECT_TRUE(win16::kernel::raiseRemote("TILEWRIGHT"));
    EXPECT_EQ(readLine(report[0]), "TILEWRIGHT") << "the child saw the request";

    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(report[0]);

    // The child ended without removing its socket: the next question
    // clears it away.
    fs::path socket = m_root / "win16" / (std::to_string(child) + ".sock");
    EXPECT_TRUE(fs::exists(socket));
    EXPECT_FALSE(win16::kernel::remoteClassExists("Tilewright"));
    EXPECT_FALSE(fs::exists(socket));
}

TEST_F(InstanceChannelTest, OwnClassesAreNotRemote)
{
    win16::kernel::announceClass("Tilewright");
    EXPECT_GE(win16::kernel::instanceChannelDescriptor(), 0);
    EXPECT_FALSE(win16::kernel::remoteClassExists("Tilewright"));
    EXPECT_TRUE(win16::kernel::pollRaiseRequests().empty());
    auto perms = fs::status(m_root / "win16").permissions();
    EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_all);
    win16::Context::instance().reset();
    EXPECT_FALSE(fs::exists(m_root / "win16" / (std::to_string(getpid()) + ".sock")))
        << "the socket goes with the state";
}

TEST_F(InstanceChannelTest, RefusesAFolderOthersCanOpen)
{
    fs::create_directories(m_root / "win16");
    fs::permissions(m_root / "win16", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
        fs::perm_options::replace);
    win16::kernel::announceClass("Tilewright");
    EXPECT_EQ(win16::kernel::instanceChannelDescriptor(), -1);
    EXPECT_FALSE(win16::kernel::remoteClassExists("Tilewright"));
}

TEST_F(InstanceChannelTest, WithdrawnClassIsNoLongerFound)
{
    int report[2];
    ASSERT_EQ(pipe(report), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        win16::Context::instance().reset();
        win16::kernel::announceClass("Gone");
        win16::kernel::announceClass("Kept");
        win16::kernel::withdrawClass("GONE");
        (void)!write(report[1], "ready\n", 6);
        for (int tries = 0; tries < 300; ++tries) {
            win16::kernel::pollRaiseRequests();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        _exit(0);
    }
    close(report[1]);
    ASSERT_EQ(readLine(report[0]), "ready");
    EXPECT_FALSE(win16::kernel::remoteClassExists("Gone"));
    EXPECT_TRUE(win16::kernel::remoteClassExists("Kept"));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(report[0]);
}

TEST_F(InstanceChannelTest, APeerHoldingOtherClassesIsNotAsked)
{
    // The child announces "Viewer" and then never polls, as a program busy
    // elsewhere: a question about "Tilewright" must not be put to it (it would
    // wait for an answer that does not come).
    int report[2];
    int go[2];
    ASSERT_EQ(pipe(report), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(report[0]);
        close(go[1]);
        win16::Context::instance().reset();
        win16::kernel::announceClass("Viewer");
        (void)!write(report[1], "ready\n", 6);
        char c = 0;
        (void)!read(go[0], &c, 1);
        pollfd pending{win16::kernel::instanceChannelDescriptor(), POLLIN, 0};
        std::string answer = ::poll(&pending, 1, 0) > 0 ? "asked\n" : "not asked\n";
        (void)!write(report[1], answer.data(), answer.size());
        _exit(0);
    }
    close(report[1]);
    close(go[0]);
    ASSERT_EQ(readLine(report[0]), "ready");
    EXPECT_FALSE(win16::kernel::remoteClassExists("Tilewright"));
    EXPECT_FALSE(win16::kernel::raiseRemote("Tilewright"));
    (void)!write(go[1], "x", 1);
    EXPECT_EQ(readLine(report[0]), "not asked");
    waitpid(child, nullptr, 0);
    close(report[0]);
    close(go[1]);
}

} // namespace
