#include "win16/main/options.h"

#include <gtest/gtest.h>

#include <vector>

namespace win16::launch {
namespace {

ParsedOptions parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "prog");
    return parseOptions(static_cast<int>(args.size()), args.data());
}

TEST(LaunchOptions, DefaultsFitTheMonitor)
{
    ParsedOptions parsed = parse({});
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.width, 1024);
    EXPECT_EQ(parsed.options.height, 768);
    EXPECT_EQ(parsed.options.scale, 0);
    EXPECT_EQ(parsed.options.backend, BackendKind::Sdl);
    EXPECT_EQ(parsed.options.mode, backend::WindowMode::Windowed);
    EXPECT_EQ(parsed.options.commandLine, "");
}

TEST(LaunchOptions, LayerOptionsAreTakenAndTheRestJoined)
{
    ParsedOptions parsed = parse({ "--screen=640x480", "model.tmf", "--scale=2", "/x", "--fullscreen" });
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.options.width, 640);
    EXPECT_EQ(parsed.options.height, 480);
    EXPECT_EQ(parsed.options.scale, 2);
    EXPECT_EQ(parsed.options.mode, backend::WindowMode::Fullscreen);
    EXPECT_EQ(parsed.options.commandLine, "model.tmf /x");
}

TEST(LaunchOptions, HeadlessWithAndWithoutScript)
{
    ParsedOptions bare = parse({ "--headless" });
    EXPECT_EQ(bare.options.backend, BackendKind::Headless);
    EXPECT_EQ(bare.options.script, "");
    ParsedOptions scripted = parse({ "--headless=run.txt", "a" });
    EXPECT_EQ(scripted.options.backend, BackendKind::Headless);
    EXPECT_EQ(scripted.options.script, "run.txt");
    EXPECT_EQ(scripted.options.commandLine, "a");
}

TEST(LaunchOptions, DoubleDashLeavesTheRestToTheProgram)
{
    ParsedOptions parsed = parse({ "a", "--", "--scale=3", "--headless" });
    EXPECT_EQ(parsed.options.scale, 0);
    EXPECT_EQ(parsed.options.backend, BackendKind::Sdl);
    EXPECT_EQ(parsed.options.commandLine, "a --scale=3 --headless");
}

TEST(LaunchOptions, UnknownDashOptionsBelongToTheProgram)
{
    EXPECT_EQ(parse({ "--verbose", "-x" }).options.commandLine, "--verbose -x");
}

TEST(LaunchOptions, BadValuesAreRefused)
{
    const char* bad[] = { "--screen=640", "--screen=640x", "--screen=10x10", "--screen=9000x600",
        "--screen=axb", "--scale=0", "--scale=17", "--scale=two", "--scale=" };
    for (const char* arg : bad) {
        ParsedOptions parsed = parse({ arg });
        EXPECT_NE(parsed.error, "") << arg;
        EXPECT_NE(parsed.error.find(arg), std::string::npos) << arg << ": " << parsed.error;
    }
}

} // namespace
} // namespace win16::launch
