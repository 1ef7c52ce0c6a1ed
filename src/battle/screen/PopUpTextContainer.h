#pragma once
// The floating texts of the battle screen: damage and heal numbers, words and loot
// texts. Requests queue per key (a unit) so that one unit's texts come out one per
// frame instead of on top of each other; different units show theirs together. Each
// channel has its own template child ("Channel<n>") carrying the look and the motion
// (its position tween's from and to, taken from where the text is placed).

#include "battle/core/world/BattleScreen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class Camera;
class GameObject;
} // namespace Vek::Engine

namespace Vek::Module::Effects {
class PopUpText;
}

namespace Vek::Module::Battle {

class PopUpTextContainer : public Engine::CloneableComponent<PopUpTextContainer> {
public:
    static constexpr const char* kTemplatePrefix = "Channel";
    static constexpr const char* kIconPath = "Icon";
    // A template whose tween moves nothing rises this far over this time, then goes.
    static constexpr float kRise = 40.0f;
    static constexpr float kRiseSeconds = 0.8f;

    struct HudTextVO {
        std::string heroname;
        BattleTextChannel type{};
        Engine::Vector3 pos;
        std::string text;
    };

    PopUpTextContainer() = default;
    PopUpTextContainer(const PopUpTextContainer& other) : CloneableComponent(other) {}

    // Turns screen points into interface points; the point itself without one.
    Engine::Camera* camera = nullptr;
    // The channel templates, each marked with its channel and label depth.
    std::vector<Effects::PopUpText*> uiLabes;
    // Where the copies are placed; the container itself unless set.
    Engine::GameObject* hudUIPanel = nullptr;
    std::map<std::string, std::deque<HudTextVO>> hudTextDict;
    std::optional<HudTextVO> hudvo;
    bool is2D = false;
    // A played text with an icon: the copper it shows.
    std::function<void(int)> PopUpSilverAction;

    void SetHudText(const std::string& name, BattleTextChannel type, Engine::Vector3 position,
                    const std::string& text);
    void SetHudText2D(const std::string& name, BattleTextChannel type, Engine::Vector3 position,
                      const std::string& text);
    // Plays the oldest request of every key; the engine calls it each frame.
    void PlayQueued();
    // Shows one request; answers the copy, none when its channel has no template.
    Engine::GameObject* PlayBloodTween(HudTextVO request);
    Engine::Vector3 WorldToUI(Engine::Vector3 point) const;
    void OnDestory() { PopUpSilverAction = nullptr; }
    std::string_view TypeName() const override { return "PopUpTextContainer"; }

protected:
    void Awake() override;
    void Update() override { PlayQueued(); }
};

} // namespace Vek::Module::Battle
