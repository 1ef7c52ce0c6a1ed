/*
 * Lets the player choose a grade for one field and plant it there, or go on to the batch window
 * with the same crop and grade. Refresh fills the entries, then ShowLeft stores the plantings left
 * and Select marks the grade and shows its price. Both buttons pass through MayPlant, which uses
 * the stored left_ but works the price out anew. While listening, the window follows two model
 * signals to keep these values current.
 */
#include "player/farmview/FarmPlantView.h"

#include "core/Debugger.h"
#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/account/UserSignals.h"
#include "player/farm/FarmPrices.h"
#include "player/farm/FarmlandModel.h"
#include "player/farmview/FarmBatchPlantView.h"
#include "player/farmview/FarmCostRow.h"
#include "player/farmview/FarmPlantItem.h"
#include "player/farmview/FarmRequests.h"
#include "player/farmview/FarmViewServices.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/ItemModel.h"

#include <any>

namespace Vek::Module::Farmland {
namespace {

template <class C>
C* Find(Engine::GameObject* root, const std::string& path) {
    Engine::GameObject* child = root->FindChild(path);
    return child ? child->GetComponent<C>() : nullptr;
}

} // namespace

FarmPlantView::FarmPlantView() = default;
// The clone gets the services here, but finds its entries in its own children when its Awake runs.
FarmPlantView::FarmPlantView(const FarmPlantView& other)
    : CloneableComponent(other), services(other.services) {}
// The followed handlers capture this window, so they must come off before it is gone.
FarmPlantView::~FarmPlantView() { RemoveListener(); }

void FarmPlantView::Awake() {
    if (!services) services = FarmViewServices::current;
    Engine::GameObject* self = GetGameObject();
    // Each entry carries its own grade; entries of grades the window has not are left out.
    for (FarmPlantItem* entry : self->GetComponentsInChildren<FarmPlantItem>(true)) {
        // The grade is used as an index into items, so this check keeps it in range. A rejected
        // entry gets no touch handler either.
        if (entry->grade < 0 || entry->grade >= kGrades) {
            Core::Debugger::LogWarning("FarmPlantView: an entry of grade " + std::to_string(entry->grade));
            continue;
        }
        items[static_cast<std::size_t>(entry->grade)] = entry;
        entry->onTouch = [this](FarmPlantItem& touched) { Select(touched.grade); };
    }
    if (Engine::GameObject* button = self->FindChild("Plant"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnPlant(); }, this,
                                                         "OnPlant"};
    if (Engine::GameObject* button = self->FindChild("Batch"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { OnBatch(); }, this,
                                                         "OnBatch"};
    if (Engine::GameObject* button = self->FindChild("Close"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                         "Hide"};
    Window::Awake();
}

void FarmPlantView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { Refresh(); });
}

void FarmPlantView::AddListener() {
    // Takes off earlier follows first, so a second call doesn't run the handlers twice per signal.
    RemoveListener();
    FarmlandModel* model = services ? services->model.get() : nullptr;
    if (!model) return;
    // The model follows the same signals from its start, so its counts are new by now.
    Engine::FollowSignal(
        model->passDaySignal,
        [this](const std::vector<std::uint64_t>&) {
            // A new day can change both the plantings left and the price, which depends on how
            // many were planted. Selecting the same grade again redraws the price; the VIP handler
            // below renews only the number left.
            ShowLeft();
            Select(selection);
        },
        follows_);
    Engine::FollowSignal(
        model->vipChangeSignal, [this] { ShowLeft(); }, follows_);
}

void FarmPlantView::RemoveListener() {
    // Each stored function undoes one follow. Clearing the list afterwards makes a second call
    // harmless.
    for (auto& remove : follows_) remove();
    follows_.clear();
}

void FarmPlantView::SetParameters(UI::Parameters values) {
    // The window manager hands the parameters over before the window has awoken.
    if (!services) services = FarmViewServices::current;
    Window::SetParameters(std::move(values));
    // Reset before reading, so a short or wrongly typed list can't leave the field of an earlier
    // opening in use. MayPlant refuses while there is no field.
    block_ = nullptr;
    crop_ = 0;
    if (!parameters || parameters->size() < 2) return;
    // The types must match exactly: a FarmBlockInfo* first, then a std::int32_t crop. A value of
    // another type is passed over without an exception.
    if (const auto* block = std::any_cast<FarmBlockInfo*>(&(*parameters)[0])) block_ = *block;
    if (const auto* crop = std::any_cast<std::int32_t>(&(*parameters)[1])) crop_ = *crop;
    Refresh();
}

void FarmPlantView::Refresh() {
    FarmlandModel* model = services ? services->model.get() : nullptr;
    if (!block_ || !model) return;
    const auto table = model->BlockTable();
    for (FarmPlantItem* entry : items) {
        const FarmBlockConfig* row = entry && table ? (*table)[CropKey(crop_, entry->grade)] : nullptr;
        // An empty slot or a grade without a table row is skipped, and the other entries are still
        // filled.
        if (!row) continue;
        const std::int64_t yield = DisplayedYield(*row, block_->lconf);
        const auto item = row->reward ? model->makeItem(YieldWord(*row, yield)) : nullptr;
        entry->Init(row->field(), item ? item->AssetName() : std::string(),
                    services->Text(kTimesText) + std::to_string(yield));
    }
    ShowLeft();
    Select(selection);
}

// Stores the number as well as showing it, because MayPlant decides by left_. It must run again
// whenever the limit or the field's plantings change.
void FarmPlantView::ShowLeft() {
    FarmlandModel* model = services ? services->model.get() : nullptr;
    if (!block_ || !model) return;
    left_ = PlantingsLeft(model->FarmLimit(), *block_);
    if (auto* label = Find<Engine::UILabel>(GetGameObject(), "Left"))
        label->text(services->Text(kLeftText) + std::to_string(left_));
}

// Worked out on each call from the current selection and the number already planted of that grade,
// so it can't lag behind either. No model, table or row gives no price.
std::optional<FarmPrice> FarmPlantView::Price() const {
    FarmlandModel* model = services ? services->model.get() : nullptr;
    const auto table = model ? model->BlockTable() : nullptr;
    const FarmBlockConfig* row = table ? (*table)[CropKey(crop_, selection)] : nullptr;
    if (!row) return std::nullopt;
    return PlantingPrice(*row, model->PlantedOf(selection));
}

// A grade out of range is ignored and the earlier selection stays. The selection has to be stored
// before Price is called, since Price reads it.
void FarmPlantView::Select(std::int32_t grade) {
    if (grade < 0 || grade >= kGrades) return;
    selection = grade;
    Engine::GameObject* self = GetGameObject();
    for (FarmPlantItem* entry : items)
        if (entry) entry->Selected(entry->grade == grade);
    const auto price = Price();
    // Services are used only when there is a price, and Price gives none without them. With no
    // price the text is cleared and the icon keeps its last sprite.
    ShowCost(self->FindChild("Cost"),
             price ? Utils::StringUtils::Format(services->Text(kPriceText), {price->amount})
                         .value_or(std::to_string(price->amount))
                   : std::string(),
             price ? CurrencySprite(price->currency) : std::string());
}

// Tells the player about the first obstacle only: no plantings left comes before too little money.
// It prices the selected grade without a batch count; the batch window checks its own total later.
bool FarmPlantView::MayPlant() const {
    if (!services || !services->model || !block_) return false;
    if (left_ <= 0) {
        services->Message(kNoPlantingsMessage);
        return false;
    }
    const auto price = Price();
    if (!price) return false; // the table's fault is logged by the price
    if (services->Money(price->currency) < price->amount) {
        services->ShowShortOf(price->currency);
        return false;
    }
    return true;
}

void FarmPlantView::OnBatch() {
    if (!MayPlant()) return;
    // The window's own menu manager comes first, then the one in the services, then the global
    // instance; with none of them the batch window is not opened.
    UI::MenuManager* menus = menuManager             ? menuManager
                             : services->menuManager ? services->menuManager
                                                     : UI::MenuManager::instance;
    if (!menus) return;
    Engine::Ref<FarmPlantView> self(this);
    // Copied at the press, so the batch window gets this choice even if the selection changes
    // before the callback runs.
    const std::int32_t grade = selection, crop = crop_;
    menus->OpenMenu(FarmBatchPlantView::kMenuId, [self, grade, crop](UI::Window& window) {
        auto* batch = dynamic_cast<FarmBatchPlantView*>(&window);
        if (!batch) return;
        batch->SetPlanting(grade, crop);
        // Run by the batch window after its request is sent. The weak reference skips the closing
        // if this window no longer exists.
        batch->confirmAction = [self] {
            if (FarmPlantView* plant = self.Get()) plant->services->Close(*plant, kMenuId);
        };
    });
}

// MayPlant has already ruled out missing services, model and field, so they are used here without
// further checks. The request names this one field, while the batch request carries only a count.
void FarmPlantView::OnPlant() {
    if (!MayPlant()) return;
    SendPlant(services->model->packetManager, block_->id, CropKey(crop_, selection));
    services->Close(*this, kMenuId);
}

} // namespace Vek::Module::Farmland
