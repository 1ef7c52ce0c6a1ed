#pragma once
// The equipment boss window (menu 26): the levels as chapters of level cells, three a
// row, and the selected level with its boss, description, drops and tries left; a hint
// instead of the buttons when the lord level is too low, no tries are left or the level
// lies beyond the next one to fight; fight (a level not passed) or sweep, and from lord
// level 100 a second button that sweeps every try left. The selected level lives in the
// service's model, which drops it when the window hides.

#include "engine/inject/Signal.h"
#include "engine/scene/Object.h"
#include "pve/bosses/BossTables.h"
#include "ui/framework/Window.h"

#include <memory>
#include <vector>

namespace Vek::Core {
class UserLevelChangeSignal;
class UserVipChangeSignal;
} // namespace Vek::Core
namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::EquipBoss {

class EquipBossChapterCell;

class EquipBossPanel : public Engine::CloneableComponent<EquipBossPanel, UI::Window> {
public:
    static constexpr int kMenuId = 26, kNoTriesMessage = 350;
    static constexpr int kTriesText = 139, kSweepText = 140, kFightText = 141, kLevelText = 142,
                         kLevelTextEnd = 143, kNotReachedText = 144;
    static constexpr float kIconGap = 9.f;

    EquipBossPanel() = default;
    EquipBossPanel(const EquipBossPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipBossPanel"; }

    // The account's signals; the running client's when unset.
    std::shared_ptr<Core::UserVipChangeSignal> accountUserVipChangeSignal;
    std::shared_ptr<Core::UserLevelChangeSignal> accountUserLevelChangeSignal;

    // The table's rows in ascending id order, the chapters shown, the selected row and
    // the boss hero made for it.
    std::vector<const EquipBossConfig*> equipBossConfigList;
    std::vector<Engine::Ref<EquipBossChapterCell>> chapterCells;
    const EquipBossConfig* currentConfig = nullptr;
    std::shared_ptr<Hero::HeroInfo> currentHero;

    void Hide() override;
    void AddListener() override;
    void RemoveListener() override;
    void InitView();
    void UpdateView();
    void OnFightButtonClick();
    void OnFightMoreButtonClick();
    void OnUserLevelChange(int oldLevel, int newLevel);

protected:
    void Awake() override;

private:
    EquipBossChapterCell* PlaceChapter(int chapter, std::vector<const EquipBossConfig*> rows, float offset);
    void ScrollToChapter(float chapterTop, float contentHeight);
    void ShowDrops(const EquipBossConfig& row);
    int IndexOf(int levelId) const;

    std::vector<Engine::Subscription> listeners_;
};

void RegisterEquipBossTemplateComponents();

} // namespace Vek::Module::EquipBoss
