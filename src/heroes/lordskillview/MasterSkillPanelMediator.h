#pragma once
// Connects the lord-skill window to the lord-skill service while the window exists: a
// full state rebuilds the sheets and slots, an update redraws the cells, and a
// confirmed equip or unequip flies the skill's icon.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"

#include <memory>

namespace Vek::Module::MasterSkill {

class MasterSkillEquipSignal;
class MasterSkillInitSignal;
class MasterSkillPanelView;
class MasterSkillService;
class MasterSkillUpdateSignal;

class MasterSkillPanelMediator {
public:
    MasterSkillPanelMediator(MasterSkillPanelView& view, MasterSkillService& service);
    ~MasterSkillPanelMediator();
    MasterSkillPanelMediator(const MasterSkillPanelMediator&) = delete;
    MasterSkillPanelMediator& operator=(const MasterSkillPanelMediator&) = delete;

private:
    Engine::Ref<MasterSkillPanelView> view;
    std::shared_ptr<MasterSkillInitSignal> masterSkillInitSignal;
    std::shared_ptr<MasterSkillUpdateSignal> masterSkillUpdateSignal;
    std::shared_ptr<MasterSkillEquipSignal> masterSkillEquipSignal;
    Engine::Subscription inits_, updates_, equips_;
};

} // namespace Vek::Module::MasterSkill
