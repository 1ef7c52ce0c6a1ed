#pragma once
// The draw buttons of the card in front: which of the free, one, ten and automatic
// draw buttons show and where, the free draws left, the prices of the next paid draws,
// and the requests they send (one per second per kind).

#include "ui/framework/MView.h"

#include <optional>
#include <string>

namespace Vek::Module::Worship {

class WorshipManager;

class WorshipBtn : public Engine::CloneableComponent<WorshipBtn, UI::MView> {
public:
    static constexpr float kButtonY = -250.f, kRequestGap = 1.f;
    static constexpr int kPriceText = 87, kVipTen = 8;

    WorshipBtn() = default;
    WorshipBtn(const WorshipBtn& other) : CloneableComponent(other) {}

    // The service; WorshipManager::instance unless set.
    WorshipManager* manager = nullptr;

    int index = -1;
    int worshipedGoldNum = 0, worshipedFreeNum = 0, vipGoldNum = 0, vipFreeNum = 0, laveFreeNum = 0,
        maxLength = 0;
    int onePrice = 0, tenPrice = 0;

    // The buttons' state after updateMoney: shown, and x where it moves.
    struct Button {
        bool shown = false;
        float x = 0;
    };
    Button oneBtn, TenBtn, FreeBtn, autoBtn;
    bool laveNumBg = false;
    // Price labels shown (else the used-up labels); unset while free draws are left.
    std::optional<bool> pricesShown;
    // False when the type has no price list: no price and no paid draw are offered.
    bool hasPrice = false;
    std::string oneLaveNumText, oneCostText, tenCostText;

    void updateMoney();
    // `now` is the seconds since the application started.
    void worshipOneRequest(double now);
    void worshipTenRequest(double now);
    void worshipAutoRequest(double now);
    std::string_view TypeName() const override { return "WorshipBtn"; }

protected:
    void Awake() override;

private:
    WorshipManager* Manager() const;
    void Apply();

    std::optional<double> time_, time2_;
};

} // namespace Vek::Module::Worship
