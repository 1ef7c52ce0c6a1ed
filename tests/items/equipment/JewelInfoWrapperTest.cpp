// The jewel information shell: a chosen content builds its view into the wrapper and
// holds the shown jewel; without one the wrapper answers no jewel and ignores one.

#include "tests/items/equipment/EquipmentTestKit.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "items/jewels/JewelInfoWrapper.h"

namespace Vek::Module::Inventory::Testing {
namespace {

// A content that does nothing but remember what it is handed, so the test can see which wrapper
// asked for the view and which jewel arrived.
class RecordingInfo : public Engine::CloneableComponent<RecordingInfo>, public IJewelInfo {
public:
    std::string_view TypeName() const override { return "RecordingInfo"; }
    void BuildView(JewelInfoWrapper& wrapper) override { builtInto = &wrapper; }
    std::shared_ptr<JewelItem> Source() const override { return jewel; }
    void Source(std::shared_ptr<JewelItem> shown) override { jewel = std::move(shown); }

    JewelInfoWrapper* builtInto = nullptr;
    std::shared_ptr<JewelItem> jewel;
};

using JewelInfoWrapperTest = EquipmentFixture;

TEST_F(JewelInfoWrapperTest, TheSelectedContentBuildsItsViewAndHoldsTheJewel) {
    Engine::Scene scene;
    // The object below is created without naming a scene, so the active scene has to be set first.
    scene.MakeActive();
    Engine::GameObject* window = Engine::GameObject::Create("JewelInfo");
    auto* wrapper = window->AddComponent<JewelInfoWrapper>();
    const auto ruby = std::dynamic_pointer_cast<JewelItem>(factory.Make(kRuby));
    ASSERT_TRUE(ruby);

    // Sets a jewel before any content is selected. The wrapper has no place of its own for it, and
    // its getter answers null instead of the ruby.
    wrapper->Source(ruby);
    EXPECT_EQ(wrapper->Source(), nullptr) << "without a content the jewel is ignored";
    EXPECT_EQ(wrapper->Content(), nullptr);

    RecordingInfo* content = wrapper->Select<RecordingInfo>();
    ASSERT_TRUE(content);
    // The content becomes a component of the wrapper's own game object, not of a child or a new
    // window.
    EXPECT_EQ(content->GetGameObject(), window);
    EXPECT_EQ(content->builtInto, wrapper);
    EXPECT_EQ(wrapper->Content(), content);
    // The ruby is given a second time because the first one was dropped. Now the setter and the
    // getter both go through to the content.
    wrapper->Source(ruby);
    EXPECT_EQ(content->jewel, ruby);
    EXPECT_EQ(wrapper->Source(), ruby);
}

} // namespace
} // namespace Vek::Module::Inventory::Testing
