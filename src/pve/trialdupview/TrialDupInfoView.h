#pragma once
// The red-hero dungeon's unit window (menu 354; parameter 0 the chapter, 1 the unit):
// the unit's current boss and step, its description and drops, and by its state a
// fight of the current step, a sweep of the chosen count, or both. A fight closes the
// window; a sweep leaves it open under the result window. Without tries neither is sent.

#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::TrialDup {

struct TrialDupVO;
struct TrialDupUintVO;

class TrialDupInfoView : public Engine::CloneableComponent<TrialDupInfoView, UI::Window> {
public:
    static constexpr int kMenuId = 354;
    static constexpr int kNoTriesMessage = 331;
    static constexpr float kDropY = -66.f;

    TrialDupInfoView() = default;
    TrialDupInfoView(const TrialDupInfoView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupInfoView"; }

    void UpdataInfo();
    void OnFightingBattle();
    void ChallageBattle();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LayOut();
    void ShowDrops();
    int TriesLeft() const;

    TrialDupVO* chapter_ = nullptr;
    TrialDupUintVO* unit_ = nullptr;
    Widgets::CountField* countField_ = nullptr;
    std::vector<Engine::GameObject*> drops_;
    Engine::ListenerId countListener_ = 0;
    bool listening_ = false;
};

} // namespace Vek::Module::TrialDup
