#pragma once
// The equipment boss window (menu 26): the levels as chapters of level cells, three a
// row, and the selected level with its boss, description, drops and tries left; a hint
// instead of the buttons when the lord level is too low, no tries are left or the level
// lies beyond the next one to fight; fight (a level not passed) or sweep, and from lord
// level 100 a second button that sweeps every try left. The selected level lives in the
// service's model, which drops it when the window hides.

#include "engine/inject/Signal.h"
#include "pve/bosses/BossTables.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::EquipBoss {

class EquipBossPanel : public Engine::CloneableComponent<EquipBossPanel, UI::Window> {
public:
    static constexpr int kMenuId = 26, kNoTriesMessage = 350;
    static constexpr int kTriesText = 139, kSweepText = 140, kFightText = 141, kLevelText = 142,
                         kLevelTextEnd = 143, kNotReachedText = 144;
    static constexpr int kNotOffered = 9999;
    static constexpr float kIconGap = 9.f;

    EquipBossPanel() = default;
    EquipBossPanel(const EquipBossPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipBossPanel"; }

    void Hide() override;
    void InitView();
    void UpdateView();
    void SelectLevel(int levelId);
    void OnFightButtonClick();
    void OnFightMoreButtonClick();

protected:
    void Awake() override;

private:
    void PlaceChapter(const std::vector<const EquipBossConfig*>& rows, float& offset);
    void ScrollToChapter(float chapterTop, float contentHeight);
    void ShowDrops(const EquipBossConfig& row);
    void ShowLevelCells();
    int IndexOf(int levelId) const;

    std::vector<const EquipBossConfig*> rows_;
    // How far the list is scrolled to the selected chapter.
    float scrolled_ = 0.f;
    std::vector<Engine::Subscription> listeners_;
};

void RegisterEquipBossTemplateComponents();

} // namespace Vek::Module::EquipBoss
