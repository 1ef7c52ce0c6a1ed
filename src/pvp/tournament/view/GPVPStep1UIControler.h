/*
 * UpdateUI has to come first, as it supplies the model that UpdataCd reads; without one UpdataCd
 * does nothing. The widget pointers refer to children of this object and stay null where a child
 * is missing.
 */
#pragma once
// The stage-1 status panel: the group badge and name, the challenges, the score bar
// towards the next group (the rank in the top group) and the promotion fight's cool-down.

#include "engine/scene/Component.h"

#include <cstdint>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::NationWar {

class GlobalPVPModel;

class GPVPStep1UIControler : public Engine::CloneableComponent<GPVPStep1UIControler> {
public:
    GPVPStep1UIControler() = default;
    // Only the bar length is carried over. The other members start from their defaults, so a copy
    // finds its own widgets and does not write to those of the object it was copied from.
    GPVPStep1UIControler(const GPVPStep1UIControler& other)
        : CloneableComponent(other), progressLength(other.progressLength) {}
    std::string_view TypeName() const override { return "GPVPStep1UIControler"; }

    static constexpr const char* kGroupIcon = "GlobalPVP_GroupIcon";
    static constexpr long long kChallengeText = 171, kCoolDownText = 172, kTopCoolDownText = 173,
                               kRankText = 174;
    static constexpr float kCoolDownHeight = 53.f, kTopCoolDownHeight = 11.f;
    static constexpr int kCoolDownColour = 9, kTopCoolDownColour = 2;

    Engine::UISprite* upIcon = nullptr;
    Engine::UILabel* upIconLabel = nullptr;
    Engine::UISprite* progressSp = nullptr;
    Engine::UILabel* progressLabel = nullptr;
    Engine::UILabel* challageLabel = nullptr;
    Engine::UILabel* upCdLabel = nullptr;
    Engine::GameObject* progressContainer = nullptr;
    Engine::UILabel* rankLabel = nullptr;
    // Width of the full bar, used as it is in the top group.
    float progressLength = 158.f;
    std::int32_t challageTotalNum = 10;
    // Not owned; null before the first UpdateUI and after OnDestroy.
    GlobalPVPModel* model = nullptr;
    // The -1 lies below the real groups, so it never counts as the top one.
    float group = -1.f;
    float leftScale = 0.f, totalScale = 0.f;

    void UpdateUI(GlobalPVPModel& shown);
    void UpdataCd();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void FindParts();
    // Takes the group plus one, not the group.
    void UpdateUpIcon(std::uint32_t n);
    void UpdateChallageNum();
    void UpdateProgressLabel(std::uint32_t total, std::uint32_t value);
    void SetGroup();
    bool found_ = false;
};

} // namespace Vek::Module::NationWar
