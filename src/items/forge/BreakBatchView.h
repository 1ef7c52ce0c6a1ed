#pragma once
// The quality dialog of the break and melt windows: one button per quality of the tab's
// kind (a sample icon, its frame and its caption), ticked by touch; confirming reports
// the ticked colours as a bit mask to the opener, cancelling reports nothing. Each button's
// event parameter gives the colour it picks (its first integer, the colour's bit); the
// seal tab's buttons stand one colour below the colour they pick.

#include "engine/scene/Component.h"

#include <array>
#include <functional>
#include <string_view>

namespace Vek::Module::Forge {

class BreakBatchView : public Engine::CloneableComponent<BreakBatchView> {
public:
    static constexpr int kButtons = 4;
    static constexpr int kBreakDescText = 553, kMeltDescText = 774;
    using Callback = std::function<void(int mask)>;

    std::string_view TypeName() const override { return "BreakBatchView"; }

    // The dialog serves the melt view (its description differs).
    bool Melt = false;

    void ShowWindow(int tab, Callback callback);
    void ClickIcon(int colour);
    void ClickConfirm();
    void ClickBlank();

    int Choice() const { return choice_; }
    int Tab() const { return tab_; }

protected:
    void Awake() override;

private:
    void DrawTicks() const;
    // The colour button i picks, from its event parameter; -1 when it carries none.
    int ButtonColour(int i) const;

    int choice_ = 0;
    int tab_ = 0;
    Callback cb_;
};

} // namespace Vek::Module::Forge
