#include "items/forge/AssembleView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "items/bag/BagServices.h"
#include "items/core/AssembleWatcher.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemGrid.h"
#include "items/core/ItemKinds.h"
#include "items/core/ItemModel.h"
#include "items/core/SubSysPack.h"
#include "items/forge/AssembleMediator.h"
#include "items/forge/AssembleModel.h"
#include "items/forge/AssembleRules.h"
#include "items/forge/FPlusPanel.h"
#include "net/PacketManager.h"
#include "proto/C_Item_Assemble_0x39.h"
#include "ui/framework/GuideHooks.h"
#include "ui/framework/MenuManager.h"
#include "ui/text/Localized.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Forge {

namespace {

using Inventory::BagServices;
using Inventory::PackSortType;

constexpr PackSortType kTabLists[3] = {PackSortType::Pack_EquipAssemble, PackSortType::Pack_HeroAssemble,
                                       PackSortType::Pack_SealAssemble};
constexpr int kHintTexts[3] = {560, 561, 562};
constexpr int kKindTexts[3] = {555, 554, 557};

const Core::PB::ItemAssembleConfig* RecipeOf(const Inventory::Item* item) {
    const auto* shard = dynamic_cast<const Inventory::ShardItem*>(item);
    return shard ? shard->assembleConfig : nullptr;
}

ShardHolding Holding(const Inventory::Item& item) {
    const auto* recipe = RecipeOf(&item);
    return {item.ItemId(), item.Count(), recipe ? recipe->itemCount() : 0};
}

AssembleModel* Model() { return ForgeServices::current ? ForgeServices::current->model.get() : nullptr; }

} // namespace

AssembleView::AssembleView() = default;
AssembleView::AssembleView(const AssembleView& other) : CloneableComponent(other) {}
AssembleView::~AssembleView() = default;

void AssembleView::Awake() {
    Engine::GameObject* self = GetGameObject();
    for (int tab = 0; tab < kTabCount; ++tab)
        if (Engine::GameObject* button = self->FindChild("Tabs/Tab" + std::to_string(tab)))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, tab](Engine::GameObject*) { OnTabToggle(tab); }, this, "OnTabToggle"};
    const std::pair<const char*, void (AssembleView::*)()> buttons[] = {
        {"BtnAssemble", &AssembleView::OnClickAssemble},
        {"BtnBatch", &AssembleView::BatchAssemble},
        {"BtnClose", &AssembleView::Close}};
    for (const auto& [name, action] : buttons)
        if (Engine::GameObject* button = self->FindChild(name))
            Engine::UIEventListener::Get(button)->onClick = {
                [this, act = action](Engine::GameObject*) { (this->*act)(); }, this, name};
    picker_ = self->GetComponentAt<FPlusPanel>("FPlus");
    grid_ = Inventory::ItemGrid::Build(self->FindChild("Grid"),
                                       self->GetComponentAt<CommonUI::ItemIcon>("IconTemplate"));
    if (grid_) grid_->OnClickItem = [this](CommonUI::ItemIcon* icon) { OnClickItem(icon); };
    if (ForgeServices* services = ForgeServices::current)
        mediator_ = std::make_unique<AssembleMediator>(*this, *services);
    Engine::Signal<std::vector<ItemPtr>>& picked = FrogePlusSignal::FrogePlusSelectItem();
    qualityPick_ = Engine::Subscription(
        &picked, picked.AddListener([this](const std::vector<ItemPtr>& chosen) { ChooseColours(chosen); }));
    OnDeferShow.Add([this] {
        if (grid_) grid_->NameIcons();
        if (inited_) return;
        inited_ = true;
        AssembleModel* model = Model();
        ShowChild("Tabs/Tab3", model && model->OpenFunction());
        if (model) model->OpenAssemblePanel();
        OnTabToggle(initToggle_ < 0 ? 0 : initToggle_);
        UpdateRedPoints();
    });
    Window::Awake();
}

void AssembleView::OnDestroy() {
    if (itemSelect_ && selectChange_) itemSelect_->OnItemChange.Remove(selectChange_);
    if (pendingSend_) Core::CallUtil::Instance().ClearTimeOut(pendingSend_);
    mediator_.reset();
    qualityPick_.Remove();
    if (FPlusPanel* picker = picker_.Get()) picker->OnHide();
    Window::OnDestroy();
}

void AssembleView::TogglePage(int page) {
    if (inited_)
        OnTabToggle(page);
    else
        initToggle_ = page;
}

void AssembleView::ReadList() {
    itemList_.clear();
    if (currentToggle_ == kPelletTab) {
        if (AssembleModel* model = Model()) itemList_ = model->GetPacketItems();
        return;
    }
    const BagServices* services = BagServices::current;
    if (services && services->pack && currentToggle_ >= 0 && currentToggle_ < kPelletTab)
        itemList_ = services->pack->GetItemSorted(kTabLists[currentToggle_]);
}

void AssembleView::OnTabToggle(int tab) {
    currentToggle_ = tab;
    ReadList();
    if (grid_) {
        grid_->selectStyle = tab == kPelletTab ? 1 : 0;
        grid_->ResetSelctStyle();
        grid_->ResetPosition();
        grid_->UpdateGrid(itemList_, nullptr);
    }
    itemPlusSelect_.clear();
    if (tab == kPelletTab)
        ShowPellet();
    else
        SetSelected(nullptr);
}

void AssembleView::OnClickItem(CommonUI::ItemIcon* icon) {
    auto item = icon ? std::dynamic_pointer_cast<Inventory::Item>(icon->MItem()) : nullptr;
    if (!item) return;
    if (currentToggle_ != kPelletTab) {
        if (item != itemSelect_) SetSelected(item);
        return;
    }
    const auto member = std::find(itemPlusSelect_.begin(), itemPlusSelect_.end(), item);
    if (member == itemPlusSelect_.end())
        itemPlusSelect_.push_back(item);
    else
        itemPlusSelect_.erase(member);
    if (grid_)
        grid_->SelectItemPred([this](const Inventory::Item& listed) {
            return std::any_of(itemPlusSelect_.begin(), itemPlusSelect_.end(),
                               [&listed](const ItemPtr& chosen) { return chosen.get() == &listed; });
        });
    ShowPellet();
}

void AssembleView::SetSelected(ItemPtr item) {
    if (item != itemSelect_) {
        if (itemSelect_ && selectChange_) itemSelect_->OnItemChange.Remove(selectChange_);
        selectChange_ = 0;
        itemSelect_ = std::move(item);
        if (itemSelect_)
            selectChange_ = itemSelect_->OnItemChange.Add([this] {
                if (const auto* recipe = RecipeOf(itemSelect_.get()))
                    SetLabel("Group/ShardRequire", HeldOfRequired(itemSelect_->Count(), recipe->itemCount()));
            });
    }
    const auto* recipe = RecipeOf(itemSelect_.get());
    const bool shard = recipe && !recipe->targetItem.empty();
    ShowChild("Group", shard);
    ShowChild("Nonselected", !shard);
    auto* shardIcon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Group/ShardIcon");
    if (!shard) {
        const int tab = std::clamp(currentToggle_, 0, 2);
        SetLabel("Nonselected", Utils::Localized::Instance().Replace(kHintTexts[tab]));
        if (shardIcon) shardIcon->MItem(nullptr);
        if (grid_) grid_->ClearSelect();
        return;
    }
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    const auto& target = recipe->targetItem.front();
    ItemPtr made = factory ? factory->MakeItem(target.id(), target.num()) : nullptr;
    if (shardIcon) shardIcon->MItem(itemSelect_);
    if (auto* targetIcon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Group/TargetIcon"))
        targetIcon->MItem(made);
    SetLabel("Group/TargetName", made ? made->HtmlName() : std::string());
    SetLabel("Group/ShardRequire", HeldOfRequired(itemSelect_->Count(), recipe->itemCount()));
    if (grid_) grid_->SelectItem(itemSelect_.get());
}

void AssembleView::ShowPellet() {
    AssembleModel* model = Model();
    ShowChild("Group", true);
    ShowChild("Nonselected", false);
    std::vector<PelletMaterial> chosen;
    for (const ItemPtr& item : itemPlusSelect_)
        chosen.push_back({item->ItemId(), item->Count(), model ? model->GetItemEnergy(item->ItemId()) : 0});
    const std::int64_t energy = PelletEnergy(model ? model->PackeHaveEnergy() : 0, chosen);
    const int complexEnergy = model ? model->ComplexEnergy() : 0;
    const std::int64_t products = PelletProducts(energy, complexEnergy);
    if (auto* shardIcon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Group/ShardIcon"))
        shardIcon->MItem(itemPlusSelect_.empty() ? nullptr : itemPlusSelect_.back());
    Inventory::ItemFactory* factory = Inventory::ItemFactory::instance;
    ItemPtr product = factory && model ? factory->MakeItem(static_cast<int>(model->ComplexItemID()),
                                                           static_cast<int>(products))
                                       : nullptr;
    if (auto* targetIcon = GetGameObject()->GetComponentAt<CommonUI::ItemIcon>("Group/TargetIcon"))
        targetIcon->MItem(product);
    SetLabel("Group/TargetName", product ? product->HtmlName() : std::string());
    SetLabel("Group/ShardRequire", std::to_string(energy) + "/" + std::to_string(complexEnergy));
}

void AssembleView::OnClickAssemble() {
    if (locked_) return;
    const BagServices* services = BagServices::current;
    if (currentToggle_ == kPelletTab) {
        if (itemPlusSelect_.empty()) {
            if (services) services->Message(kNoMaterialMessage);
            return;
        }
        locked_ = true;
        pendingSend_ = Core::CallUtil::Instance().SetTimeOut(
            [self = Engine::Ref<AssembleView>(this), chosen = itemPlusSelect_] {
                AssembleView* view = self.Get();
                if (!view) return;
                view->locked_ = false;
                view->pendingSend_ = 0;
                if (AssembleModel* model = Model()) model->SendDarKHeroPellet0x5A(chosen);
            },
            kSendDelay);
        return;
    }
    const auto* recipe = RecipeOf(itemSelect_.get());
    if (!recipe) {
        if (services) services->Message(kNoShardMessage);
        return;
    }
    if (itemSelect_->Count() < recipe->itemCount()) {
        if (services) services->Message(kTooFewMessages[std::clamp(currentToggle_, 0, 2)]);
        return;
    }
    ExecAssemble(true, {itemSelect_});
}

void AssembleView::BatchAssemble() {
    if (locked_) return;
    if (currentToggle_ == kPelletTab) {
        FPlusPanel* picker = picker_.Get();
        AssembleModel* model = Model();
        if (!picker || !model) return;
        picker->GetGameObject()->SetActive(true);
        picker->SetData(model->GetStepItems());
        return;
    }
    if (itemList_.empty()) return;
    std::vector<ItemPtr> ready;
    for (const ItemPtr& item : itemList_) {
        const auto* recipe = RecipeOf(item.get());
        if (!recipe || recipe->itemCount() <= 0 || item->Count() < recipe->itemCount()) continue;
        if (currentToggle_ == 2 && item->Color() > kHighestBatchSealColour) continue;
        ready.push_back(item);
    }
    const BagServices* services = BagServices::current;
    if (!services) return;
    if (ready.empty()) {
        services->Message(kNothingToBatchMessage);
        return;
    }
    Core::Debugger::Log("AssembleView: batch of " + std::to_string(ready.size()) + " kinds, " +
                        Utils::Localized::Instance().Replace(kKindTexts[currentToggle_]));
    services->Confirm(kBatchConfirmMessage, [self = Engine::Ref<AssembleView>(this), ready] {
        AssembleView* view = self.Get();
        if (!view || view->locked_) return;
        view->SetSelected(ready.front());
        view->ExecAssemble(false, ready);
    });
}

void AssembleView::ChooseColours(const std::vector<ItemPtr>& representatives) {
    if (currentToggle_ != kPelletTab) return;
    itemPlusSelect_.clear();
    for (const ItemPtr& item : itemList_)
        if (std::any_of(representatives.begin(), representatives.end(),
                        [&item](const ItemPtr& shown) { return shown && shown->Color() == item->Color(); }))
            itemPlusSelect_.push_back(item);
    if (grid_)
        grid_->SelectItemPred([this](const Inventory::Item& listed) {
            return std::any_of(itemPlusSelect_.begin(), itemPlusSelect_.end(),
                               [&listed](const ItemPtr& chosen) { return chosen.get() == &listed; });
        });
    ShowPellet();
}

void AssembleView::ExecAssemble(bool single, std::vector<ItemPtr> shards) {
    locked_ = true;
    pendingSend_ = Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<AssembleView>(this), single, shards = std::move(shards)] {
            AssembleView* view = self.Get();
            if (view) {
                view->locked_ = false;
                view->pendingSend_ = 0;
            }
            std::vector<ShardHolding> holdings;
            for (const ItemPtr& shard : shards) holdings.push_back(Holding(*shard));
            const BagServices* services = BagServices::current;
            const auto words = AssembleWords(holdings, single);
            if (words.empty() || !services || !services->packets) return;
            Core::PB::C_Item_Assemble_0x39 request;
            request.item = words;
            services->packets->Session().Proto(request).Wait({0x39}).Exec();
        },
        kSendDelay);
}

void AssembleView::UpdatePack() {
    ReadList();
    itemPlusSelect_.clear();
    if (grid_) grid_->ResetSelctStyle();
    if (currentToggle_ == kPelletTab) {
        if (grid_) grid_->UpdateGrid(itemList_, nullptr);
        ShowPellet();
        return;
    }
    if (itemSelect_ && std::find(itemList_.begin(), itemList_.end(), itemSelect_) == itemList_.end())
        SetSelected(nullptr);
    if (grid_) grid_->UpdateGrid(itemList_, itemSelect_.get());
    if (!itemSelect_ || itemSelect_->Count() == 0) SetSelected(nullptr);
}

void AssembleView::UpdateRedPoints() {
    const ForgeServices* services = ForgeServices::current;
    const Inventory::AssembleWatcher* watcher =
        services && services->items ? services->items->awatch : nullptr;
    ShowChild("Tabs/Tab0/Dot", watcher && watcher->AssemEquip() > 0);
    ShowChild("Tabs/Tab1/Dot", watcher && watcher->AssemHero() > 0);
    ShowChild("Tabs/Tab2/Dot", watcher && watcher->AssemSeal() > 0);
}

void AssembleView::Close() {
    if (menuManager) menuManager->CloseMenu(kMenuId);
}

void AssembleView::SetLabel(const char* path, const std::string& text) const {
    if (auto* label = GetGameObject()->GetComponentAt<Engine::UILabel>(path)) label->text(text);
}

void AssembleView::ShowChild(const char* path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void AssembleView::setView(const std::vector<UI::IQuideView*>& views, UI::IGuideScenario& vo) {
    for (UI::IQuideView* view : views) {
        CommonUI::ItemIcon* icon = grid_ ? grid_->GetIcon(view->varId()) : nullptr;
        if (icon) view->sObject(UI::ScenarioObject::Of(icon->GetGameObject()));
        vo.BindView(view->Step(), *view);
    }
}

} // namespace Vek::Module::Forge
