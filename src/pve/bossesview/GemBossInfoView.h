#pragma once
// A gem boss's info window (menu 24), opened with the boss: its title, its possible loot
// and one button per difficulty. Bosses of fewer than four difficulties, or lords below
// the third difficulty's level, get the first three buttons centred; otherwise every
// offered difficulty gets one in a scrolled row that starts at the first unbeaten one.
// A button fights the highest open difficulty or sweeps a beaten one, at most once in
// 3 seconds; the service closes the window when the server accepts.

#include "engine/scene/Object.h"
#include "pve/bosses/GemBossModel.h"
#include "pve/campaign/DungeonRules.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::GemBoss {

class GemBossButtonCell : public Engine::CloneableComponent<GemBossButtonCell, UI::MView> {
public:
    static constexpr float kPressInterval = 3.f;
    static constexpr int kNotReachedMessage = 392, kOpenText = 146, kOpenTextEnd = 147;
    static constexpr const char* kSpritePrefix = "T_GemBoss_Button";

    GemBossButtonCell() = default;
    GemBossButtonCell(const GemBossButtonCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemBossButtonCell"; }

    int Idx() const { return idx_; }
    void Idx(int idx) { idx_ = idx; }
    // The boss is looked up by id on every use: an info message rebuilds the roster.
    const GemBossVO* Vo() const;
    void Vo(const GemBossVO* vo) { bossId_ = vo ? vo->id : 0; }
    void UpdateView();
    void OnButtonClick();

protected:
    void Awake() override;

private:
    // The boss's row when idx names one of its difficulties.
    const GemBossConfig* Row() const;

    int idx_ = -1;
    int bossId_ = 0;
    Dungeon::PressGate lastClickTime{kPressInterval};
};

class GemBossInfoView : public Engine::CloneableComponent<GemBossInfoView, UI::Window> {
public:
    static constexpr int kMenuId = 24, kTitleText = 148, kTitleTextEnd = 149;
    static constexpr float kIconGap = 10.f;
    static constexpr int kNotOffered = 9999;

    GemBossInfoView() = default;
    GemBossInfoView(const GemBossInfoView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GemBossInfoView"; }

    void ShowInfoView();
    const GemBossVO* Vo() const;

protected:
    void Awake() override;

private:
    void ShowLoot(const GemBossConfig& row);
    void ShowButtons(const GemBossConfig& row);
    GemBossButtonCell* PlaceButton(int idx, float x);

    int bossId_ = 0;
};

} // namespace Vek::Module::GemBoss
