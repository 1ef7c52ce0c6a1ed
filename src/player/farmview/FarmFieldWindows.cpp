/*
 * Both windows take their field from the parameter list, keep a pointer to it and redraw from the
 * field and the model's tables. FarmInstantView also hooks Countdown to the tick signal, which
 * works out the price again on each call and stores it for OnFinish. FarmLevupView stores no price
 * and checks the field's current values when the button is pressed. Either way the request names
 * the field by id, and the window then closes; the instant finish asks for a confirmation first.
 */
#include "player/farmview/FarmFieldWindows.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/farm/FarmPrices.h"
#include "player/farm/FarmlandModel.h"
#include "player/farmview/FarmCostRow.h"
#include "player/farmview/FarmRequests.h"
#include "player/farmview/FarmViewServices.h"
#include "player/farmview/FarmlandBlock.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>
#include <any>
#include <functional>

namespace Vek::Module::Farmland {
namespace {

template <class C>
C* Find(Engine::GameObject* root, const char* path) {
    Engine::GameObject* child = root->FindChild(path);
    return child ? child->GetComponent<C>() : nullptr;
}

void SetFieldText(Engine::GameObject* root, const char* path, const std::string& text) {
    if (auto* label = Find<Engine::UILabel>(root, path)) label->text(text);
}

// The pointer form of any_cast gives null instead of throwing when the type differs. The first
// parameter must hold exactly a FarmBlockInfo*; a pointer to const, for example, counts as no
// field.
FarmBlockInfo* FieldOf(const UI::Parameters& parameters) {
    if (!parameters || parameters->empty()) return nullptr;
    const auto* block = std::any_cast<FarmBlockInfo*>(&parameters->front());
    return block ? *block : nullptr;
}

void BindButton(UI::Window* view, const char* path, std::function<void()> handler, const char* name) {
    if (Engine::GameObject* button = view->GetGameObject()->FindChild(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [handler = std::move(handler)](Engine::GameObject*) { handler(); }, view, name};
}

} // namespace

FarmInstantView::FarmInstantView() = default;
// Written by hand because SecondListener can't be copied. A clone starts with no field, price 0
// and no hook on the tick.
FarmInstantView::FarmInstantView(const FarmInstantView& other)
    : CloneableComponent(other), services(other.services) {}
FarmInstantView::~FarmInstantView() { ticking_.Stop(); }

void FarmInstantView::Awake() {
    if (!services) services = FarmViewServices::current;
    BindButton(
        this, "Finish", [this] { OnFinish(); }, "OnFinish");
    BindButton(
        this, "Close", [this] { Hide(); }, "Hide");
    Window::Awake();
}

void FarmInstantView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { Refresh(); });
}

void FarmInstantView::SetParameters(UI::Parameters values) {
    // The window manager hands the parameters over before the window has awoken.
    if (!services) services = FarmViewServices::current;
    Window::SetParameters(std::move(values));
    block_ = FieldOf(parameters);
    // Draws at once for the new field; the handler added in Init draws again later, when the
    // window's deferred show signal fires.
    Refresh();
}

// Without a field, services or model nothing is touched. A missing table row skips only the crop,
// icon and yield, so the title and countdown still appear.
void FarmInstantView::Refresh() {
    if (!block_ || !services || !services->model) return;
    Engine::GameObject* self = GetGameObject();
    const auto table = services->model->BlockTable();
    if (const FarmBlockConfig* row = table ? (*table)[CropKey(block_->target, block_->type)] : nullptr) {
        const std::int64_t yield = DisplayedYield(*row, block_->lconf);
        if (auto* crop = Find<Engine::UISprite>(self, "Crop")) crop->spriteName = row->field();
        if (auto* icon = Find<Engine::UISprite>(self, "Icon"); icon && row->reward)
            if (const auto item = services->model->makeItem(YieldWord(*row, yield)))
                icon->spriteName = item->AssetName();
        SetFieldText(self, "Yield", services->Text(kTimesText) + std::to_string(yield));
    }
    // Stored levels count from 0 and shown ones from 1, so level 0 reads as 1.
    SetFieldText(self, "Title",
                 services->Text(kFieldText) + std::to_string(block_->level + 1) + services->Text(kLevelText));
    Countdown();
}

void FarmInstantView::AddListener() {
    // Start takes off any earlier hook, so repeated calls don't make Countdown run more than once
    // per tick.
    if (services) ticking_.Start(services->tick, [this] { Countdown(); });
}

void FarmInstantView::RemoveListener() { ticking_.Stop(); }

// The text and the price come from the same reading of the timer, so they always belong together.
// The price is kept in price_, and OnFinish compares the player's gold with that same amount.
void FarmInstantView::Countdown() {
    if (!block_ || !services || !services->model) return;
    const std::int64_t left = block_->timer();
    Engine::GameObject* self = GetGameObject();
    SetFieldText(self, "Countdown",
                 services->Text(kTimeLeftText) + services->Text(kColonText) + FarmlandBlock::Clock(left));
    price_ = InstantFinishGold(services->model->MinutePrice(), left);
    ShowCost(
        self->FindChild("Cost"),
        Utils::StringUtils::Format(services->Text(kPriceText), {price_}).value_or(std::to_string(price_)),
        CurrencySprite(kGoldItemId));
}

void FarmInstantView::OnFinish() {
    if (!block_ || !services || !services->model) return;
    if (services->Money(kGoldItemId) < price_) {
        services->Message(kNoGoldMessage);
        return;
    }
    // The id, packet manager and services are copied out because the confirmation may be answered
    // after this window is gone. The request then needs nothing from the window, and the weak
    // reference lets only the closing step be skipped.
    const std::int32_t farmid = block_->id;
    Core::PacketManager* packets = services->model->packetManager;
    Engine::Ref<FarmInstantView> self(this);
    FarmViewServices* shared = services;
    services->Message(kConfirmMessage, {std::to_string(price_)}, [self, farmid, packets, shared] {
        SendHarvest(packets, farmid, true);
        if (FarmInstantView* view = self.Get()) shared->Close(*view, kMenuId);
    });
}

FarmLevupView::FarmLevupView() = default;
FarmLevupView::FarmLevupView(const FarmLevupView& other)
    : CloneableComponent(other), services(other.services) {}
FarmLevupView::~FarmLevupView() = default;

void FarmLevupView::Awake() {
    if (!services) services = FarmViewServices::current;
    BindButton(
        this, "Upgrade", [this] { OnUpgrade(); }, "OnUpgrade");
    BindButton(
        this, "Close", [this] { Hide(); }, "Hide");
    Window::Awake();
}

void FarmLevupView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { Refresh(); });
}

void FarmLevupView::SetParameters(UI::Parameters values) {
    if (!services) services = FarmViewServices::current;
    Window::SetParameters(std::move(values));
    block_ = FieldOf(parameters);
    Refresh();
}

// A needed experience below 1 marks the top level, and a field without a level row is treated the
// same way. The bar is then full and the gain lines are left as they were.
void FarmLevupView::Refresh() {
    if (!block_ || !services || !services->model) return;
    FarmlandModel& model = *services->model;
    Engine::GameObject* self = GetGameObject();
    SetFieldText(self, "Level", std::to_string(block_->level + 1));
    const FarmLevelConfig* current = block_->lconf;
    const auto levels = model.LevelTable();
    // The bonuses shown are those of the level after this one; without such a row they show as 0.
    const FarmLevelConfig* next = levels ? (*levels)[block_->level + 1] : nullptr;
    const std::int32_t need = current ? current->experience() : 0;
    auto* bar = Find<Engine::UISprite>(self, "Exp/Bar");
    if (need < 1) {
        SetFieldText(self, "Exp/Label", services->Text(kTopText));
        if (bar) bar->fillAmount = 1.0f;
    } else {
        // The shown value stops at the need: 130 experience with a need of 100 reads 100/100.
        SetFieldText(self, "Exp/Label",
                     std::to_string(std::min(block_->exp, need)) + "/" + std::to_string(need));
        if (bar) bar->fillAmount = FillRatio(block_->exp, need);
        const auto crops = model.BlockTable();
        // Builds one gain line from a crop's base yield in blue and the next level's bonus in
        // green, so a base of 50 and a bonus of 10 read "50 +10" after the text.
        const auto gain = [&](int text, std::int32_t crop, std::int32_t bonus) {
            const FarmBlockConfig* row = crops ? (*crops)[crop] : nullptr;
            const std::int32_t base = row && row->reward ? row->reward->num() : 0;
            return services->Text(text) +
                   Utils::StringUtils::AddColor(std::to_string(base), Utils::ColorUtil::BLUE) + " +" +
                   Utils::StringUtils::AddColor(std::to_string(bonus), Utils::ColorUtil::GREEN);
        };
        SetFieldText(self, "Supply", gain(kSupplyGainText, 1, next ? next->bonousSupply() : 0));
        SetFieldText(self, "Armory", gain(kArmoryGainText, 2, next ? next->bonousMunitions() : 0));
    }
    ShowCost(self->FindChild("Cost"), services->Text(kPriceText) + services->Text(kColonText) +
                                          std::to_string(current ? current->upgradeCost() : 0));
}

// Checks run in the order top level, experience, iron, and the first that fails shows its message
// and ends the call. The top level has to come first: its need is 0, so the experience check alone
// would let it through. Having exactly the needed experience or iron is enough.
void FarmLevupView::OnUpgrade() {
    if (!block_ || !services || !services->model) return;
    const FarmLevelConfig* current = block_->lconf;
    if (!current || current->experience() <= 0) {
        services->Message(kTopLevelMessage);
        return;
    }
    if (block_->exp < current->experience()) {
        services->Message(kNoExpMessage);
        return;
    }
    if (services->Money(kIronItemId) < current->upgradeCost()) {
        services->Message(kNoIronMessage);
        return;
    }
    SendLevelUp(services->model->packetManager, block_->id);
    services->Close(*this, kMenuId);
}

} // namespace Vek::Module::Farmland
