#pragma once
// One soul of a ridden horse in a line: its picture, "level and name", and the attribute
// its level gives. The horse attribute column shows one line per fitted soul.

#include "engine/scene/Object.h"
#include "ui/framework/MView.h"

#include <string>

namespace Vek::Engine {
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Horse {

class HorseSoulItem;

class HorseSoulShow : public Engine::CloneableComponent<HorseSoulShow, UI::MView> {
public:
    // "{0}" the level, "{1}" the soul's name.
    static constexpr long long kNameFormatText = 260;

    std::string_view TypeName() const override { return "HorseSoulShow"; }

    // The gap between the attribute's name and its value.
    static constexpr float kPropGap = 4.f;

    void SetSoul(const HorseSoulItem& source);
    void DisableSoul();
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;

private:
    // A line may be filled before it first woke (made hidden).
    void FindParts();

    // Held weakly: children of the line, gone before it at teardown.
    Engine::Ref<Engine::UISprite> soulSprite;
    Engine::Ref<Engine::UILabel> labelSoulName, labelSoulPropNum, labelSoulProp;
    // The sheet of the soul the line shows; empty while it shows none.
    std::string wantedAtlas_;
};

} // namespace Vek::Module::Horse
