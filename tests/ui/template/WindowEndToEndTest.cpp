// One window from content to screen: the menu row comes from the compiled "menu" blob,
// the template from the asset manager, the window manager opens it under the UI root,
// and the renderer draws what the template authored.

#include "TemplateTestSupport.h"

#include "data/AssetManager.h"
#include "data/Preferences.h"
#include "data/config/ConfigManager.h"
#include "engine/bundle/ResourceStore.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/render/UIRenderer.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "tests/ui/UiScreen.h"
#include "ui/framework/MUIRootModel.h"
#include "ui/framework/MenuConfig.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/ModuleManager.h"
#include "ui/framework/Window.h"
#include "ui/sysmsg/SysmsgManager.h"
#include "ui/template/AssetWindowTemplateSource.h"
#include "ui/template/UiWiring.h"
#include "ui/template/WindowTemplateBuilder.h"

#include <unistd.h>

#include <filesystem>

namespace Vek::Module::UI::Testing {
namespace {

namespace fs = std::filesystem;
using Engine::GameObject;

// A missing file comes back as an empty string, not as an error, which is why SetUp checks the
// bundle for emptiness.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement and can
// be read straight afterwards.
void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

class WindowEndToEndTest : public SceneTest {
protected:
    // Builds the client from the bottom up: files on disk, asset manager, screen, configuration
    // manager, wiring, and the menus last. Each stage uses the one before it, and the two loading
    // stages are run to their end before the next begins.
    void SetUp() override {
        SceneTest::SetUp();
        folder = fs::temp_directory_path() / ("vek_window_e2e_" + std::to_string(::getpid()));
        // Clears what an earlier run under the same process id may have left behind.
        fs::remove_all(folder);
        // A client data folder holding the shipped configuration bundle and one template.
        std::string error;
        std::string compiled =
            CompileWindowTemplate(ReadFixture("DemoWindow.json"), "DemoWindow.json", nullptr, &error);
        // An empty result means that the template did not compile; the reason is in error.
        ASSERT_FALSE(compiled.empty()) << error;
        std::string bundle = ReadBytes(fs::path(VEK_BINARY_DIR) / "content" / "config.bytes");
        ASSERT_FALSE(bundle.empty()) << "the build writes content/config.bytes";
        Write(folder / "Resources" / "windows" / "RulePanel.bytes", compiled);
        Write(folder / "Resources" / "config.bytes", bundle);
        // Each url is the path below Resources at which the file was written above, and each name
        // is what the asset is later asked for by.
        Core::AssetInfo bundleEntry{.name = "config", .url = "config.bytes"};
        Core::AssetInfo panel{.name = "RulePanel", .url = "windows/RulePanel.bytes"};
        Write(folder / "Resources" / "asset_list.bytes", Core::AssetListCodec::Encode({bundleEntry, panel}));

        store = std::make_unique<Engine::ResourceStore>(folder / "Resources");
        Core::AssetEnvironment env;
        // The environment holds plain pointers to the store and the preferences, so both have to
        // outlive the asset manager.
        env.resources = store.get();
        env.prefs = &prefs;
        env.persistentDataPath = folder / "device";
        // The clock is the fixture's own number, which only Run moves forward. Time in the asset
        // manager therefore follows the frames and not the machine's speed.
        env.now = [this] { return now; };
        env.serverRevision = env.originRevision = [] { return std::string("1.0.0"); };
        env.cachedRevision = [] { return std::string(); };
        fs::create_directories(env.persistentDataPath);
        assets = std::make_unique<Core::AssetManager>(env);
        assets->PrepareAssets();
        Run([this] { return assets->Status() != Core::AssetManager::ST_InitList; });
        // Run stops as soon as the status leaves ST_InitList, whatever comes next, and also when
        // its frames are used up, so success has to be checked separately.
        ASSERT_EQ(assets->Status(), Core::AssetManager::ST_InitListOK);

        Vek::Testing::CreateUiScreen({1136.f, 640.f}, 640);

        GameObject* root = GameObject::Create("MainRoot");
        config = root->AddComponent<Core::ConfigManager>();
        // Configuration loads go through the asset manager, so the bundle is found by its name in
        // the asset list just written. The callback reaches assets through the fixture, which has
        // to keep it alive while loads can still be made.
        config->assetLoader = [this](const std::string& name, bool async, auto done) {
            assets->Load(name, async, done);
        };
        wiring = std::make_unique<UiWiring>(
            UiWiringInputs{.root = root, .assets = assets.get(), .config = config});
        // The counter is static and may already have moved in an earlier test of the same process,
        // so the wait looks for a change and not for a fixed value. It is read before Initialize
        // so that a load finishing inside that call would be noticed too.
        const std::int32_t loadsBefore = Core::ConfigManager::confVer();
        config->Initialize();
        Run([&] { return Core::ConfigManager::confVer() != loadsBefore; });
        ASSERT_NE(Core::ConfigManager::confVer(), loadsBefore) << "the configuration bundle never arrived";
        // The menus start only after the bundle has arrived, because the menu table can't be made
        // before then.
        wiring->Menus()->Initialize();
    }
    // Goes from user to used. The wiring was given plain pointers to the root, the configuration
    // manager and the asset manager, so it is released before the scene is torn down and before
    // assets. The folder goes last, once the asset manager that reads from it is gone.
    void TearDown() override {
        wiring.reset();
        SceneTest::TearDown();
        MUIRootModel::Forget();
        assets.reset();
        fs::remove_all(folder);
    }
    // Frames, with the asset manager stepped in each, until `done` (at most ten seconds).
    template <class Done>
    void Run(Done done) {
        // 600 steps of 1/60 second make the ten seconds. The condition is tested before each
        // frame, so one that already holds costs none. Running out of frames is not reported here:
        // the caller has to check the condition again.
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            now += 1.0 / 60;
            if (assets) assets->Update();
            Frame();
        }
    }

    fs::path folder;
    double now = 0;
    Core::MemoryPreferences prefs;
    std::unique_ptr<Engine::ResourceStore> store;
    // Declared after prefs and store, to which it holds pointers. Members are destroyed in reverse
    // order, so it is gone before them even without the reset in TearDown.
    std::unique_ptr<Core::AssetManager> assets;
    Core::ConfigManager* config = nullptr;
    std::unique_ptr<UiWiring> wiring;
};

// Opens the menu by id and waits until it counts as visible, since the window need not be there
// when OpenMenu returns. It then checks the window's place in the scene, and after that the pixels
// of a rendered picture.
TEST_F(WindowEndToEndTest, AMenuRowOpensItsTemplateAsAShownWindowThatDrawsWhatWasAuthored) {
    constexpr int kRulePanel = 125; // UI/Common/RulePanel in the shipped menu table
    MenuManager& menus = *wiring->Menus();
    ASSERT_NE(menus.GetMenuConfig(kRulePanel), nullptr);
    EXPECT_EQ(menus.GetMenuConfig(kRulePanel)->PrefabName(), "RulePanel");

    menus.OpenMenu(kRulePanel);
    Run([&] { return menus.CheckMenuVisible(kRulePanel); });
    ASSERT_TRUE(menus.CheckMenuVisible(kRulePanel));
    Window* window = menus.GetWindow(kRulePanel);
    ASSERT_NE(window, nullptr);
    GameObject* shown = window->GetGameObject();
    EXPECT_TRUE(shown->ActiveInHierarchy());
    EXPECT_EQ(shown->Parent(), MUIRootModel::MUIRoot()->GetGameObject());
    EXPECT_NE(shown, wiring->Templates().Cached("RulePanel")) << "the window is a copy of the template";
    // The cached template stays inactive while its copy is shown, so opening a window must not
    // switch on the template itself.
    EXPECT_FALSE(wiring->Templates().Cached("RulePanel")->ActiveSelf());
    Frame(30); // let the open tween, if any, finish

    // The picture goes through a file in the test folder and is read back, so the checks see what
    // was really encoded. TearDown removes it with the folder.
    const fs::path png = folder / "window.png";
    std::string error;
    ASSERT_TRUE(Engine::RenderToPng(*MUIRootModel::MUIRoot()->GetGameObject(), png.string(), {}, &error))
        << error;
    auto picture = Engine::ReadPng(png.string(), &error);
    ASSERT_NE(picture, nullptr) << error;
    ASSERT_EQ(picture->width(), 1136);
    ASSERT_EQ(picture->height(), 640);
    // Allows each channel to be off by less than 0.02, about five steps out of 255, to leave room
    // for rounding in drawing and encoding. Alpha is not compared.
    auto near = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    };
    const Engine::Color blue{0x20 / 255.f, 0x60 / 255.f, 0xc0 / 255.f, 1.f};
    const Engine::Color red{0xe0 / 255.f, 0x20 / 255.f, 0x20 / 255.f, 1.f};
    // Screen centre (568, 320); UI y grows upwards, picture rows downwards.
    EXPECT_TRUE(near(picture->GetPixel(568 - 150, 320 + 100), blue)) << "the back sprite fills the window";
    // Pixel (718, 220) is 150 to the right of the centre and 100 above it, because a smaller row
    // number is higher up. The back covers this spot as well, so red here also shows the drawing
    // order.
    EXPECT_TRUE(near(picture->GetPixel(568 + 150, 320 - 100), red))
        << "the badge sits top right, above the back";
    EXPECT_TRUE(near(picture->GetPixel(10, 10), Engine::Color::Black()))
        << "nothing is drawn outside the window";
    EXPECT_TRUE(near(picture->GetPixel(568 + 150, 320 + 140), blue)) << "the back keeps its own size";
    // Pixel (778, 320) is black while the back still shows 150 to the right of the centre, so its
    // right edge lies between 150 and 210 from the centre.
    EXPECT_TRUE(near(picture->GetPixel(568 + 210, 320), Engine::Color::Black())) << "and ends at its edge";
}

// Checks two things about the wiring: that the registry hands out the managers the wiring already
// owns, and that the message table reaches the message manager.
TEST_F(WindowEndToEndTest, TheWiringNamesItsManagersAndFeedsTheSystemMessagesTheirTable) {
    Engine::TypeRegistry registry;
    UiWiring::RegisterInjectables(registry);
    struct Named {
        const char* fullName;
        // Untyped pointers let managers of different classes share one list. They are compared by
        // address, so a second instance of the right class would still fail.
        void* instance;
    } singles[] = {{"Vek.Module.UI.MenuManager", wiring->Menus()},
                   {"Vek.Module.UI.ModuleManager", &wiring->Modules()}};
    for (const Named& n : singles) {
        const Engine::RegisteredClass* entry = registry.Find(n.fullName);
        ASSERT_NE(entry, nullptr) << n.fullName;
        ASSERT_TRUE(entry->existingInstance) << n.fullName;
        EXPECT_EQ(entry->existingInstance(), n.instance) << n.fullName;
    }
    // For these two only the registration is checked, not which instance stands behind it.
    EXPECT_NE(registry.Find("Vek.Module.Sysmsg.SysmsgManager"), nullptr);
    EXPECT_NE(registry.Find("Vek.Core.SysmsgSignal"), nullptr);

    const Utils::FormatArg who[] = {Utils::FormatArg(std::string("Ann"))};
    // Row 129 of the shipped table reads "{0} joined the guild.", so the name replaces {0}. The
    // row's prefix "[Guild]" is not part of what FormatMsg returns.
    EXPECT_EQ(wiring->Sysmsg().FormatMsg(129, who), "Ann joined the guild.");
}

} // namespace
} // namespace Vek::Module::UI::Testing
