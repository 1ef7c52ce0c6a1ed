/*
 * Runs the farm screen. Awake finds the fields, labels, buttons and effects, Init settles their
 * drawing order, and the deferred show fills them from the model. A press on a field harvests it,
 * opens a window or selects it and opens the side menu; tempblock_ remembers that field until a
 * menu button uses it. While the screen listens, a FarmlandMediator calls back in to redraw
 * fields, play effects and release queued harvest results one at a time.
 */
#include "player/farmview/FarmlandView.h"

#include "player/farmview/FarmlandMediator.h"

#include "core/Debugger.h"
#include "engine/inject/FollowSignal.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "platform/ScreenManager.h"
#include "player/farm/FarmlandModel.h"
#include "player/farmview/FarmHarvestResult.h"
#include "player/farmview/FarmRequests.h"
#include "player/farmview/FarmViewServices.h"
#include "player/farmview/FarmlandBlock.h"
#include "startup/AppSignals.h"
#include "ui/framework/MenuManager.h"
#include "ui/util/RuleManager.h"
#include "widgets/controls/PopupMenus.h"
#include "widgets/effects/ParticleEffects.h"
#include "widgets/icons/ItemModel.h"

#include <algorithm>
#include <any>
#include <cmath>

namespace Vek::Module::Farmland {

FarmlandView::FarmlandView() = default;
// A clone takes over the services but not the found parts: those belong to the original's
// children, and Awake looks up the clone's own.
FarmlandView::FarmlandView(const FarmlandView& other) : CloneableComponent(other), services(other.services) {}
// Covers a screen destroyed while still listening. RemoveListener may run twice, as the second
// call finds no mediator and empty lists.
FarmlandView::~FarmlandView() { RemoveListener(); }

void FarmlandView::Bind(const char* path, void (FarmlandView::*handler)(), const char* name) {
    // A button absent from the template is passed over silently, so a mistyped path shows up only
    // as a button that does nothing.
    if (Engine::GameObject* button = GetGameObject()->FindChild(path))
        Engine::UIEventListener::Get(button)->onClick = {
            [this, handler](Engine::GameObject*) { (this->*handler)(); }, this, name};
}

void FarmlandView::Awake() {
    if (!services) services = FarmViewServices::current;
    Engine::GameObject* self = GetGameObject();
    // The child's name is the field's id. A missing child leaves a null entry, which every loop
    // over blocks_ checks for.
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(blocks_.size()); ++i)
        if (Engine::GameObject* field = self->FindChild("Blocks/" + std::to_string(i)))
            blocks_[static_cast<std::size_t>(i)] = field->GetComponent<FarmlandBlock>();
    circleMenu_ = self->FindChild("CircleMenu");
    // The side menu's hide deselects every field.
    if (auto* menu = circleMenu_ ? circleMenu_->GetComponent<Widgets::AlongsideMenu>() : nullptr)
        menu->OnMenuHide = [this] { DeselectFields(); };
    if (Engine::GameObject* label = self->FindChild("Supply"))
        supplyLabel_ = label->GetComponent<Engine::UILabel>();
    if (Engine::GameObject* label = self->FindChild("Armory"))
        armoryLabel_ = label->GetComponent<Engine::UILabel>();
    // Effect() indexes this array with the enumerator's value, so the order must follow
    // FieldEffect.
    effects_ = {self->FindChild("Effect"), self->FindChild("MinorFx"), self->FindChild("MajorFx")};
    // Only the frame two levels above the supply label is moved clear of the notch, and a template
    // without those levels stays as it is.
    if (Core::ScreenManager::IsIPhoneX() && supplyLabel_)
        if (Engine::GameObject* parent = supplyLabel_->GetGameObject()->Parent())
            if (Engine::GameObject* frame = parent->Parent())
                if (auto* widget = frame->GetComponent<Engine::UIWidget>())
                    Core::ScreenManager::InsetFromNotch(*widget);
    Bind("CircleMenu/PlantSupply", &FarmlandView::OnPlantSupply, "OnPlantSupply");
    Bind("CircleMenu/PlantArmory", &FarmlandView::OnPlantArmory, "OnPlantArmory");
    Bind("CircleMenu/LevelUp", &FarmlandView::OnLevelUp, "OnLevelUp");
    Bind("Rule", &FarmlandView::OnRule, "OnRule");
    Bind("Minion", &FarmlandView::OnMinion, "OnMinion");
    Bind("Exchange", &FarmlandView::OnExchange, "OnExchange");
    if (Engine::GameObject* button = self->FindChild("Close"))
        Engine::UIEventListener::Get(button)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                         "Hide"};
    Window::Awake();
}

Engine::GameObject* FarmlandView::Effect(FieldEffect which) const {
    return effects_[static_cast<std::size_t>(which)].Get();
}

// All fields share one object per effect. It is moved to the field first, so a second call while
// it still plays takes it away from the earlier field.
void FarmlandView::PlayFieldEffect(FieldEffect which, std::int32_t field) {
    Engine::GameObject* effect = Effect(which);
    FarmlandBlock* block = Block(field);
    if (!effect || !block) return;
    effect->SetPosition(block->GetGameObject()->Position());
    effect->SetActive(true);
    if (auto* play = effect->GetComponent<Effects::ParticleAndAnimation>())
        play->PlayOnce();
    else
        for (Engine::ParticleSystem* system : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
            system->Play(false);
}

void FarmlandView::OnDisable() {
    for (const auto& effect : effects_)
        if (Engine::GameObject* object = effect.Get()) object->SetActive(false);
    // Results still waiting are dropped too, so a screen shown again does not play those of an
    // earlier harvest.
    ClearResults();
    Window::OnDisable();
}

void FarmlandView::Init() {
    Window::Init();
    if (!services) services = FarmViewServices::current;
    // Lower fields are drawn over higher ones: sorted by height, the lowest gets the most depth.
    std::vector<FarmlandBlock*> sorted;
    for (FarmlandBlock* block : blocks_)
        if (block) sorted.push_back(block);
    // Heights are compared as whole numbers, so fields at 10.2 and 10.9 count as level, and the
    // stable sort then keeps them in id order.
    std::stable_sort(sorted.begin(), sorted.end(), [](FarmlandBlock* a, FarmlandBlock* b) {
        return static_cast<int>(a->GetGameObject()->LocalPosition().y) <
               static_cast<int>(b->GetGameObject()->LocalPosition().y);
    });
    // The lowest field gets 36, the next 32, then 28; each step leaves four depths for the widgets
    // inside a field.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        sorted[i]->AdjustDepth(36 - 4 * static_cast<std::int32_t>(i));
    exchangeButton = GetGameObject()->FindChild("Exchange");
    // A count of 100 keeps the button hidden and 101 shows it. The model's exchange signal can
    // show it later.
    if (Engine::GameObject* button = exchangeButton.Get())
        button->SetActive(services && services->packCount &&
                          services->packCount(FarmViewServices::kExchangeItem) > 100);
    // RefreshBlocks must come first: HideSideMenu deselects the fields, and a field puts its plain
    // land sprite back only when it has a record that says it is empty.
    OnDeferShow.Add([this] {
        RefreshBlocks();
        HideSideMenu();
        ShowProduce();
    });
}

void FarmlandView::AddListener() {
    // The old mediator goes before the new one is built; otherwise both would be connected for a
    // moment. Results of the previous listening are cleared with it.
    RemoveListener();
    mediator_ = std::make_unique<FarmlandMediator>(*this);
}

void FarmlandView::RemoveListener() {
    mediator_.reset();
    ClearResults();
}

void FarmlandView::StartHarvestResults(std::int32_t field, const FarmItems& items) {
    // All fields share one queue, so a second harvest waits behind the first. Three items on an
    // empty queue appear now, at the next tick and at the one after.
    for (const auto& item : items) pending_.push_back({field, item});
    // The first shows at once, the others with the following seconds.
    StepHarvestResults();
}

void FarmlandView::StepHarvestResults() {
    // A result that has ended and been destroyed leaves an empty Ref, removed here so that the
    // list does not grow with every harvest.
    std::erase_if(results_, [](const Engine::Ref<Engine::GameObject>& shown) { return !shown.Get(); });
    if (pending_.empty()) return;
    // Copied, not referenced, because the erase below destroys the queue's entry.
    const PendingResult next = pending_.front();
    pending_.erase(pending_.begin());
    ShowResult(next.field, next.item);
}

void FarmlandView::ShowResult(std::int32_t field, const std::shared_ptr<CommonUI::Item>& item) {
    Engine::GameObject* container = GetGameObject()->FindChild("Results");
    Engine::GameObject* resultTemplate = GetGameObject()->FindChild("ResultTemplate");
    FarmlandBlock* block = Block(field);
    if (!container || !resultTemplate || !block || !item) return;
    // Checked on the template before copying, since the copy's widget is used below without a
    // test.
    if (!resultTemplate->GetComponent<FarmHarvestResult>()) {
        Core::Debugger::LogError("FarmlandView: the result template " + resultTemplate->Path() +
                                 " has no harvest-result widget; the harvest shows no results");
        return;
    }
    Engine::GameObject* result = Engine::Object::Instantiate(*resultTemplate, container);
    // Fields and results share the screen's space: the field's place inside its parent plus the parent's.
    const Engine::Vector3 at = block->GetGameObject()->LocalPosition();
    const Engine::Vector3 parent = block->GetGameObject()->Parent()
                                       ? block->GetGameObject()->Parent()->LocalPosition()
                                       : Engine::Vector3::Zero();
    // The result floats 40 above the field: a field at (120, -60) in a parent at (10, 20) puts it
    // at (130, 0).
    result->SetLocalPosition({at.x + parent.x, at.y + parent.y + 40.0f, 0});
    results_.emplace_back(result);
    // Activates the copy, lays out its picture and text and plays the clip it goes with.
    result->GetComponent<FarmHarvestResult>()->Init(*item);
}

void FarmlandView::ClearResults() {
    pending_.clear();
    for (const Engine::Ref<Engine::GameObject>& result : results_) Engine::Object::Destroy(result.Get());
    results_.clear();
}

// The result may be null when no manager is set anywhere, so every caller tests it.
UI::MenuManager* FarmlandView::Menus() const {
    if (menuManager) return menuManager;
    return services && services->menuManager ? services->menuManager : UI::MenuManager::instance;
}

// Null means either an id out of range or a field the template does not have. Ids from the model's
// signals come through here unchecked.
FarmlandBlock* FarmlandView::Block(std::int32_t id) const {
    if (id < 0 || id >= static_cast<std::int32_t>(blocks_.size())) return nullptr;
    return blocks_[static_cast<std::size_t>(id)];
}

void FarmlandView::RefreshBlocks() {
    FarmlandModel* model = services ? services->model.get() : nullptr;
    if (!model) return;
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(blocks_.size()); ++i)
        if (FarmlandBlock* block = blocks_[static_cast<std::size_t>(i)]) {
            block->onPress = [this](FarmlandBlock& pressed) { OnBlockPress(pressed); };
            // Only the release is handled here; the forward clip is started by OnBlockPress, for
            // presses that lead to something.
            block->onPressState = [](FarmlandBlock& field, bool pressed) {
                if (!pressed) field.AnimateRelease();
            };
            // The field keeps this pointer, and later signals redraw from it without asking the
            // model again.
            block->UpdateStatus(model->GetBlockInfo(i));
        }
}

void FarmlandView::ShowProduce() {
    if (!services || !services->packCount) return;
    const auto line = [this](int text, std::int32_t item) {
        return services->Text(text) + services->Text(kTimesText) + std::to_string(services->packCount(item));
    };
    if (supplyLabel_) supplyLabel_->text(line(kSupplyText, FarmViewServices::kSupplyItem));
    if (armoryLabel_) armoryLabel_->text(line(kArmoryText, FarmViewServices::kArmoryItem));
}

bool FarmlandView::SideMenuShown() const { return circleMenu_ && circleMenu_->ActiveSelf(); }

// Deselects directly, so that it does not depend on the menu calling its own hide hook. tempblock_
// is left as it is, and callers that are finished with it clear it themselves.
void FarmlandView::HideSideMenu() {
    if (circleMenu_) circleMenu_->SetActive(false);
    DeselectFields();
}

void FarmlandView::DeselectFields() {
    for (FarmlandBlock* block : blocks_)
        if (block) block->Selected(false);
}

void FarmlandView::OnBlockPress(FarmlandBlock& block) {
    FarmBlockInfo* info = block.info;
    if (!info || !services || !services->model) return;
    // Comes before the status, as in the field's own TimerUpd: a field still marked Growing may be
    // harvestable, and would otherwise open the instant window. Only the request goes out here;
    // the field is redrawn when the model raises its harvest signal.
    if (info->Harvestable()) {
        SendHarvest(services->model->packetManager, info->id, false);
        block.AnimatePress();
        return;
    }
    switch (info->status) {
        case FarmBlockStatus::Growing:
            block.AnimatePress();
            // The single parameter is stored as a FarmBlockInfo pointer, and a std::any gives it
            // back only to a cast to exactly that type.
            if (UI::MenuManager* menus = Menus())
                menus->OpenMenu(kInstantMenu, std::make_shared<std::vector<std::any>>(1, std::any(info)));
            break;
        case FarmBlockStatus::Empty:
            block.AnimatePress();
            // Must precede Selected(true), because it deselects every field, this one included.
            HideSideMenu();
            tempblock_ = &block;
            block.Selected(true);
            if (circleMenu_) {
                if (Engine::GameObject* marker = circleMenu_->FindChild("LevelUp/Marker"))
                    marker->SetActive(info->CanLevelUp());
                const Engine::Vector3 at = block.GetGameObject()->LocalPosition();
                // A field at (100, 40) puts the menu at (190, 40).
                circleMenu_->SetLocalPosition({at.x + 90.0f, at.y, 0});
                // Its entries come in one after another.
                if (auto* menu = circleMenu_->GetComponent<Widgets::AlongsideMenu>())
                    menu->Show(block.GetGameObject());
                else
                    circleMenu_->SetActive(true);
            }
            break;
        case FarmBlockStatus::Locked:
            services->Message(
                kLockedMessage,
                {std::to_string(services->model->OpenRequirement(FarmlandModel::kOpenLevelConst, info->id)),
                 std::to_string(services->model->OpenRequirement(FarmlandModel::kOpenVipConst, info->id))});
            break;
        // Reached only when Harvestable() was false above; the press then has no effect.
        case FarmBlockStatus::Ripe:
            break;
    }
}

void FarmlandView::OpenPlanting(std::int32_t crop) {
    // The field is taken before tempblock_ is cleared, so a second press on a menu button finds
    // none and opens nothing.
    FarmlandBlock* block = tempblock_;
    HideSideMenu();
    tempblock_ = nullptr;
    UI::MenuManager* menus = Menus();
    if (!block || !block->info || !menus) return;
    auto parameters = std::make_shared<std::vector<std::any>>();
    // The order is the contract with the planting window: first the field's record, then the crop
    // as a 32-bit integer.
    parameters->emplace_back(block->info);
    parameters->emplace_back(crop);
    menus->OpenMenu(kPlantMenu, parameters);
}

void FarmlandView::OnLevelUp() {
    FarmlandBlock* block = tempblock_;
    HideSideMenu();
    tempblock_ = nullptr;
    if (!block || !block->info) return;
    // A missing level row or a requirement of 0 or less is answered with the top-level message.
    // Points still lacking do not stop the press: the level-up window opens all the same.
    if (!block->info->lconf || block->info->lconf->experience() <= 0) {
        if (services) services->Message(kTopLevelMessage);
        return;
    }
    if (UI::MenuManager* menus = Menus())
        menus->OpenMenu(kLevupMenu, std::make_shared<std::vector<std::any>>(1, std::any(block->info)));
}

void FarmlandView::OnMinion() {
    if (services && services->minionEnter) services->minionEnter->Dispatch();
}

void FarmlandView::OnRule() { Rule::RuleManager::OpenRule(kFarmRule); }

void FarmlandView::OnExchange() {
    if (UI::MenuManager* menus = Menus()) menus->OpenMenu(kExchangeMenu);
}

} // namespace Vek::Module::Farmland
