// The main loading window: the shipped template driven by the loading logic.

#include "LoginViewFixture.h"

#include "data/AssetLoadTypes.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "loginview/MainLoadingWindow.h"

#include <any>

namespace Vek::Core::Testing {
namespace {

namespace Loading = Module::Loading;

// Keeps the properties of each reported event and drops its name, so a test tells events apart by
// their order and their keys.
struct RecordedReports final : Loading::ILoadingReporter {
    std::vector<std::map<std::string, std::string>> events;
    int platformMode() const override { return 0; }
    void SendCustomEvent(const std::string&, const std::map<std::string, std::string>& properties) override {
        events.push_back(properties);
    }
};

class MainLoadingWindowTest : public LoginViewFixture {
protected:
    void SetUp() override {
        LoginViewFixture::SetUp();
        // Current() refers to state shared by the whole process. It is filled before a window is
        // opened and emptied in TearDown, or the next test would start with this model and
        // reporter.
        Loading::MainLoadingWindow::Services& services = Loading::MainLoadingWindow::Services::Current();
        // Two hints are on offer and the picker returns 0 for any argument, which makes the shown
        // text predictable: "first hint".
        services.model = std::make_shared<Loading::MainLoadingModel>(
            [] {
                return std::make_shared<const std::vector<Loading::MainLoadingConfig>>(
                    std::vector<Loading::MainLoadingConfig>{{0, "first hint"}, {1, "last hint"}});
            },
            [](int) { return 0; });
        services.reporter = reports;
        services.isNostalgic = [] { return true; };
    }
    void TearDown() override {
        // Emptied before the base class destroys the scene. The fixture holds its own pointer to
        // the recorder, so this does not end the recorder's life.
        Loading::MainLoadingWindow::Services::Current() = {};
        LoginViewFixture::TearDown();
    }

    // The shipped window opened as the pre-load opens it: (false, the group).
    Loading::MainLoadingWindow* OpenWith(std::shared_ptr<ILoadList> group) {
        std::string error;
        GameObject* prototype =
            Module::UI::BuildWindowTemplateFromJson(ReadTemplate("MainLoading.json"), &error);
        EXPECT_NE(prototype, nullptr) << error;
        if (!prototype) return nullptr;
        GameObject* object = Engine::Object::Instantiate(*prototype, uiRoot);
        Engine::Object::DestroyImmediate(prototype);
        auto* window = object->GetComponent<Loading::MainLoadingWindow>();
        EXPECT_NE(window, nullptr);
        if (!window) return nullptr;
        // A std::any gives its value back only under the exact stored type. Because group is
        // declared as a pointer to ILoadList, a test's AssetList is converted before it is stored.
        // The parameters are set before Init and Show, which is why this does not go through Open.
        window->SetParameters(std::make_shared<std::vector<std::any>>(std::vector<std::any>{false, group}));
        window->Init();
        window->Show();
        Frame(2);
        return window;
    }

    std::shared_ptr<RecordedReports> reports = std::make_shared<RecordedReports>();
};

TEST_F(MainLoadingWindowTest, FollowsItsGroupWithAHintAndTheEditionsBackground) {
    auto group = std::make_shared<AssetList>();
    group->tagText = "preload";
    group->cells = std::make_shared<std::vector<AssetCell>>(std::size_t(4));
    group->remainCount = 1;
    Loading::MainLoadingWindow* window = OpenWith(group);
    ASSERT_NE(window, nullptr);
    GameObject* root = window->GetGameObject();
    // Four cells with one remaining: (4 - 1) / 4 = 0.75.
    EXPECT_FLOAT_EQ(root->GetComponentAt<Engine::UIProgressBar>("mProgressBar")->value(), 0.75f);
    EXPECT_EQ(root->GetComponentAt<Engine::UILabel>("hintInfoLabel")->text(), "first hint");
    ASSERT_NE(root->GetComponentAt<Engine::UITexture>("bg"), nullptr) << "the background is a picture";
    // Comparing the whole list also proves that opening the window asked for one picture and no
    // second one.
    EXPECT_EQ(host.textures, std::vector<std::string>{"T_Loading_BG3"}) << "the nostalgic edition's picture";
    ASSERT_EQ(reports->events.size(), 1u) << "the start of the wait";
    EXPECT_EQ(reports->events[0].at("tag"), "preload");
    EXPECT_EQ(reports->events[0].at("count"), "4");

    window->OnDeferHide(); // as the window manager's close runs it
    ASSERT_EQ(reports->events.size(), 2u) << "the end of the wait";
    // Looks only for the key "end"; its value is left open.
    EXPECT_EQ(reports->events[1].count("end"), 1u);
}

} // namespace
} // namespace Vek::Core::Testing
