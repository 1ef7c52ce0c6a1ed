#pragma once
// The legend boss window (menu 193): one button per difficulty that is open or opens
// next, the boss view of the difficulty shown, the tries left and the purchase button.
// It rebuilds its buttons and selection at every show and follows the mode's result
// and purchase signals while shown.

#include "engine/inject/Signal.h"
#include "items/legendeq/LegendEqTables.h"
#include "ui/framework/MView.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::LegendEquip {

// A difficulty's button: its first row's name, its icon, and gray with the level hint
// while it is the next to open.
class LeBossButtonCell : public Engine::CloneableComponent<LeBossButtonCell, UI::MView> {
public:
    static constexpr int kOpenText = 146, kOpenTextEnd = 147, kTopLockedMessage = 390;
    static constexpr int kTopDifficulty = 7, kTopGateBoss = 6005;
    static constexpr const char* kSpritePrefix = "T_GemBoss_Button";

    LeBossButtonCell() = default;
    LeBossButtonCell(const LeBossButtonCell& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LeBossButtonCell"; }

    void setData(const LegendEqBossConfig* config, int nextOpenLevel);
    void clickBtn();
    void Selected(bool selected);
    int index() const { return _index; }

protected:
    void Awake() override;

private:
    void UpdateView();

    int _index = 0;
    const LegendEqBossConfig* _config = nullptr;
    int _nextOpenLevel = 0;
};

class LegendEqBossPanelView : public Engine::CloneableComponent<LegendEqBossPanelView, UI::Window> {
public:
    static constexpr int kMenuId = 193;
    static constexpr float kButtonGap = 5.f, kButtonTop = 160.f;
    // Difficulty buttons in view before the list scrolls to the one shown.
    static constexpr int kButtonsInView = 3;

    LegendEqBossPanelView() = default;
    LegendEqBossPanelView(const LegendEqBossPanelView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "LegendEqBossPanelView"; }

    void openPanel();
    void closePanel();
    void onEquipBossResult();
    void onEquipBossBuyCount();
    void updateSelectIcon(int difficulty);
    void openBuyPanel();
    int currIndex() const { return currIndex_; }
    int openMaxIndex() const { return openMaxIndex_; }
    int nextOpenLevel() const { return nextOpenLevel_; }

protected:
    void Awake() override;

private:
    void addItem();
    void ShowDifficulty(int difficulty);

    int currIndex_ = 0;
    // Where the template holds the button list before any scroll.
    float listRestX_ = 0.f, listRestY_ = 0.f;
    int openMaxIndex_ = 0;
    int nextOpenLevel_ = 0;
    std::vector<LeBossButtonCell*> list_;
    std::vector<Engine::Subscription> listeners_;
};

} // namespace Vek::Module::LegendEquip
