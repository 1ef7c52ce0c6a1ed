#pragma once
// The bosses of the difficulty shown in the legend boss window: below difficulty 7 a
// grid of boss cells fixed in the layout, each locked until the boss may be fought
// (cells past the difficulty's bosses are hidden); from difficulty 7 on the single-boss
// panel with its fight or sweep button.

#include "engine/inject/Signal.h"
#include "items/legendeq/LegendEqTables.h"
#include "ui/framework/MView.h"

#include <memory>
#include <vector>

namespace Vek::Module::Hero {
class HeroInfo;
}
namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::LegendEquip {

struct LeBossModel;

class LeBossCell : public Engine::CloneableComponent<LeBossCell, UI::MView> {
public:
    static constexpr int kNameJoinText = 128, kLockedMessage = 392;

    LeBossCell() = default;
    LeBossCell(const LeBossCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LeBossCell"; }

    void setCellData(const LegendEqBossConfig* row);
    void openId(int value);
    void updateLockIcon();
    void OnClick();
    const LegendEqBossConfig* currentConfig() const { return currentConfig_; }

protected:
    void Awake() override;

private:
    int _openId = 0;
    const LegendEqBossConfig* currentConfig_ = nullptr;
    std::shared_ptr<Hero::HeroInfo> hero_;
};

// The fight or sweep layout of one boss, shared by the info window and the single-boss
// panel: a won boss is swept `count` times (at least once), any other one fought.
struct BossFightLayout {
    static constexpr int kFightText = 280, kSweepText = 279;
    // Shows the button text, the count group and its maximum; true for the sweep layout.
    static bool Apply(Engine::GameObject* root, const LegendEqBossConfig& row, Widgets::CountField* count);
    // Sends the fight or the sweep; a sweep puts the count back to 1 0.2 s later.
    static void Send(const LegendEqBossConfig& row, Widgets::CountField* count);
    // The reward icons of the row's items, one of each with its count hidden.
    static void ShowRewards(Engine::GameObject* root, const LegendEqBossConfig& row, float x0, float step,
                            float y);
};

class LeBossNewView : public Engine::CloneableComponent<LeBossNewView, UI::MView> {
public:
    LeBossNewView() = default;
    LeBossNewView(const LeBossNewView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LeBossNewView"; }

    void setData(const std::vector<const LegendEqBossConfig*>& rows);
    void updateView();
    void updateTimes();
    void setClose();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Layout();
    void FollowBuyCount(LeBossModel& model);

    const LegendEqBossConfig* _config = nullptr;
    Engine::Ref<Widgets::CountField> count_; // on a child, which may be freed before this window
    Engine::Subscription buyListener_;
    Engine::Subscription resultListener_;
};

class LeBossView : public Engine::CloneableComponent<LeBossView, UI::MView> {
public:
    static constexpr int kSinglePanelDifficulty = 7;
    static constexpr const char* kGridBackground = "T_GemBoss_BG1";
    static constexpr const char* kSingleBackground = "T_GemBoss_BG2";

    LeBossView() = default;
    LeBossView(const LeBossView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LeBossView"; }

    void setData(int difficulty);
    void updateData();
    void setClose();
    const std::vector<const LegendEqBossConfig*>& configList() const { return configList_; }

private:
    std::vector<LeBossCell*> Cells();
    LeBossNewView* Panel();

    std::vector<const LegendEqBossConfig*> configList_;
};

} // namespace Vek::Module::LegendEquip
