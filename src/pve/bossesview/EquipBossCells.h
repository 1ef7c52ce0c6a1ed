#pragma once
// The equipment boss window's list: one chapter cell per chapter, each a container of
// level cells in rows of three, and the level cell with the boss's head, a lock when the
// lord level is too low and darkened beyond the next level to fight; a click selects the
// level in the service's model.

#include "engine/scene/Object.h"
#include "pve/bosses/BossTables.h"
#include "ui/framework/MView.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module::EquipBoss {

// The boss on a head icon: no arrows, red point or stars, and the head's own name hidden.
void ShowBossHead(Engine::GameObject* head, const std::shared_ptr<Hero::HeroInfo>& hero);

class EquipBossLevelCell : public Engine::CloneableComponent<EquipBossLevelCell, UI::MView> {
public:
    static constexpr int kNotOffered = 9999;

    EquipBossLevelCell() = default;
    // A copy shows no level until it is given one.
    EquipBossLevelCell(const EquipBossLevelCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipBossLevelCell"; }

    // The table's rows in ascending id order, for the level's reach.
    std::vector<const EquipBossConfig*> equipBossConfigList;
    std::shared_ptr<Hero::HeroInfo> mHeroInfo;

    const EquipBossConfig* Config() const { return config; }
    void Config(const EquipBossConfig* row) { config = row; }
    void UpdateView();
    void OnClick();
    void OnToggleChange(bool on);
    bool IsToggled() const { return toggled_; }

protected:
    void Awake() override;

private:
    const EquipBossConfig* config = nullptr;
    bool toggled_ = false;
};

class EquipBossChapterCell : public Engine::CloneableComponent<EquipBossChapterCell, UI::MView> {
public:
    EquipBossChapterCell() = default;
    EquipBossChapterCell(const EquipBossChapterCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "EquipBossChapterCell"; }

    std::vector<Engine::Ref<EquipBossLevelCell>> levelCells;

    const std::vector<const EquipBossConfig*>& ChapterConfigs() const { return chapterConfigs; }
    void ChapterConfigs(std::vector<const EquipBossConfig*> rows) { chapterConfigs = std::move(rows); }
    int ChapterId() const { return chapterId; }
    void ChapterId(int id) { chapterId = id; }
    // Lays out the chapter's offered levels; its height follows their rows.
    void InitView(const std::vector<const EquipBossConfig*>& sortedRows);
    void UpdateView();
    float Height() const;

private:
    std::vector<const EquipBossConfig*> chapterConfigs;
    int chapterId = 0;
};

} // namespace Vek::Module::EquipBoss
