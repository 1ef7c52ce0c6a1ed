#pragma once
// The row of hero heads along the bottom of the battle screen, with the decoration under
// it and the lord control hanging beneath. The legion's last hero stands at the left.

#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::Battle {

class BattleMasterSkillControl;
class BattleUIHeroCell;
class HeroAI;
class HeroInfo;

class BattleHeadControl : public Engine::CloneableComponent<BattleHeadControl> {
public:
    static constexpr const char* kContainerPath = "Heads";
    static constexpr const char* kTemplatePath = "HeadTemplate";
    static constexpr const char* kLeftPath = "BottomLeft";
    static constexpr const char* kRightPath = "BottomRight";
    static constexpr const char* kBgPath = "BottomBg";
    static constexpr const char* kLinePath = "BottomLine";

    BattleHeadControl() = default;
    BattleHeadControl(const BattleHeadControl& other) : CloneableComponent(other) {}

    std::vector<BattleUIHeroCell*> heroCellList;
    BattleMasterSkillControl* battleUIMasterSkill = nullptr;
    // The battle's records of the row's heroes: a reinforcement or a borrowed hero carries
    // the reinforcement mark. Set by the screen before the row is built.
    const std::vector<std::shared_ptr<HeroInfo>>* heroInfos = nullptr;

    void InitHeroList(const std::vector<HeroAI*>& heroes);
    void Reinforcements(HeroAI* hero, bool atEnd);
    void ClearFinish();
    void OnPauseRoll();
    void OnResumeRoll();
    std::string_view TypeName() const override { return "BattleHeadControl"; }

protected:
    void Awake() override;

private:
    Engine::GameObject* container_ = nullptr;
    Engine::GameObject* template_ = nullptr;
    Engine::UISprite *headBottom_Left = nullptr, *headBottom_right = nullptr, *headBottom_bg = nullptr,
                     *headBottom_line = nullptr;
    void Decorate(int n);
    BattleUIHeroCell* MakeHead();
    void LayOut();
    bool IsReinforcement(const HeroAI& hero) const;
};

} // namespace Vek::Module::Battle
