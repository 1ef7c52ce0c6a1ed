/*
 * Gives the login view tests a running UI: a scene under a UI root, a clock that Frame steps by
 * hand, and a host that answers the screens from plain fields. A test fills those fields, calls
 * Open to build a window and run two frames, then clicks or dispatches and reads back labels,
 * visibility and what the host recorded. The host is installed as the current one in SetUp and
 * withdrawn in TearDown before the scene goes. Choices such as the current server are not recorded
 * by RecordingHost itself but kept by its base class.
 */
#pragma once
// A scene with a 1280x720 UI root on the virtual clock, a recording host for the
// screens, the demo texts the screens show, and windows built from the shipped
// templates in content/ui/windows.

#include "core/Debugger.h"
#include "engine/inject/Signal.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/ClockSource.h"
#include "engine/time/Time.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "loginview/LoginViewHost.h"
#include "loginview/LoginViewsPlug.h"
#include "tests/ui/ShippedWindows.h"
#include "ui/framework/Window.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "ui/text/Localized.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Vek::Core::Testing {

using Engine::GameObject;

// 2026-12-28 04:00 UTC, noon of the device's day.
constexpr std::int64_t kNow = 1798430400;
constexpr std::int64_t kDay = 86400;

// Every text the screens read, as "<id>:" so that tests see which text was chosen.
inline void LoadDemoTexts() {
    std::string table;
    for (int id : {34,  120, 121, 291, 292, 293, 294, 295, 296, 297, 298,
                   299, 300, 301, 302, 303, 304, 305, 735, 896, 899, 900})
        table += std::to_string(id) + ";<" + std::to_string(id) + ">\n";
    // The table has one "id;text" line per entry: id 34 becomes 34;<34>, and a label using it
    // shows <34>. A screen that starts to read another id needs that id in the list above.
    Utils::Localized::Instance().ReadToDic("test", 0, table);
}

// Builds the expected text the same way as the table does, so "3" + T(292) is the string 3<292>.
inline std::string T(int id) { return "<" + std::to_string(id) + ">"; }

// Name and port follow from the sub id: server 7 is called S7 and has port 7007, so a label
// reading S22 tells which server was taken. The opening time is narrowed to 32 unsigned bits,
// which kNow and the offsets used in the tests fit.
inline ServerVO Server(int uid, int subId, std::int64_t openTime) {
    ServerVO server;
    server.uid = uid;
    server.subId = subId;
    server.openTime = static_cast<std::uint32_t>(openTime);
    server.name = "S" + std::to_string(subId);
    server.addr = "127.0.0.1:" + std::to_string(7000 + subId);
    return server;
}

// Servers 1..count with uid 1000 + sub id, opened on the days before kNow.
inline ServerData Servers(int first, int last, std::int64_t openedBefore = 30 * kDay) {
    ServerData data;
    // Both ends are included, and each server opens one minute after the one before it. With the
    // default, server 1 opens 30 days before kNow plus 60 seconds and server 23 plus 1380 seconds,
    // so a higher sub id means a later opening.
    for (int subId = first; subId <= last; ++subId)
        data.serVos.push_back(Server(1000 + subId, subId, kNow - openedBefore + subId * 60));
    return data;
}

// Some public fields are inputs that a test sets, others are outputs that it reads, and the
// overrides move data between them. Calls kept in vectors are appended in order, so comparing a
// whole vector checks how often and in which order they came.
class RecordingHost : public ILoginViewHost {
public:
    bool dev = false;
    // While this is empty, Servers() returns null. Otherwise it hands out a pointer into this
    // field, so a change made here is what the screens read through that pointer.
    std::optional<ServerData> servers;
    LoginData login;
    // Server time is separate from the virtual clock: running frames leaves it where it is, and a
    // test moves it by assignment.
    std::int64_t now = kNow;
    std::map<std::string, int> prefs;
    std::map<std::string, std::string> stringPrefs;
    std::map<int, std::string> constants{
        {1737, "agree_box"}, {1735, "agree_version"}, {1734, "agree_opened"}};
    std::vector<int> events, openedMenus, closedMenus;
    std::vector<std::string> sounds;
    std::vector<std::pair<std::string, int>> registered;
    std::vector<std::string> switches;
    int quits = 0;
    int sex = 0;
    std::string roleName;
    int randomDraws = 0;
    std::vector<std::pair<int, std::string>> confirms;
    // Holds the callback of the latest confirmation without running it; a test presses OK by
    // calling it. A second Confirm replaces the callback, while confirms keeps both entries.
    std::function<void()> pendingConfirm;
    // The answer of both channel switches. The attempt is added to switches whichever answer is
    // set.
    bool switchChanges = true;
    std::set<std::string> forbidden;
    std::optional<MyServerData> myServers;

    bool guest = false;
    bool nostalgicChannel = false;
    bool HasNostalgicChannel() const override { return nostalgicChannel; }
    bool IsDevMode() const override { return dev; }
    bool SupportsGuest() const override { return guest; }
    LoginData* Login() override { return &login; }
    const ServerData* Servers() const override { return servers ? &*servers : nullptr; }
    std::int64_t UnixNow() const override { return now; }
    int PrefInt(const std::string& key, int fallback) const override {
        auto it = prefs.find(key);
        return it == prefs.end() ? fallback : it->second;
    }
    // There is no fallback argument here, so a missing key reads as an empty string. Texts and
    // numbers live in separate maps, so one key can hold both.
    std::string PrefString(const std::string& key) const override {
        auto it = stringPrefs.find(key);
        return it == stringPrefs.end() ? std::string() : it->second;
    }
    void SetPrefInt(const std::string& key, int value) override { prefs[key] = value; }
    std::optional<std::string> ConstText(int id) const override {
        auto it = constants.find(id);
        return it == constants.end() ? std::nullopt : std::optional(it->second);
    }
    // Goes through ConstText, so one map serves both getters. The result is 0 for an unknown id
    // and also for a text that does not begin with a number, such as agree_box.
    int ConstInt(int id) const override { return std::atoi(ConstText(id).value_or("0").c_str()); }
    void RaiseFlowEvent(int id) override { events.push_back(id); }
    void OpenMenu(int id) override { openedMenus.push_back(id); }
    void CloseMenu(int id) override { closedMenus.push_back(id); }
    int agreementViews = 0;
    void OpenAgreementView() override { ++agreementViews; }
    void PlaySound(const std::string& name) override { sounds.push_back(name); }
    // The login windows' pictures as the demo content ships them, and the names asked for.
    std::vector<std::string> textures;
    std::shared_ptr<Engine::Texture2D> Texture(const std::string& name) override {
        // Recorded before the file is looked for, so the list also names pictures that turn out
        // not to exist.
        textures.push_back(name);
        std::ifstream in(std::string(VEK_SOURCE_DIR) + "/content/assets/src/ui/login/" + name + ".picture");
        if (!in) return nullptr;
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Engine::TextureAsset::RegisterDecoder();
        const auto asset = std::dynamic_pointer_cast<Engine::TextureAsset>(
            Engine::AssetDecoders::Decode(name + ".picture", bytes));
        // The cast gives null if decoding yields nothing or another kind of asset, so the caller
        // gets null in those cases as it does for an absent file.
        return asset ? asset->texture() : nullptr;
    }
    void Confirm(int id, const std::string& argument, std::function<void()> onOk) override {
        confirms.emplace_back(id, argument);
        pendingConfirm = std::move(onOk);
    }
    bool SwitchToBuiltInChannel() override {
        switches.push_back("built-in");
        return switchChanges;
    }
    bool SwitchToNostalgicChannel() override {
        switches.push_back("nostalgic");
        return switchChanges;
    }
    void ForcedQuit() override { ++quits; }
    bool PassesWordFilter(const std::string& text) override { return !forbidden.contains(text); }
    std::string RandomName(int sexId) override {
        // One counter serves both values of sexId and is raised before use: a first draw for 0
        // gives M1, and a next draw for 1 gives W2.
        return (sexId == 0 ? "M" : "W") + std::to_string(++randomDraws);
    }
    void SendRegister(const std::string& name, int sexId) override { registered.emplace_back(name, sexId); }
    int RoleSex() const override { return sex; }
    void SetRoleSex(int sexId) override { sex = sexId; }
    void SetRoleName(const std::string& name) override { roleName = name; }
    void RequestMyServers(std::function<void(std::optional<MyServerData>)> answer) override {
        // The answer arrives inside the call, so no frame has to run between the request and its
        // result. An empty myServers is passed on as no data.
        answer(myServers);
    }
    Engine::Signal<int>* RoleWarningSignal() override { return &warnings; }
    Engine::Signal<int> warnings;
};

inline std::string ReadTemplate(const std::string& file) { return Vek::Testing::ShippedWindowFile(file); }

// A derived fixture with its own setup calls this SetUp first and this TearDown last, so that its
// additions live inside the lifetime of the scene and the host.
class LoginViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::EngineLog::SetConsoleEnabled(false);
        // The listener captures this, so it has to be removed before the fixture is destroyed. The
        // text comes as a view and is copied into a string, because the view need not outlive the
        // call.
        logListener =
            Engine::EngineLog::AddListener([this](Engine::LogType, std::string_view text, std::string_view,
                                                  bool) { logs.emplace_back(text); });
        // Virtual time is on before the scene exists, so the scene's frames run on the steps made
        // by Frame and not on real time.
        clock = Engine::Time::UseVirtualClock();
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Engine::UIRoot::SetScreenSize({1280.f, 720.f});
        uiRoot = GameObject::Create("UIRoot");
        // The same height as the screen, so one UI unit is one pixel and the render tests can
        // probe layout positions directly.
        uiRoot->AddComponent<Engine::UIRoot>()->manualHeight = 720;
        uiRoot->AddComponent<Engine::UIPanel>();
        RegisterLoginViewComponents();
        LoadDemoTexts();
        ILoginViewHost::Install(&host);
    }

    void TearDown() override {
        // Withdrawn while the scene still exists, so objects destroyed by the reset below no
        // longer find the recording host as the current one.
        ILoginViewHost::Install(nullptr);
        scene.reset();
        Engine::EngineLog::RemoveListener(logListener);
        Engine::EngineLog::SetConsoleEnabled(true);
    }

    // An instance of a shipped template under the UI root, woken up and started.
    GameObject* Open(const std::string& file) {
        std::string error;
        GameObject* prototype = Module::UI::BuildWindowTemplateFromJson(ReadTemplate(file), &error);
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and the next line leaves with null.
        EXPECT_NE(prototype, nullptr) << error;
        if (!prototype) return nullptr;
        GameObject* window = Engine::Object::Instantiate(*prototype, uiRoot);
        // The window is a copy, so the prototype is removed at once; otherwise two sets of the
        // same objects would exist side by side.
        Engine::Object::DestroyImmediate(prototype);
        window->SetActive(true);
        if (auto* w = window->GetComponent<Module::UI::Window>()) w->Show();
        Frame(2);
        return window;
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Time moves before the scene runs, so each frame sees its own 1/60 second; Frame(2)
            // covers about 0.033 seconds.
            clock->Advance(1.0 / 60.0);
            scene->RunFrame();
        }
    }

    static void Click(GameObject* root, std::string_view path) {
        // An empty path means the root itself, as for list cells that are clicked as a whole. The
        // message goes straight to the object, without a pointer position. If the target is
        // missing, the ASSERT leaves only Click: the test is marked failed but goes on.
        GameObject* target = path.empty() ? root : root->FindChild(path);
        ASSERT_NE(target, nullptr) << path;
        target->SendMessage("OnClick");
    }
    static Engine::UILabel* Label(GameObject* root, std::string_view path) {
        GameObject* target = root->FindChild(path);
        return target ? target->GetComponent<Engine::UILabel>() : nullptr;
    }
    static std::string Text(GameObject* root, std::string_view path) {
        Engine::UILabel* label = Label(root, path);
        // A missing label gives a text such as <missing IdLabel>, so the comparison fails with the
        // path in its message instead of reading through null.
        return label ? label->text() : "<missing " + std::string(path) + ">";
    }
    static Engine::UIInput* Input(GameObject* root, std::string_view path) {
        GameObject* target = root->FindChild(path);
        return target ? target->GetComponent<Engine::UIInput>() : nullptr;
    }
    static bool Shown(GameObject* root, std::string_view path) {
        GameObject* target = root->FindChild(path);
        // An object under an inactive parent counts as not shown, and so does a path that leads to
        // no object.
        return target && target->ActiveInHierarchy();
    }
    int Logged(std::string_view part) const {
        // Counts log entries, not occurrences: an entry that contains the part twice adds one.
        return int(std::count_if(logs.begin(), logs.end(),
                                 [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }

    std::shared_ptr<Engine::VirtualClockSource> clock;
    std::unique_ptr<Engine::Scene> scene;
    GameObject* uiRoot = nullptr;
    RecordingHost host;
    std::vector<std::string> logs;
    int logListener = 0;
};

} // namespace Vek::Core::Testing
