#pragma once
// The lord's portrait, gauge and skill buttons on the battle screen. When the mirrored
// gauge fills while the lord still has a skill to cast, the panel of buttons opens, one
// per skill, the used ones greyed. A press only marks its button; the screen applies it
// after the frame. The skills the lord has cast this battle are watched on its cast event.

#include "engine/inject/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <set>
#include <string_view>
#include <vector>

namespace Vek::Engine {
class GameObject;
class UIPlayTween;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::Battle {

class BattleMasterSkillCell;
class BattleVO;
class MasterAI;
class SkillData;

class BattleMasterSkillControl : public Engine::CloneableComponent<BattleMasterSkillControl> {
public:
    static constexpr const char* kGaugePath = "Gauge";
    static constexpr const char* kPortraitPath = "Portrait";
    static constexpr const char* kPanelPath = "Panel";
    static constexpr const char* kTemplatePath = "Panel/SkillTemplate";
    static constexpr const char* kBackgroundSprite = "jinengdikuang";

    BattleMasterSkillControl() = default;
    BattleMasterSkillControl(const BattleMasterSkillControl& other) : CloneableComponent(other) {}
    ~BattleMasterSkillControl() override;

    double maxMasterMp = 100.0;
    double masterMp = 0.0;
    double lastMasterMp = 0.0;
    std::vector<const SkillData*> skillDataList;
    BattleVO* battleVO = nullptr;
    MasterAI* masterAI = nullptr;
    std::vector<BattleMasterSkillCell*> skillListCells;
    bool isOpenMasterSkill = false;

    void InitSkillDataList(const std::vector<const SkillData*>& skills, BattleVO* record, MasterAI* lord,
                           int sex);
    void ControlerMasterMP(bool on);
    void OnPauseRoll();
    void OnResumeRoll();
    // The lord cast skill `index` this battle, or there is no such skill.
    bool CheckMasterSkillState(int index) const;
    void ChangeMasterMp();
    // The panel is open and shows its buttons.
    bool PanelShown() const;
    void Clear();
    std::string_view TypeName() const override { return "BattleMasterSkillControl"; }

protected:
    void Awake() override;
    void Update() override;

private:
    Engine::UISprite* masterSpMp = nullptr;
    CommonUI::UIImage* masterSpImg = nullptr;
    Engine::GameObject* panel_ = nullptr;
    // Slides the panel in each time it opens.
    Engine::UIPlayTween* panelTween_ = nullptr;
    Engine::GameObject* template_ = nullptr;
    int gaugeWidth_ = 0;
    std::set<int> cast_;
    Engine::ListenerId castListener_ = 0;
    // The lord whose cast event the control listens to; it may go first at teardown.
    Engine::Ref<MasterAI> watched_;
    void InitSkillListCells();
    void Unwatch();
};

} // namespace Vek::Module::Battle
