#pragma once
// One animated row of the level-up window: a name, the old value, an arrow and a
// number that counts up to the new value. Which number the row shows (0 level,
// 1 stamina, 2 main palace level) comes from the template: the row's object is named
// "Item" followed by that id.

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class Animation;
class UILabel;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Module::Effects {
class TextRandomPopup;
}

namespace Vek::Module::LevelUp {

class LevelUpItem : public Engine::CloneableComponent<LevelUpItem> {
public:
    static constexpr const char* kNamePrefix = "Item";
    static constexpr float kFaded = 0.03f;
    static constexpr float kCountDelay = 0.2f;
    static constexpr const char* kClip = "LevelUpItem";

    int id = -1;
    Engine::UILabel* name = nullptr;
    Engine::UILabel* oldValue = nullptr;
    Engine::UIWidget* sprite = nullptr;
    Effects::TextRandomPopup* newValue = nullptr;
    // The row's entrance, the clip "LevelUpItem".
    Engine::Animation* outAniamtion = nullptr;

    // Finds the parts and the id; the window calls it before its rows have woken.
    void Bind();
    void RestValue();
    void SetValue(int from, int to, float startTime, std::vector<int>& timeIds);
    std::string_view TypeName() const override { return "LevelUpItem"; }

protected:
    void Awake() override;
};

} // namespace Vek::Module::LevelUp
