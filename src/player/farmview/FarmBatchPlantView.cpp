/*
 * Keeps the shown price in step with the count field. Refresh sets the field up and calls
 * OnCountChange, which works out total_ and currency_ for the crop, grade and count; each change
 * the field reports goes the same way. OnPlant does no pricing itself: it checks the player's
 * money against those two stored values, sends the request and closes the window, so they must
 * match the count on show.
 */
#include "player/farmview/FarmBatchPlantView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "player/farm/FarmPrices.h"
#include "player/farm/FarmlandModel.h"
#include "player/farmview/FarmCostRow.h"
#include "player/farmview/FarmRequests.h"
#include "player/farmview/FarmViewServices.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "widgets/controls/CountField.h"

namespace Vek::Module::Farmland {
namespace {

void SetText(Engine::GameObject* root, const char* path, const std::string& text) {
    Engine::GameObject* child = root->FindChild(path);
    if (auto* label = child ? child->GetComponent<Engine::UILabel>() : nullptr) label->text(text);
}

} // namespace

FarmBatchPlantView::FarmBatchPlantView() = default;
// Of this class's own members only services is carried over. The count field pointer, the price
// and confirmAction start at their defaults, and the clone's own Awake finds the field among its
// own children.
FarmBatchPlantView::FarmBatchPlantView(const FarmBatchPlantView& other)
    : CloneableComponent(other), services(other.services) {}
FarmBatchPlantView::~FarmBatchPlantView() = default;

void FarmBatchPlantView::Awake() {
    if (!services) services = FarmViewServices::current;
    Engine::GameObject* self = GetGameObject();
    if (Engine::GameObject* count = self->FindChild("Count")) {
        // The count field is this window's own part, not a template component.
        countField_ = count->GetComponent<Widgets::CountField>();
        if (!countField_) countField_ = count->AddComponent<Widgets::CountField>();
        if (Engine::GameObject* label = count->FindChild("Label"); label && countField_)
            countField_->countLabel = label->GetComponent<Engine::UILabel>();
    }
    // A button missing from the template is skipped, so the others are still bound.
    const auto bind = [this, self](const char* path, std::function<void()> handler, const char* name) {
        if (Engine::GameObject* button = self->FindChild(path))
            Engine::UIEventListener::Get(button)->onClick = {
                [handler = std::move(handler)](Engine::GameObject*) { handler(); }, this, name};
    };
    bind(
        "Plant", [this] { OnPlant(); }, "OnPlant");
    bind(
        "Count/Plus",
        [this] {
            if (countField_) countField_->OnButtonPlusClick();
        },
        "OnButtonPlusClick");
    bind(
        "Count/Minus",
        [this] {
            if (countField_) countField_->OnButtonMinusClick();
        },
        "OnButtonMinusClick");
    bind(
        "Close", [this] { Hide(); }, "Hide");
    if (countField_) countField_->OnChange = [this](int count) { OnCountChange(count); };
    Window::Awake();
}

void FarmBatchPlantView::Init() {
    Window::Init();
    if (!services) services = FarmViewServices::current;
    OnDeferShow.Add([this] { Refresh(); });
    // Drops the action on hiding, so one left from an earlier opening can't run in a later one.
    OnHide.Add([this] { confirmAction = nullptr; });
}

void FarmBatchPlantView::SetPlanting(std::int32_t grade, std::int32_t crop) {
    grade_ = grade;
    crop_ = crop;
    Refresh();
}

void FarmBatchPlantView::Refresh() {
    FarmlandModel* model = services ? services->model.get() : nullptr;
    if (!model) return;
    const std::string bought = Utils::Localized::Instance().Replace(kBoughtText);
    const std::int32_t done = model->PlantedType0() + model->PlantedType1();
    SetText(GetGameObject(), "Info", Utils::StringUtils::Format(bought, {done}).value_or(bought));
    const std::int32_t open = BatchPlantableCount(model->FarmLimit(), model->Blocks());
    if (countField_) countField_->InitData(open, 1, 1);
    // Called directly, so the price for a count of 1 is worked out even when there is no count
    // field.
    OnCountChange(1);
}

void FarmBatchPlantView::OnCountChange(int count) {
    FarmlandModel* model = services ? services->model.get() : nullptr;
    const auto table = model ? model->BlockTable() : nullptr;
    const FarmBlockConfig* row = table ? (*table)[CropKey(crop_, grade_)] : nullptr;
    // The count already planted of this grade goes in, so the price starts from the next planting,
    // not from the first. Without a row there is no price: total_ and currency_ become 0, and
    // OnPlant takes currency 0 as a reason to do nothing.
    const auto price = row ? PlantingPrice(*row, model->PlantedOf(grade_), count) : std::nullopt;
    total_ = price ? price->amount : 0;
    currency_ = price ? price->currency : 0;
    const std::string format = services ? services->Text(kPriceText) : std::string();
    ShowCost(GetGameObject()->FindChild("Cost"),
             Utils::StringUtils::Format(format, {total_}).value_or(std::to_string(total_)),
             price ? CurrencySprite(price->currency) : std::string());
}

void FarmBatchPlantView::OnPlant() {
    const int count = countField_ ? countField_->CountNow() : 0;
    if (count <= 0 || !services || !services->model || currency_ == 0) return;
    if (services->Money(currency_) < total_) {
        services->ShowShortOf(currency_);
        return;
    }
    SendPlantAll(services->model->packetManager, CropKey(crop_, grade_), count);
    // Moved into a local first, so the function stays alive while it runs even if something it
    // calls hides this window and clears confirmAction.
    if (auto action = std::move(confirmAction)) action();
    services->Close(*this, kMenuId);
}

} // namespace Vek::Module::Farmland
