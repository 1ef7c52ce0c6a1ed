#pragma once
// The silver summon window (menu 700) of the horse farm: how many of the day's silver
// summons to buy, with the growing price of the batch against the silver held.

#include "ui/framework/Window.h"

#include <cstdint>

namespace Vek::Module::Horse {
class HorseFarmItem;
}
namespace Vek::Module::Widgets {
class HorseDrageBar;
}

namespace Vek::Engine {
class UILabel;
}
namespace Vek::Module::Inventory {

class SummonBuyView : public Engine::CloneableComponent<SummonBuyView, UI::Window> {
public:
    static constexpr int kMenuId = 700;
    static constexpr int kNoneLeftMessage = 107, kTooLittleSilverMessage = 11, kBoughtText = 400;
    static constexpr int kSilverSlot = 1, kTooDearColour = 7, kAffordableColour = 3;
    static constexpr std::uint32_t kSilverSummon = 3;

    SummonBuyView() = default;
    SummonBuyView(const SummonBuyView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "SummonBuyView"; }

    Horse::HorseFarmItem* horseFarmItem = nullptr;

    enum class Buy { NoneLeft, Nothing, TooLittleSilver, Send };
    static Buy Check(int left, int n, std::int64_t cost, std::int64_t silver);
    // The summon request's type: the number above the low four bits, 3 for silver.
    static std::uint32_t SummonType(int n) { return static_cast<std::uint32_t>(n) * 16 + kSilverSummon; }

    void onChange(int n);
    void ClickSure();

protected:
    void Awake() override;
    void Start() override;

private:
    std::int64_t Silver() const;
    int Left() const;

    Widgets::HorseDrageBar* countField_ = nullptr;
    Engine::Ref<Engine::UILabel> buyText_, costGoldLable_, totalGoldLable_;
};

} // namespace Vek::Module::Inventory
