/*
 * Checks how an image widget requests textures by name, drops outdated answers, reports the end of
 * a load and picks its size. Setting a name queues a request in the fake loader, and nothing
 * arrives until the test answers it by index. The fixture replaces two globals, the load hook and
 * the configuration manager, and puts both back in order in TearDown(). OnLoadFinish is a one-shot
 * list, so the listener added in SetUp() counts a single finish.
 */
#include "widgets/icons/UIImage.h"

#include "data/config/ConfigManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextureAsset.h"
#include "tests/data/config/ConfigTestSupport.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/ImageAutoSnap.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vek::Module::CommonUI {
namespace {

// Holds every load request until the test answers it.
struct FakeLoader {
    struct Request {
        std::string name;
        bool async;
        Core::LoadCallback callback;
    };
    std::vector<Request> requests;

    // Answers with a texture of the given size under the requested name. Requests are never
    // removed, so an index stays valid and may be answered late or out of order.
    void Answer(std::size_t index, int width = 64, int height = 32) {
        auto& r = requests.at(index);
        r.callback(r.name, std::make_shared<Engine::TextureAsset>(
                               r.name, std::make_shared<Engine::Texture2D>(width, height)));
    }
};

class UIImageTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = std::make_unique<Engine::Scene>();
        scene->MakeActive();
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool async,
                                                  Core::LoadCallback cb) {
            loads.requests.push_back({name, async, std::move(cb)});
        };
        previousConfigs = Core::ConfigManager::instance;
        // Tests start without an image-size table, whatever ran before them. The saved pointer is
        // restored afterwards, because configs dies with the fixture and must not stay installed.
        Core::ConfigManager::instance = nullptr;
        image = Engine::GameObject::Create("image")->AddComponent<UIImage>();
        image->OnLoadFinish.Add([this](UIImage*) { ++finished; });
    }
    void TearDown() override {
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        Core::ConfigManager::instance = previousConfigs;
    }
    // The configuration manager holds a bundle with an image-size table of these rows.
    void UseImageSizes(std::vector<ImageSizeConfig> rows) {
        Core::Testing::BundleBuilder bundle;
        bundle.Table("image_size", rows);
        const Engine::AssetPtr asset = bundle.Asset();
        configs.assetLoader = [asset](const std::string& name, bool, auto callback) {
            callback(name, asset);
        };
        RegisterWidgetTables(configs);
        configs.Initialize();
        Core::ConfigManager::instance = &configs;
    }
    static ImageSizeConfig Size(std::string name, int width, int height) {
        ImageSizeConfig row;
        row.name(std::move(name));
        row.width(width);
        row.height(height);
        return row;
    }

    Core::ConfigManager configs;
    Core::ConfigManager* previousConfigs = nullptr;
    std::unique_ptr<Engine::Scene> scene;
    FakeLoader loads;
    UIImage* image = nullptr;
    int finished = 0;
};

TEST_F(UIImageTest, AutoSnapKeepsTheImageAtEachPicturesPixelSize) {
    image->SetDimensions(10, 10);
    image->GetGameObject()->AddComponent<ImageAutoSnap>();
    // The snap happens while a frame runs, so each new picture needs a RunFrame() before its size
    // can be checked.
    scene->RunFrame();
    EXPECT_EQ(image->width(), 10) << "no picture yet: left alone";
    image->AssetName("banner");
    loads.Answer(0, 120, 40);
    scene->RunFrame();
    EXPECT_EQ(image->width(), 120);
    EXPECT_EQ(image->height(), 40);
    image->AssetName("badge");
    loads.Answer(1, 16, 24);
    scene->RunFrame();
    EXPECT_EQ(image->width(), 16);
    EXPECT_EQ(image->height(), 24);
}

TEST_F(UIImageTest, StaleAnswerIsDroppedAndFinishRunsOnce) {
    int changes = 0;
    image->OnAssetsChange.Add([&](UIImage*) { ++changes; });
    image->AssetName("hero_a");
    image->AssetName("hero_b");
    ASSERT_EQ(loads.requests.size(), 2u);
    // The change event fires as soon as a name is requested, before any answer, and its listener
    // stays registered for the second call.
    EXPECT_EQ(changes, 2);

    // The newer request is answered first. The late answer for hero_a must neither replace hero_b
    // nor count as a second finish.
    loads.Answer(1);
    loads.Answer(0); // the older request answers last
    EXPECT_EQ(image->AssetName(), "hero_b");
    EXPECT_EQ(finished, 1);

    image->AssetName("hero_c");
    loads.Answer(2);
    EXPECT_EQ(finished, 1) << "the one-shot list was cleared";
}

TEST_F(UIImageTest, SameOrEmptyNameLoadsNothingAndFinishesAtOnce) {
    image->AssetName("hero_a");
    loads.Answer(0);
    ASSERT_EQ(finished, 1);

    for (const char* name : {"hero_a", ""}) {
        // Each finish empties the list, so the listener is added again for each name. One finish
        // from the first load plus one for each of the two names gives 3.
        image->OnLoadFinish.Add([this](UIImage*) { ++finished; });
        image->AssetName(name);
        EXPECT_EQ(image->AssetName(), "hero_a") << name;
    }
    EXPECT_EQ(loads.requests.size(), 1u);
    EXPECT_EQ(finished, 3);
}

TEST_F(UIImageTest, FailedOrForeignLoadLeavesWidgetEmptyWithoutFinish) {
    image->AssetName("missing");
    // A failed load arrives as a null asset, and the text asset below is of the wrong type for an
    // image. Neither uses up the finish listener, so the count stays 0.
    loads.requests[0].callback("missing", nullptr);
    image->AssetName("text");
    loads.requests[1].callback("text", std::make_shared<Engine::TextAsset>("text", "bytes"));
    EXPECT_EQ(image->AssetName(), "");
    EXPECT_EQ(finished, 0);
}

TEST_F(UIImageTest, AnswerAfterDestructionIsIgnored) {
    image->AssetName("hero_a");
    // The pending callback outlives the widget. From here on image points to a destroyed object,
    // so the test reads only its own counter.
    Engine::Object::DestroyImmediate(image->GetGameObject());
    loads.Answer(0);
    EXPECT_EQ(finished, 0);
}

TEST_F(UIImageTest, PixelPerfectPrefersTheConfigurationsImageSizeTable) {
    UseImageSizes(Core::Testing::Rows(Size("banner", 120, 80)));

    image->LoadImage("banner", true, true, nullptr);
    ASSERT_TRUE(loads.requests[0].async);
    // The texture differs from the table row on purpose: 500 by 300 against 120 by 80, so the size
    // shows which source was used. The next name has no row and falls back to its texture's 50 by
    // 40.
    loads.Answer(0, 500, 300);
    EXPECT_EQ(image->width(), 120);
    EXPECT_EQ(image->height(), 80);

    image->LoadImage("other", true, false, nullptr);
    loads.Answer(1, 50, 40);
    EXPECT_EQ(image->width(), 50);
    EXPECT_EQ(image->height(), 40);

    Core::ConfigManager::instance = nullptr; // no table: the texture's own size, and a warning
    Core::Testing::LogCapture log;
    // The name that had a row is used again, so 70 by 30 shows that the earlier table size is not
    // remembered.
    image->LoadImage("banner", true, false, nullptr);
    loads.Answer(2, 70, 30);
    EXPECT_EQ(image->width(), 70);
    EXPECT_EQ(log.Count("UIImage ImageSizeConfigSet is NULL"), 1);
}

TEST_F(UIImageTest, CleanDropsTextureOnlyWhenUnloading) {
    image->AssetName("hero_a");
    loads.Answer(0);
    // With unloading off, Clean() keeps the picture and its name. Only after it is switched on
    // does the same call empty the widget.
    image->IsUnload(false);
    image->Clean();
    EXPECT_EQ(image->AssetName(), "hero_a");
    image->IsUnload(true);
    image->Clean();
    EXPECT_EQ(image->AssetName(), "");
}

} // namespace
} // namespace Vek::Module::CommonUI
