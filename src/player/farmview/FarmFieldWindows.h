/*
 * Declares two windows with the same life cycle: each receives its field through SetParameters,
 * keeps a bare pointer to it and redraws from it. They differ in time: the instant finish has a
 * tick hook, put on and taken off through the base window's listener calls, while the level-up
 * draws only on Refresh.
 */
#pragma once
// The two windows of one field: the instant finish of a growing crop (menu 323),
// whose gold price follows the countdown each second, and the field's level-up
// (menu 322) with its experience, the next level's gains and the iron price.

#include "player/farm/SecondListener.h"
#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Farmland {

struct FarmBlockInfo;
struct FarmViewServices;

class FarmInstantView : public Engine::CloneableComponent<FarmInstantView, UI::Window> {
public:
    static constexpr std::int32_t kMenuId = 323;
    static constexpr int kNoGoldMessage = 1, kConfirmMessage = 724;
    static constexpr int kTimeLeftText = 765, kColonText = 46, kPriceText = 546, kFieldText = 770,
                         kLevelText = 34, kTimesText = 87;

    FarmInstantView();
    FarmInstantView(const FarmInstantView& other);
    ~FarmInstantView() override;
    std::string_view TypeName() const override { return "FarmInstantView"; }

    FarmViewServices* services = nullptr;

    void Init() override;
    void SetParameters(UI::Parameters values) override;
    void Refresh();
    void AddListener() override;
    void RemoveListener() override;
    void Countdown();
    void OnFinish();
    std::int64_t Price() const { return price_; }

protected:
    void Awake() override;

private:
    // Not owned, and null until a valid parameter arrives; the field must outlive its use here, as
    // each tick reads it.
    FarmBlockInfo* block_ = nullptr;
    // Gold price from the last Countdown, 0 before the first; OnFinish relies on it.
    std::int64_t price_ = 0;
    // Its handler captures this window, so the hook must be off before the window is destroyed.
    SecondListener ticking_;
};

class FarmLevupView : public Engine::CloneableComponent<FarmLevupView, UI::Window> {
public:
    static constexpr std::int32_t kMenuId = 322;
    static constexpr int kTopLevelMessage = 721, kNoExpMessage = 722, kNoIronMessage = 16;
    static constexpr int kTopText = 36, kSupplyGainText = 766, kArmoryGainText = 767, kPriceText = 773,
                         kColonText = 46;

    FarmLevupView();
    FarmLevupView(const FarmLevupView& other);
    ~FarmLevupView() override;
    std::string_view TypeName() const override { return "FarmLevupView"; }

    FarmViewServices* services = nullptr;

    void Init() override;
    void SetParameters(UI::Parameters values) override;
    void Refresh();
    void OnUpgrade();

protected:
    void Awake() override;

private:
    // Not owned; null makes Refresh and OnUpgrade do nothing.
    FarmBlockInfo* block_ = nullptr;
};

} // namespace Vek::Module::Farmland
