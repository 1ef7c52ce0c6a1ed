/*
 * Subscribes to the farm model's signals, two pack items and the one-second tick, and turns each
 * into calls on the FarmlandView. Everything is connected in the constructor, and each
 * subscription leaves its undo action in remove_ for the destructor to run. The handlers capture
 * this object, so none may stay connected after it is gone.
 */
#include "player/farmview/FarmlandMediator.h"

#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "player/farm/FarmlandModel.h"
#include "player/farmview/FarmViewServices.h"
#include "player/farmview/FarmlandBlock.h"
#include "player/farmview/FarmlandView.h"
#include "widgets/icons/ItemModel.h"

namespace Vek::Module::Farmland {

FarmlandMediator::FarmlandMediator(FarmlandView& view) : view_(&view) {
    FarmViewServices* services = view.services;
    FarmlandModel* model = services ? services->model.get() : nullptr;
    // Without a model nothing at all is connected, the tick included. The model is looked up only
    // here, so one that arrives later is followed only by a newly built mediator.
    if (!model) return;
    // Each handler finds the screen again: it may be gone, or closing, while a signal is
    // raised, and a closing screen ignores the farm's signals.
    auto listen = [this](const auto& signal, auto handler) {
        Engine::FollowSignal(
            signal,
            [this, handler](auto&&... args) {
                if (FarmlandView* shown = view_.Get(); shown && !shown->IsToClose()) handler(*shown, args...);
            },
            remove_);
    };
    listen(model->refreshSignal, [](FarmlandView& shown) { shown.RefreshBlocks(); });
    listen(model->plantSignal, [](FarmlandView& shown, std::int32_t id) {
        // The record is the model's own and was changed in place, so the field is redrawn from the
        // pointer it already holds. Block returns null for an id without a field.
        if (FarmlandBlock* block = shown.Block(id)) {
            block->UpdateStatus(block->info);
            block->PlantEffect();
        }
    });
    listen(model->levelUpSignal, [](FarmlandView& shown, std::int32_t id) {
        if (FarmlandBlock* block = shown.Block(id)) block->UpdateStatus(block->info);
        shown.PlayFieldEffect(FarmlandView::FieldEffect::General, id);
    });
    listen(model->harvestSignal,
           [](FarmlandView& shown, std::int32_t id, std::int32_t harvestType, const FarmItems& items) {
               // Only the low byte names the field: an id of 0x0103 means field 3. The whole id
               // would fall outside the fields.
               const std::int32_t field = id & 0xFF;
               if (FarmlandBlock* block = shown.Block(field)) block->UpdateStatus(block->info);
               // A bonus effect plays in addition to the general one below, not instead of it.
               if (harvestType == FarmlandView::kHarvestBonusMajor)
                   shown.PlayFieldEffect(FarmlandView::FieldEffect::Major, field);
               if (harvestType == FarmlandView::kHarvestBonusMinor)
                   shown.PlayFieldEffect(FarmlandView::FieldEffect::Minor, field);
               shown.PlayFieldEffect(FarmlandView::FieldEffect::General, field);
               shown.ShowProduce();
               // StartHarvestResults also shows the next queued result, so calling it for an empty
               // harvest would bring an earlier one forward.
               if (!items.empty()) shown.StartHarvestResults(field, items);
           });
    listen(model->exchangeSignal, [](FarmlandView& shown) {
        if (Engine::GameObject* button = shown.exchangeButton.Get()) button->SetActive(true);
    });
    // The produce counts follow their items, whatever changes them.
    if (services->packItem)
        for (const std::int32_t id : {FarmViewServices::kSupplyItem, FarmViewServices::kArmoryItem})
            if (const std::shared_ptr<CommonUI::Item> item = services->packItem(id)) {
                const int listener = item->OnItemChange.Add([this] {
                    if (FarmlandView* shown = view_.Get()) shown->ShowProduce();
                });
                // The captured shared pointer keeps the item alive until its listener is removed.
                remove_.push_back([item, listener] { item->OnItemChange.Remove(listener); });
            }
    // Only growing fields need the tick. TimerUpd itself changes a field to its harvest bubble
    // once the record is harvestable. The same beat brings out one waiting harvest result.
    ticking_.Start(services->tick, [this] {
        FarmlandView* shown = view_.Get();
        if (!shown) return;
        for (std::int32_t id = 0; id < FarmlandView::kFields; ++id)
            if (FarmlandBlock* block = shown->Block(id);
                block && block->info && block->info->status == FarmBlockStatus::Growing)
                block->TimerUpd();
        shown->StepHarvestResults();
    });
}

FarmlandMediator::~FarmlandMediator() {
    ticking_.Stop();
    for (auto& remove : remove_) remove();
}

} // namespace Vek::Module::Farmland
