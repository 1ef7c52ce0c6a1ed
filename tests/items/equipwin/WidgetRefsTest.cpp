// A caption placed after its number starts a gap right of the number's end, whatever the
// pivots of the two labels: the bag's equipment panel and the selection window centre or
// left-align them.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "items/equipwin/WidgetRefs.h"

#include <gtest/gtest.h>

namespace Vek::Module::Inventory {
namespace {

TEST(WidgetRefsTest, ACaptionStartsAGapRightOfItsNumbersEnd) {
    struct Case {
        Engine::Pivot number, caption;
        float x;
    } const cases[] = {
        // The number at 100, 40 wide; the caption 60 wide.
        {Engine::Pivot::Left, Engine::Pivot::Left, 150},
        {Engine::Pivot::Center, Engine::Pivot::Center, 160},
        {Engine::Pivot::Left, Engine::Pivot::Center, 180},
    };
    Engine::Scene scene;
    scene.MakeActive();
    for (const Case& c : cases) {
        auto* number = Engine::GameObject::Create("BattlePoint")->AddComponent<Engine::UILabel>();
        auto* caption = Engine::GameObject::Create("BattlePointText")->AddComponent<Engine::UILabel>();
        number->GetGameObject()->SetLocalPosition({100, 30, 0});
        caption->GetGameObject()->SetLocalPosition({215, 30, 0});
        number->pivot(c.number);
        caption->pivot(c.caption);
        number->width(40);
        caption->width(60);
        PlaceAfter(*number, *caption, 10);
        EXPECT_FLOAT_EQ(caption->GetGameObject()->LocalPosition().x, c.x);
        EXPECT_FLOAT_EQ(caption->GetGameObject()->LocalPosition().y, 30);
    }
}

} // namespace
} // namespace Vek::Module::Inventory
