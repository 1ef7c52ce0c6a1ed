/*
 * Works out and sends an order for food. The minus and add buttons change currentCount, and
 * Recompute then derives foodCount, the price and the labels from it, as it also does on each
 * show. The buy button uses the stored currentPrice and foodCount without computing them again, so
 * a change to the count has to go through Recompute. The model, tables and service are reached
 * through the global world, and each lookup has a fallback for when it is absent.
 */
#include "nationwar/map/BuyFoodView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "nationwar/map/FoodOrder.h"
#include "nationwar/map/NationWarModel.h"
#include "nationwar/map/NationWarPorts.h"
#include "nationwar/map/NationWarService.h"
#include "nationwar/map/NationWarWorld.h"
#include "net/PacketManager.h"
#include "player/account/UserData.h"
#include "proto/C_NationWar_BuyFood_0x81C.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::NationWar {
namespace {

constexpr int kOver = 0x842;

NationWarModel* Model() {
    const NationWar* world = NationWarUtility::world;
    return world ? world->model : nullptr;
}

std::vector<int> Constant(int id) {
    const NationWarModel* model = Model();
    return model && model->tables.constant ? model->tables.constant(id) : std::vector<int>{};
}

// The world's ports: the service's, as the scene was wired.
const NationWarPorts& Ports() {
    const NationWar* world = NationWarUtility::world;
    return world && world->service && world->service->ports ? *world->service->ports
                                                            : NationWarPorts::Shared();
}

// A missing table entry or a negative value gives 0; foodCount is then 0 as well and the buy
// button refuses the order.
int FoodUnit() {
    const std::vector<int> unit = Constant(BuyFoodView::kFoodUnit);
    return unit.empty() ? 0 : std::max(unit.front(), 0);
}

} // namespace

void BuyFoodView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this,
                                        {{"minusBtn", [this] { OnMinusButtonClick(); }},
                                         {"addBtn", [this] { OnAddButtonClick(); }},
                                         {"buyBtn", [this] { OnBuyButtonClick(); }},
                                         {"CloseButton", [this] { Hide(); }}});
    OnDeferShow.Add([this] { DeferShow(); });
    Window::Awake();
}

void BuyFoodView::DeferShow() { Recompute(); }

void BuyFoodView::OnMinusButtonClick() {
    currentCount = std::max(currentCount - 1, 1);
    Recompute();
}

void BuyFoodView::OnAddButtonClick() {
    currentCount = std::min(currentCount + 1, FoodOrder::MostCount(FoodUnit()));
    Recompute();
}

// The count outlives the window, so it is fitted to the present limit before use. With a unit of
// 100 and a count of 3, foodCount becomes 300. std::clamp needs an upper bound of at least 1, so
// MostCount has to return that for every unit, 0 included.
void BuyFoodView::Recompute() {
    const int unit = FoodUnit();
    currentCount = std::clamp(currentCount, 1, FoodOrder::MostCount(unit));
    foodCount = unit * currentCount;
    CalculatePrivce();
    UpdateLabel();
}

void BuyFoodView::CalculatePrivce() {
    const NationWarModel* model = Model();
    // Without an own player record the price is worked out as if nothing had been bought yet.
    const int bought = model && model->selfPlayerVO ? model->selfPlayerVO->foodBuyCount : 0;
    currentPrice = FoodOrder::Price(Constant(kFoodPrices), bought, currentCount);
}

void BuyFoodView::UpdateLabel() {
    const NationWarModel* model = Model();
    // Without the player's records the labels keep their former text.
    if (!model || !model->selfPlayer || !model->selfPlayerVO) return;
    Engine::GameObject* root = GetGameObject();
    const auto set = [root](const char* path, std::string text) {
        if (auto* label = root->GetComponentAt<Engine::UILabel>(path)) label->text(std::move(text));
    };
    set("priceLabel", currentPrice ? std::to_string(*currentPrice) : "-");
    set("buyCountLabel", std::to_string(currentCount));
    set("unitCountLabel", std::to_string(foodCount));
    set("leftCountLabel", Utils::Text(kBoughtText) + std::to_string(model->selfPlayerVO->foodBuyCount));
}

void BuyFoodView::OnBuyButtonClick() {
    const NationWarPorts& ports = Ports();
    const NationWarModel* model = Model();
    const NationWar* world = NationWarUtility::world;
    Core::PacketManager* packets = world && world->service ? world->service->packetManager : nullptr;
    const std::int64_t gold = model && model->userData ? model->userData->Account.gold : 0;
    if (!currentPrice) Core::Debugger::LogError("nation war: the food price list cannot price this order");
    // The missing price is tested first, which keeps the dereference after it valid. Without user
    // data gold counts as 0, so an order with a price above 0 is refused.
    if (!currentPrice || gold < *currentPrice || foodCount < 1) {
        ports.Sysmsg(kGoldShort);
        return;
    }
    if (!packets) return;
    Core::PB::C_NationWar_BuyFood_0x81C request;
    // The request carries the amount of food, not the number of purchases: 3 purchases of 100 send
    // 300.
    request.count = static_cast<std::uint32_t>(foodCount);
    packets->Session().Proto(request).Wait({0x81C, kOver}).Exec();
}

} // namespace Vek::Module::NationWar
