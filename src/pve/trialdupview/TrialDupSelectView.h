#pragma once
// The red-hero dungeon's chapter select (menu 352): one building per chapter, placed at
// the chapter's position, captioned with its name or the level it opens at. A click on
// an open chapter's building (not within 0.7 s of the last) opens its chapter window.

#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::TrialDup {

struct TrialDupVO;

// One chapter's building: its picture and caption; a click on an open chapter's
// building, not within 0.7 s of its last accepted one, selects the chapter.
class TrialBuildingItem : public Engine::CloneableComponent<TrialBuildingItem> {
public:
    static constexpr float kClickInterval = 0.7f;

    TrialBuildingItem() = default;
    TrialBuildingItem(const TrialBuildingItem& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialBuildingItem"; }

    // `level` is the lord level the chapter opens at.
    void UpdataView(TrialDupVO* chapter, int level);
    void OnBuildingClick();

protected:
    void Awake() override;

private:
    TrialDupVO* chapter_ = nullptr;
    PressGate gate_{kClickInterval};
};

class TrialDupSelectView : public Engine::CloneableComponent<TrialDupSelectView, UI::Window> {
public:
    static constexpr int kMenuId = 352, kChapterMenu = 353;
    static constexpr int kOpenLevelConst = 820;

    TrialDupSelectView() = default;
    TrialDupSelectView(const TrialDupSelectView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupSelectView"; }

    void Rebuild();
    // A building's chapter was selected: its window opens.
    void OnOpenDup(TrialDupVO* chapter);
    const std::vector<Engine::GameObject*>& Buildings() const { return buildings_; }

protected:
    void Awake() override;

private:
    void DestroyBuildings();

    std::vector<Engine::GameObject*> buildings_;
    Engine::ListenerId selectListener_ = 0;
};

} // namespace Vek::Module::TrialDup
