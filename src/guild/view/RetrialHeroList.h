#pragma once
// The row of head icons the trial's join and formation windows choose from: one icon
// per record, copied from the list's icon template, each following its record's status.
// Icons are made once and reused; icons beyond the records are hidden.

#include "engine/scene/Object.h"
#include "heroes/formationview/FormHeroInfo.h"

#include <functional>
#include <vector>

namespace Vek::Engine {
class GameObject;
}
namespace Vek::Module::UIFormation {
class FormationHeadIcon;
}

namespace Vek::Module::Guild {

class RetrialHeroList {
public:
    static constexpr float kStep = 120.f;
    using Tap = std::function<void(const UIFormation::FormHeroPtr&)>;

    // `root` holds "heroList" with its icon template "heroList/headTemplate".
    void Show(Engine::GameObject* root, const std::vector<UIFormation::FormHeroPtr>& records, Tap onTap);

private:
    std::vector<Engine::Ref<UIFormation::FormationHeadIcon>> icons_;
    Tap onTap_;
};

} // namespace Vek::Module::Guild
