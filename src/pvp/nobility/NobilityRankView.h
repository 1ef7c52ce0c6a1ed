#pragma once
// The nobility ranking (menu 77): one tab per country; a tab asks for its country's
// list by the version held (an unchanged version is not answered with a change) and
// follows that list's changes while it is shown. The players sit in a recycling list.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::NationWar {

class NobilityRankListVO;

class NobilityRankView : public Engine::CloneableComponent<NobilityRankView, UI::Window> {
public:
    static constexpr int kMenuId = 77;

    NobilityRankView() = default;
    NobilityRankView(const NobilityRankView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "NobilityRankView"; }

    void OnToggleHandler(int faction);
    void rankListVO(std::shared_ptr<NobilityRankListVO> list);
    void UpdateRankList();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    std::shared_ptr<NobilityRankListVO> shown_;
    Engine::Subscription listener_;
};

} // namespace Vek::Module::NationWar
