// A map cell's picture: asked for by name when the cell comes into the window, shown on
// the cell's texture widget when it arrives, dropped when the cell leaves the window.

#include "nationwar/map/MapCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UISprite.h"
#include "widgets/icons/AssetLoad.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vek::Module::NationWar {
namespace {

// Replaces the shared asset loading hook with one that only stores each request's name and
// callback in asked, so a test decides when a load ends and with what. A cell starts dropped,
// SetActive(true) makes it ask for its picture, and Answer hands the picture over to be shown on
// the texture widget beside it.
class MapCellPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vek::Engine::UIAssetLoad::Hook() = [this](const std::string& name, bool, Core::LoadCallback done) {
            asked.emplace_back(name, std::move(done));
        };
        cellObject = Engine::GameObject::Create("Cell_1_2");
        texture = cellObject->AddComponent<Engine::UITexture>();
        cell = cellObject->AddComponent<MapCell>();
        cell->cellName = "NW_Map_1_2";
        // The cell starts out dropped, so that the first SetActive(true) of a test is a real
        // change.
        cell->SetActive(false);
    }
    void TearDown() override {
        // The hook outlives the fixture it captures, so it is cleared before anything else goes.
        Vek::Engine::UIAssetLoad::Hook() = nullptr;
        Engine::Object::DestroyImmediate(cellObject);
    }
    // Answers the latest request under the name it asked for. There must be one, as back() on an
    // empty list is undefined.
    void Answer() { asked.back().second(asked.back().first, picture); }

    std::vector<std::pair<std::string, Core::LoadCallback>> asked;
    std::shared_ptr<Engine::TextureAsset> picture =
        std::make_shared<Engine::TextureAsset>("NW_Map_1_2", std::make_shared<Engine::Texture2D>(4, 4));
    Engine::GameObject* cellObject = nullptr;
    Engine::UITexture* texture = nullptr;
    MapCell* cell = nullptr;
};

TEST_F(MapCellPictureTest, ComingIntoTheWindowLoadsThePictureOnceAndLeavingDropsIt) {
    EXPECT_TRUE(asked.empty()) << "a dropped cell asks for nothing";
    cell->SetActive(true);
    cell->SetActive(true);
    ASSERT_EQ(asked.size(), 1u) << "an active cell does not load again";
    EXPECT_EQ(asked[0].first, "NW_Map_1_2");
    Answer();
    EXPECT_EQ(texture->mainTexture, picture->texture());
    cell->SetActive(false);
    EXPECT_EQ(texture->mainTexture, nullptr);
    EXPECT_FALSE(cellObject->ActiveSelf());
}

TEST_F(MapCellPictureTest, APictureArrivingAfterTheCellWasDroppedIsStillSetOnTheHiddenWidget) {
    cell->SetActive(true);
    // Dropping the cell does not withdraw the request: its callback still works and sets the
    // picture, though the object is hidden.
    cell->SetActive(false);
    Answer();
    EXPECT_EQ(texture->mainTexture, picture->texture());
}

TEST_F(MapCellPictureTest, AnAnswerUnderAnotherNameOrWithoutAPictureShowsNothing) {
    cell->SetActive(true);
    const auto other =
        std::make_shared<Engine::TextureAsset>("NW_Map_0_0", std::make_shared<Engine::Texture2D>(4, 4));
    // The callback gets the name the cell asked for, but the picture carries another, so the
    // picture's own name has to be compared as well.
    asked.back().second("NW_Map_1_2", other);
    asked.back().second("NW_Map_1_2", nullptr);
    EXPECT_EQ(texture->mainTexture, nullptr);
}

TEST_F(MapCellPictureTest, ACellWithoutAPictureNameLoadsNothing) {
    // The name is cleared while the cell is dropped. Coming into the window still shows the
    // object; only the request is left out.
    cell->cellName.clear();
    cell->SetActive(true);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(cellObject->ActiveSelf());
}

} // namespace
} // namespace Vek::Module::NationWar
