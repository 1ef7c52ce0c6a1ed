#pragma once
// The preview window (menu 190) of a battle settled headless: it names both sides and
// the outcome, and its close button tells the record (OnPreviewClose), which ends it.

#include "ui/framework/Window.h"

#include <string_view>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::Battle {

class BattleVO;

class BattlePreview : public Engine::CloneableComponent<BattlePreview, UI::Window> {
public:
    static constexpr int kMenuId = 190;
    static constexpr const char* kResultPath = "Result";
    static constexpr const char* kClosePath = "Close";
    // Text ids of the outcome.
    static constexpr int kWinText = 1000;
    static constexpr int kLossText = 1001;

    void SetPlayers(BattleVO& battle);
    void OnCloseClick();
    std::string_view TypeName() const override { return "BattlePreview"; }

protected:
    void Awake() override;

private:
    BattleVO* battle_ = nullptr;
    Engine::UILabel* result_ = nullptr;
};

} // namespace Vek::Module::Battle
