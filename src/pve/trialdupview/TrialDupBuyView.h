#pragma once
// The red-hero dungeon's try purchase (menu 356): the day's bought tries against the
// VIP level's limit, a count chooser up to the purchases left, and the price of the
// chosen purchases (constant 821 by purchase of the day). Buy presses within 0.7 s of
// the last accepted one are ignored; the server refuses what passes the limit.

#include "pve/trialdupview/TrialDupViewKit.h"
#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Widgets {
class CountField;
}

namespace Vek::Module::TrialDup {

class TrialDupBuyView : public Engine::CloneableComponent<TrialDupBuyView, UI::Window> {
public:
    static constexpr int kMenuId = 356;
    static constexpr int kPricesConst = 821, kBoughtText = 123;
    static constexpr float kClickInterval = 0.7f;

    TrialDupBuyView() = default;
    TrialDupBuyView(const TrialDupBuyView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrialDupBuyView"; }

    void ComputeLimits();
    void UpdateLabels();
    void OnBuyButtonClick();
    int count() const { return count_; }
    std::int64_t totalPrice() const { return totalPrice_; }
    int currentCanBuyCount() const { return currentCanBuyCount_; }

protected:
    void Awake() override;

private:
    Widgets::CountField* countField_ = nullptr;
    int count_ = 1, maxCanBuyCount_ = 0, currentCanBuyCount_ = 0;
    std::int64_t totalPrice_ = 0;
    PressGate gate_{kClickInterval};
    Engine::ListenerId countListener_ = 0;
};

} // namespace Vek::Module::TrialDup
