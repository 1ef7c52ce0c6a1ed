#pragma once
// The horoscope shop's refresh bar: the free refreshes while there are any, else the
// gold price and the paid refreshes used of the day's allowance; the countdown to the
// next free refresh.

#include "ui/framework/MView.h"

#include <optional>

namespace Vek::Module::Shop {

class ShopManager;

class HoroscopeBottom : public Engine::CloneableComponent<HoroscopeBottom, UI::MView> {
public:
    static constexpr float kClickGap = 1.f;
    static constexpr int kFreeText = 410, kGoldText = 411, kUsedText = 412, kCostText = 413,
                         kGoldUnitText = 349, kTimeText = 409;
    static constexpr int kNoGoldMessage = 1, kNoRefreshLeftMessage = 271;

    HoroscopeBottom() = default;
    HoroscopeBottom(const HoroscopeBottom& other) : CloneableComponent(other) {}

    ShopManager* manager = nullptr;

    // Follows the record's free-count changes; the window calls it when shown.
    void Open();
    void setData();
    void setTimeData();
    void onTimeCountDown();
    void updateFreshNum() { setData(); }
    void clickRefresh(double now);
    void setClose();

    bool ShowsFree() const { return showsFree_; }
    std::string_view TypeName() const override { return "HoroscopeBottom"; }

protected:
    void Awake() override;

private:
    ShopManager* Manager() const;
    void SetLabel(const char* path, const std::string& text) const;
    void ShowChild(const char* path, bool shown) const;

    bool showsFree_ = false;
    std::optional<double> lastClick_;
};

} // namespace Vek::Module::Shop
