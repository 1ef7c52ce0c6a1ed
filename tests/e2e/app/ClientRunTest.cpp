// Runs the built client as a user would and reads what it prints.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>
#include <string>

namespace {

// Starts the client as a child process through the shell and judges it by its exit status and the
// text it printed. RunClient builds the command line, collects the output and returns both in this
// struct; the tests then search the text for messages. Runs that should get as far as play add
// kData, which points the client at the built content and a save folder. An exit code of -1 means
// that no status was obtained.
struct ClientRun {
    int exitCode = -1;
    std::string output; // stdout and stderr together
};

// `prefix` goes before the program (an environment for it).
ClientRun RunClient(const std::string& arguments, const std::string& prefix = "") {
    // The shell splits this string, so arguments and paths must not contain unquoted spaces. The
    // redirection comes last so that log lines and error messages end up in the one pipe.
    const std::string command = prefix + VEK_BINARY_DIR "/app/vek-client " + arguments + " 2>&1";
    ClientRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    std::size_t got = 0;
    // The pipe is drained before pclose waits for the child. A client that prints more than the
    // pipe holds would otherwise be stuck writing, or be cut off when the read end closes.
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), got);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The saved state goes into the build tree, never into the user's own data folder.
const std::string kData = " --data " VEK_BINARY_DIR "/content --save " VEK_BINARY_DIR "/tests/e2e/app/save";

TEST(ClientRunTest, StartsUpRunsTheFramesAndExitsCleanly) {
    const ClientRun run = RunClient("--frames 30" + kData);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::size_t at = 0;
    for (const char* line :
         {"ModuleRoot Awake ===> ", "ModuleRoot Awake ===> ", "bindInjections start===>",
          "bindInjections end===>", "DispatchSignal<StartupSignal> ===>", "ran 30 frames"}) {
        const std::size_t found = run.output.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << run.output;
        // Searching on from just past the last match enforces the order. It also makes the
        // repeated "ModuleRoot Awake" entry demand a second line, as the first one cannot match
        // twice.
        at = found + 1;
    }
}

TEST(ClientRunTest, PlainHttpBindingAddressIsRefusedAndTheShippedDescriptionKept) {
    const ClientRun run = RunClient("--frames 5 --inject-url http://127.0.0.1:9/bind.json" + kData);
    // Refusing the address does not end the run: the status is still 0, and the startup signal
    // shows that the client carried on.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("only https"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("DispatchSignal<StartupSignal> ===>"), std::string::npos) << run.output;
}

TEST(ClientRunTest, StopsByItselfWithoutALimit) {
    // No --frames or --seconds is given, so the client has to end by itself; RunClient sets no
    // time limit and would wait for as long as it ran.
    const ClientRun run = RunClient("--log-level error" + kData);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("ModuleRoot Awake"), std::string::npos)
        << "info lines are hidden at level error";
}

TEST(ClientRunTest, SecondsAreCountedInVirtualFrames) {
    // Half a second at 60 virtual frames a second is 0.5 x 60 = 30 frames, however fast the
    // machine is.
    const ClientRun run = RunClient("--seconds 0.5" + kData);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("ran 30 frames"), std::string::npos) << run.output;
}

TEST(ClientRunTest, WritesAScreenshotOfTheScreenWhenAsked) {
    const std::string path = VEK_BINARY_DIR "/tests/e2e/app/screen.png";
    // A picture left by an earlier run would let the test pass without a new one being written.
    std::remove(path.c_str());
    const ClientRun run = RunClient("--frames 3 --screenshot " + path + kData);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr) << run.output;
    std::array<unsigned char, 8> magic{};
    const std::size_t got = std::fread(magic.data(), 1, magic.size(), file);
    std::fclose(file);
    // The eight bytes that open every PNG file. They show the format, not what the picture
    // contains.
    const std::array<unsigned char, 8> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(got, magic.size());
    EXPECT_EQ(magic, png);
}

TEST(ClientRunTest, InvalidOptionsExplainThemselvesWithStatusTwo) {
    const struct {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"--frames", "--frames needs a value"},
        {"--frames 0", "--frames needs a whole number"},
        {"--frames ten", "--frames needs a whole number"},
        {"--seconds -1", "--seconds needs a positive number"},
        {"--log-level loud", "--log-level is one of"},
        {"--bogus", "unknown option \"--bogus\""},
        {"stray", "unknown option \"stray\""},
        {"--help=yes", "unknown option \"--help=yes\""},
        {"--data /nonexistent/folder", "does not exist"},
        {"--save", "--save needs a value"},
        {"--screen 640x0", "--screen is plain, notched or WIDTHxHEIGHT"},
    };
    // kData is left out on purpose: appended, it would put another word after "--frames" or
    // "--save", which must stand last for their value to be missing.
    for (const auto& c : cases) {
        const ClientRun run = RunClient(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    }
}

TEST(ClientRunTest, AWindowWithoutADisplayIsRefusedWithTheReason) {
    // Whatever display the test's own session has is hidden from the client.
    const std::string hidden = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ";
    const ClientRun run = RunClient("--window --frames 5" + kData, hidden);
    // Status 1 sets a failed start apart from the 2 that a wrong option gives.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("vek-client: --window: no display to open a window on"), std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("ran 5 frames"), std::string::npos) << "nothing runs without its screen";
}

TEST(ClientRunTest, HelpNamesTheOptions) {
    const ClientRun run = RunClient("--help");
    EXPECT_EQ(run.exitCode, 0);
    for (const char* option :
         {"--frames", "--seconds", "--data", "--save", "--screenshot", "--log-level", "--help"})
        EXPECT_NE(run.output.find(option), std::string::npos) << option;
    // The hooks left open on purpose follow, each with its reason.
    EXPECT_NE(run.output.find("\n  NationWarUtility.world: the nation-war window"), std::string::npos)
        << run.output;
}

} // namespace
