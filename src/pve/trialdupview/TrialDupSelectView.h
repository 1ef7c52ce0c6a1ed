#pragma once
// The red-hero dungeon's chapter select (menu 352): one building per chapter, placed at
// the chapter's position, captioned with its name or the level it opens at. A click on
// an open chapter's building (not within 0.7 s of the last) opens its chapter window.

#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::TrialDup {

struct TrialDupVO;

class TrialDupSelectView : public Engine::CloneableComponent<TrialDupSelectView, UI::Window> {
public:
    static constexpr int kMenuId = 352, kChapterMenu = 353;
    static constexpr int kOpenLevelConst = 820;
    static constexpr float kClickInterval = 0.7f;

    TrialDupSelectView() = default;
    TrialDupSelectView(const TrialDupSelectView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupSelectView"; }

    void Rebuild();
    void OnBuildingClick(TrialDupVO* chapter);
    const std::vector<Engine::GameObject*>& Buildings() const { return buildings_; }

protected:
    void Awake() override;

private:
    void DestroyBuildings();

    std::vector<Engine::GameObject*> buildings_;
    PressGate gate_{kClickInterval};
    Engine::ListenerId selectListener_ = 0;
};

} // namespace Vek::Module::TrialDup
