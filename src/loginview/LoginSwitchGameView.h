#pragma once
// The edition switch: two cells, the new (classic) edition and the old (nostalgic)
// one, the running edition marked as chosen. Confirming a cell switches to the
// edition that cell shows; a switch that changes the stored channel restarts the
// client.

#include "ui/framework/MView.h"

#include <string_view>

namespace Vek::Engine {
class UITexture;
}

namespace Vek::Core {

class SwitchGameCell : public Engine::CloneableComponent<SwitchGameCell> {
public:
    static constexpr std::string_view kSelect = "m_Select", kSelected = "m_Selected", kTexture = "Texture";
    static constexpr int kConfirmSysmsg = 2581;
    static constexpr int kClassicFlag = 0, kNostalgicFlag = 1;

    // The edition this cell shows and whether it is the running one.
    void Setup(int editionFlag, bool chosen);
    int EditionFlag() const { return editionFlag_; }
    bool Chosen() const { return chosen_; }
    void OnClick();
    // The player confirmed: switch to this cell's edition.
    void Apply();

    std::string_view TypeName() const override { return "SwitchGameCell"; }

protected:
    void Awake() override;

private:
    int editionFlag_ = 0;
    bool chosen_ = false;
};

class LoginSwitchGameView : public Engine::CloneableComponent<LoginSwitchGameView, Module::UI::MView> {
public:
    static constexpr std::string_view kNewCell = "NewCell", kOldCell = "OldCell",
                                      kCloseButton = "CloseButton";

    void Init() override;
    // Activates the view and marks the running edition.
    void ShowActions();
    SwitchGameCell* NewCell() const { return newCell_; }
    SwitchGameCell* OldCell() const { return oldCell_; }

    std::string_view TypeName() const override { return "LoginSwitchGameView"; }

private:
    SwitchGameCell* newCell_ = nullptr;
    SwitchGameCell* oldCell_ = nullptr;
};

} // namespace Vek::Core
