// The client in a window as a person plays it, on a virtual X server the test starts:
// the login screen's controls are clicked with the X server's own pointer (XTest), the
// client goes on to play, and the window's pixels, read back through the server, are the
// pixels of the screenshot the client writes of the same frame.

#include "engine/render/UIRenderer.h"
#include "engine/ui/Texture2D.h"
#include "tools/devserver/peers/DevPeers.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vek::DevServer {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kBuild = VEK_BINARY_DIR;
const std::string kHere = VEK_TEST_BINARY_DIR;
constexpr int kScreenWidth = 1280, kScreenHeight = 720;

std::optional<fs::path> FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const fs::path candidate = fs::path(folders.substr(start, end - start)) / name;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// True once `done` holds, asked every 50 ms for at most `seconds`: a client in a window keeps
// to the wall clock, as the person watching it does, and the X server works in real time.
bool WaitFor(double seconds, const std::function<bool()>& done) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// A program the test started, ended (by its id) when the test is done with it.
class Child {
public:
    // Runs `argv` with `environment` added; its output (stdout and stderr) is collected
    // when `collect`, else dropped. `keepOpen` stays open in the child.
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               bool collect, int keepOpen = -1) {
        int out[2];
        if (::pipe2(out, O_CLOEXEC) != 0) return false;
        pid_ = ::fork();
        if (pid_ < 0) return false;
        if (pid_ == 0) {
            if (keepOpen >= 0) ::fcntl(keepOpen, F_SETFD, 0);
            const int sink = collect ? out[1] : ::open("/dev/null", O_WRONLY);
            ::dup2(sink, 1);
            ::dup2(sink, 2);
            for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
            std::vector<char*> args;
            for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(out[1]);
        reader_ = std::thread([this, fd = out[0]] {
            char buffer[4096];
            for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) {
                std::lock_guard lock(mutex_);
                output_.append(buffer, static_cast<std::size_t>(got));
            }
            ::close(fd);
        });
        return true;
    }
    // Asked to end first, so that the X server removes its socket and lock file.
    ~Child() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGTERM);
            if (!Wait(5)) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, nullptr, 0);
            }
        }
        if (reader_.joinable()) reader_.join();
    }

    std::string Output() {
        std::lock_guard lock(mutex_);
        return output_;
    }
    bool Said(const std::string& text) { return Output().find(text) != std::string::npos; }
    // The exit status once it has ended within `seconds`; none (and it is still running) else.
    std::optional<int> Wait(double seconds) {
        WaitFor(seconds, [this] {
            int status = 0;
            if (!status_ && ::waitpid(pid_, &status, WNOHANG) == pid_)
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return status_.has_value();
        });
        if (status_ && reader_.joinable()) reader_.join();
        return status_;
    }

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
    std::thread reader_;
    std::mutex mutex_;
    std::string output_;
};

// Where the object at `path` of a window template (names from its root, "/" between)
// shows on the design screen, in pixels from the top left: its offsets from the screen's
// middle added up along the path.
std::optional<std::pair<int, int>> TemplatePoint(const std::string& templateFile, const std::string& path) {
    std::ifstream in(templateFile);
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded() || !file.contains("root")) return std::nullopt;
    const nlohmann::json* node = &file["root"];
    double x = 0, y = 0;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        if (node->value("name", "") != name) {
            const nlohmann::json* child = nullptr;
            if (const auto children = node->find("children"); children != node->end())
                for (const nlohmann::json& candidate : *children)
                    if (candidate.value("name", "") == name) child = &candidate;
            if (!child) return std::nullopt;
            node = child;
        }
        if (node->contains("pos")) {
            x += (*node)["pos"][0].get<double>();
            y += (*node)["pos"][1].get<double>();
        }
        start = end + 1;
    }
    return std::pair{static_cast<int>(kScreenWidth / 2 + x), static_cast<int>(kScreenHeight / 2 - y)};
}

// The client makes and drops windows of its own while the test looks at the server's tree, so
// a window the tree named can be gone by the time it is asked about. Xlib's default handler
// ends the process on that error; this one lets the request fail instead, and the caller
// sees the failure in what the request returns.
int LetRequestFail(Display*, XErrorEvent*) { return 0; }

// The top-level window whose name is `title`; 0 while there is none.
Window FindWindow(Display* display, const char* title) {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::string(name) == title) found = children[i];
            XFree(name);
        }
    }
    if (children) XFree(children);
    return found;
}

// The window's pixels as the X server holds them (opaque).
std::shared_ptr<Engine::Texture2D> ReadWindow(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return nullptr;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return nullptr;
    auto pixels = std::make_shared<Engine::Texture2D>(attributes.width, attributes.height);
    std::vector<std::uint8_t>& rgba = pixels->Rgba();
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * attributes.width + x) * 4];
            out[0] = static_cast<std::uint8_t>((pixel & image->red_mask) >> 16);
            out[1] = static_cast<std::uint8_t>((pixel & image->green_mask) >> 8);
            out[2] = static_cast<std::uint8_t>(pixel & image->blue_mask);
            out[3] = 255;
        }
    XDestroyImage(image);
    return pixels;
}

// The X server's pointer moved onto the window's pixel (x, y), pressed and released there
// with the left button, as a mouse does it.
void Click(Display* display, Window window, std::pair<int, int> at) {
    int rootX = 0, rootY = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), at.first, at.second, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(display, 1, True, CurrentTime);
    XFlush(display);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(display, 1, False, CurrentTime);
    XFlush(display);
}

void CloseWindow(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

bool SameColour(const Engine::Texture2D& picture, std::pair<int, int> at, std::uint32_t rgb) {
    const std::uint8_t* p =
        &picture.Rgba()[(static_cast<std::size_t>(at.second) * picture.width() + at.first) * 4];
    return p[0] == (rgb >> 16 & 0xFF) && p[1] == (rgb >> 8 & 0xFF) && p[2] == (rgb & 0xFF);
}

class WindowPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<fs::path> xvfb = FindProgram("Xvfb");
        if (!xvfb) GTEST_SKIP() << "Xvfb is not installed (scripts/install-deps.sh installs it)";
        // The server picks a free display and writes its number down the pipe.
        int number[2];
        ASSERT_EQ(::pipe2(number, O_CLOEXEC), 0);
        ASSERT_TRUE(server.Start({xvfb->string(), "-displayfd", std::to_string(number[1]), "-screen", "0",
                                  "1600x900x24", "-nolisten", "tcp"},
                                 {}, false, number[1]));
        ::close(number[1]);
        std::string digits;
        pollfd ready{number[0], POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 10000) == 1 && ::read(number[0], &c, 1) == 1 && c != '\n') digits += c;
        ::close(number[0]);
        ASSERT_FALSE(digits.empty()) << "Xvfb gave no display number";
        displayName = ":" + digits;
        display = XOpenDisplay(displayName.c_str());
        ASSERT_NE(display, nullptr) << displayName;
        XSetErrorHandler(LetRequestFail);
        int event = 0, error = 0, major = 0, minor = 0;
        ASSERT_TRUE(XTestQueryExtension(display, &event, &error, &major, &minor))
            << "the server has no XTest";
        std::string peersError;
        ASSERT_TRUE(peers.Start(peersError)) << peersError;
    }
    void TearDown() override {
        if (display) XCloseDisplay(display);
    }

    Child server;
    std::string displayName;
    Display* display = nullptr;
    DevPeers peers{{.contentRoot = kBuild + "/content-server"}};
};

TEST_F(WindowPlayTest, ClickedThroughTheXServerItPlaysAndTheWindowShowsTheScreenshotsPixels) {
    const std::string templates = VEK_SOURCE_DIR "/content/ui/windows/LoginPanelView.json";
    const auto agreement = TemplatePoint(templates, "LoginPanelView/LoginView/AgreementToggle");
    const auto login = TemplatePoint(templates, "LoginPanelView/LoginView/LoginButton");
    ASSERT_TRUE(agreement && login) << templates;
    const std::string notice = VEK_SOURCE_DIR "/content/ui/windows/SysmsgNoticePanel.json";
    const auto confirm = TemplatePoint(notice, "SysmsgNoticePanel/Body/Confirm");
    ASSERT_TRUE(confirm) << notice;

    const std::string save = kHere + "/save-window";
    const std::string shot = kHere + "/play-offscreen.png";
    fs::remove_all(save);
    fs::remove(shot);
    Child client;
    // Libraries that SDL loads at run time for the display and the sound are unloaded again
    // before the leak check runs, which then can neither name nor suppress what they keep;
    // the headless roads check the client's own memory.
    ASSERT_TRUE(client.Start(
        {kBuild + "/app/vek-client", "--window", "--data", kBuild + "/content", "--save", save, "--account",
         peers.account.Root(AccountRoot::Normal) + "," + peers.account.Root(AccountRoot::Fallback), "--user",
         "demo", "--until-state", "17", "--screenshot", shot},
        {"DISPLAY=" + displayName, "ASAN_OPTIONS=detect_leaks=0"}, true));

    Window window = 0;
    ASSERT_TRUE(WaitFor(30, [&] { return (window = FindWindow(display, "vek-client")) != 0; }))
        << client.Output();
    // The login view comes up with the announcement over it: read, and closed by its confirm
    // button (the colour of its lower half beside the label) once the window shows it.
    const std::pair<int, int> confirmEdge{confirm->first - 80, confirm->second + 16};
    ASSERT_TRUE(WaitFor(60, [&] {
        const auto shown = client.Said("flow state 10 ") ? ReadWindow(display, window) : nullptr;
        return shown && SameColour(*shown, confirmEdge, 0xc08020);
    })) << client.Output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Click(display, window, *confirm);
    // Then the login view shows its own button (its colour beside the label).
    const std::pair<int, int> buttonEdge{login->first - 140, login->second};
    ASSERT_TRUE(WaitFor(60, [&] {
        const auto shown = ReadWindow(display, window);
        return shown && SameColour(*shown, buttonEdge, 0xc08020);
    })) << client.Output();
    // As a person would: the user agreement ticked, then the login button.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Click(display, window, *agreement);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Click(display, window, *login);

    ASSERT_TRUE(WaitFor(90, [&] { return client.Said("vek-client: screenshot written to"); }))
        << client.Output();
    EXPECT_TRUE(client.Said("reached state 17 GamePlayState")) << client.Output();
    // The run has ended at play; the window holds its last frame, the one the screenshot shows.
    const std::shared_ptr<Engine::Texture2D> shown = ReadWindow(display, window);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(Engine::WritePng(*shown, kHere + "/window-play.png"));
    std::string error;
    const std::shared_ptr<Engine::Texture2D> offscreen = Engine::ReadPng(shot, &error);
    ASSERT_TRUE(offscreen) << error;
    ASSERT_EQ(shown->width(), offscreen->width());
    ASSERT_EQ(shown->height(), offscreen->height());
    int differing = 0;
    std::string first;
    for (int y = 0; y < shown->height(); ++y)
        for (int x = 0; x < shown->width(); ++x) {
            const std::uint8_t* a = &shown->Rgba()[(static_cast<std::size_t>(y) * shown->width() + x) * 4];
            const std::uint8_t* b =
                &offscreen->Rgba()[(static_cast<std::size_t>(y) * shown->width() + x) * 4];
            if (a[0] == b[0] && a[1] == b[1] && a[2] == b[2]) continue;
            if (differing++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
        }
    EXPECT_EQ(differing, 0) << "the first at " << first;

    // Closing the window quits: the preferences are written, the agreement the click ticked
    // among them.
    CloseWindow(display, window);
    const std::optional<int> status = client.Wait(20);
    ASSERT_TRUE(status) << "the client did not end when its window was closed\n" << client.Output();
    EXPECT_EQ(*status, 0) << client.Output();
    EXPECT_FALSE(client.Said("pressing the login button")) << "in a window only the person presses it";
    std::ifstream prefs(save + "/prefs.json");
    const nlohmann::json written = nlohmann::json::parse(prefs, nullptr, false);
    ASSERT_FALSE(written.is_discarded()) << client.Output();
    EXPECT_EQ(written["values"]["Agreement_checkBox"]["value"], 1) << written.dump(1);
}

} // namespace
} // namespace Vek::DevServer
