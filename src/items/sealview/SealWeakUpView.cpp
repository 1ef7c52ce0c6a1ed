/*
 * Drives a seal's awakening from choice to result. Opening the window passes its first parameter
 * to SetSealItem, which fills both panels, the material cells and the button. The OK touch only
 * calls the manager; the callback registered in sealWeakUpAct starts the flash, a timer then shows
 * the result, and closing that result hides the window and may open an announcement. These steps
 * share _item, _newItem and _config, so SetSealItem has to run first. Delayed callbacks hold the
 * view through a weak Ref and do nothing once it is gone.
 */
#include "items/sealview/SealWeakUpView.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "guide/newbie/NewbieGuideManager.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/seals/SealItem.h"
#include "items/seals/SealManager.h"
#include "items/sealview/SealViews.h"
#include "items/sealview/SealWeakUpAnimation.h"
#include "items/sealview/SealWeakUpPorperty.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/MenuOpenAction.h"

#include <any>

namespace Vek::Module::Seal {

// Returns null when the factory yields no seal for newId; the right panel is then not filled and
// SealWeakUpAnimaton plays nothing.
std::shared_ptr<SealItem> SealWeakUpView::Preview(const SealItem& seal, const SealWeakUpConfig& row,
                                                  Inventory::ItemFactory& factory) {
    auto preview = std::dynamic_pointer_cast<SealItem>(factory.MakeItem(static_cast<int>(row.newId()), 1));
    if (!preview) return nullptr;
    preview->Stars(1);
    for (std::size_t i = 0; i < SealItem::kSlots; ++i) {
        // Only slots present in both seals are carried over: a level 3 slot becomes an open level
        // 3 slot in the preview, and a slot missing from either side is skipped.
        SealPropVO* now = seal.sealProps[i].get();
        SealPropVO* next = preview->sealProps[i].get();
        if (!now || !next) continue;
        next->level(now->level());
        next->isOpen(true);
    }
    preview->Stripe(seal.Stripe());
    // Comes last, once stars, slot levels and stripe all have their final values.
    preview->PropChange();
    return preview;
}

void SealWeakUpView::Awake() {
    Engine::GameObject* self = GetGameObject();
    SealViews::OnClick(
        self, "BtnOk", [this] { OnClickWeakUp(); }, this);
    SealViews::OnClick(
        self, "BtnClose",
        [] {
            if (UI::MenuManager::instance) UI::MenuManager::instance->CloseMenu(SealViews::kWeakUpMenu);
        },
        this);
    SealMaterial1 = self->GetComponentAt<Engine::UISprite>("Material1");
    SealMaterial2 = self->GetComponentAt<Engine::UISprite>("Material2");
    itemNum1 = self->GetComponentAt<Engine::UILabel>("Material1/Count");
    itemNum2 = self->GetComponentAt<Engine::UILabel>("Material2/Count");
    letfProperty = self->GetComponentAt<SealWeakUpPorperty>("Left");
    rightProperty = self->GetComponentAt<SealWeakUpPorperty>("Right");
    weakupAnimation = self->GetComponentAt<SealWeakUpAnimation>("Result");
    OnDeferShow.Add([this] {
        // The pointer form of any_cast gives null instead of throwing when the first parameter is
        // not a shared pointer to a SealItem, so SetSealItem is then simply not called.
        if (parameters && !parameters->empty())
            if (const auto* seal = std::any_cast<std::shared_ptr<SealItem>>(&parameters->front()))
                SetSealItem(*seal);
    });
    if (SealManager* manager = SealViews::sealManager) {
        Engine::Ref<SealWeakUpView> view(this);
        // The size before the push is the new entry's index: with two callbacks present, this view
        // gets index 2.
        actSlot_ = static_cast<int>(manager->sealWeakUpAct.size());
        manager->sealWeakUpAct.push_back([view] {
            if (auto* shown = view.Get()) shown->SealWeakUpAnimaton();
        });
    }
    Window::Awake();
}

void SealWeakUpView::OnDestroy() {
    SealManager* manager = SealViews::sealManager;
    // The entry is emptied, not erased, because erasing would shift later entries and make the
    // indices held by other views wrong.
    if (manager && actSlot_ >= 0 && actSlot_ < static_cast<int>(manager->sealWeakUpAct.size()))
        manager->sealWeakUpAct[static_cast<std::size_t>(actSlot_)] = nullptr;
    actSlot_ = -1;
    Window::OnDestroy();
}

void SealWeakUpView::SetSealItem(std::shared_ptr<SealItem> seal) {
    _item = std::move(seal);
    // Drops the previous seal's preview and row before the early returns below, so neither can be
    // paired with the new _item.
    _newItem.reset();
    _config = nullptr;
    Engine::GameObject* self = GetGameObject();
    SealViews::ShowChild(self, "Result", false);
    SealViews::ShowChild(self, "Flash", false);
    if (!_item) return;
    // Runs before the row lookup, so the button and info text are set even for a seal without an
    // awakening row.
    RefreshButton();
    if (SealWeakUpPorperty* left = letfProperty.Get()) left->SetSeal(*_item);
    _config = _item->sealWeakUpConfig();
    if (!_config) return;
    if (SealViews::itemModel && SealViews::itemModel->factory)
        _newItem = Preview(*_item, *_config, *SealViews::itemModel->factory);
    if (SealWeakUpPorperty* right = rightProperty.Get(); right && _newItem)
        right->SetSeal(*_newItem, *_config);
    const std::pair<Engine::UISprite*, Engine::UILabel*> cells[] = {{SealMaterial1.Get(), itemNum1.Get()},
                                                                    {SealMaterial2.Get(), itemNum2.Get()}};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const auto& [icon, count] = cells[i];
        // With one material, cell 0 is filled and cell 1 is hidden, together with its count label,
        // which is a child of the icon.
        if (icon) icon->GetGameObject()->SetActive(i < _config->items.size());
        if (i >= _config->items.size()) continue;
        const Core::PB::ItemNum& need = _config->items[i];
        const auto material =
            SealViews::itemModel ? SealViews::itemModel->GetItemOrMake(static_cast<int>(need.id())) : nullptr;
        if (icon) icon->spriteName = material ? material->AssetName() : std::string();
        // Needing 3 with 7 held gives "x3", then the kOwnedText text, then "7)".
        if (count)
            count->text("x" + std::to_string(need.num()) + SealViews::Text(kOwnedText) +
                        std::to_string(SealViews::Held(need.id())) + ")");
    }
}

void SealWeakUpView::RefreshButton() {
    Engine::GameObject* self = GetGameObject();
    SealManager* manager = SealViews::sealManager;
    bool allowed = false;
    std::string info;
    // Two gates decide the button, and each has its own message: a missing manager or a refused
    // CanWeakUpPanel leads to seal_3 with a level, a refused canUpStar to seal_4. _item must be
    // set, which SetSealItem checks before calling.
    if (manager && manager->CanWeakUpPanel(_item.get())) {
        allowed = _item->canUpStar(_item->MaxStarPropLevel());
        if (!allowed) info = SealViews::Text(std::string_view("seal_4"));
    } else {
        const std::string text = SealViews::Text(std::string_view("seal_3"));
        // A seal of colour 4 asks for the limit with 5 and 1; without a manager the level is 0,
        // and if formatting fails the raw text is shown.
        const int level = manager ? manager->model().GetWeakUpLevelLimit(_item->Color() + 1, 1) : 0;
        info = Utils::StringUtils::Format(text, {level}).value_or(text);
    }
    SealViews::ShowChild(self, "BtnOk", allowed);
    SealViews::ShowChild(self, "Info", !allowed);
    SealViews::SetLabel(self, "Info", info);
}

void SealWeakUpView::OnClickWeakUp() {
    if (!_item || !SealViews::sealManager) return;
    Core::Debugger::Log("SealWeakUpView: awakening seal " + std::to_string(_item->UniqueId()));
    SealViews::sealManager->SealWeakUp(_item->UniqueId());
}

void SealWeakUpView::SealWeakUpAnimaton() {
    if (!_item || !_newItem) return;
    SealViews::ShowChild(GetGameObject(), "Flash", true);
    Core::Debugger::Log("SealWeakUpView: seal " + std::to_string(_item->UniqueId()) + " awakened into " +
                        std::to_string(_newItem->ItemId()));
    Engine::Ref<SealWeakUpView> self(this);
    Core::CallUtil::Instance().SetTimeOut(
        [self] {
            if (auto* view = self.Get()) view->ShowResult();
        },
        kFlashSeconds);
}

void SealWeakUpView::ShowResult() {
    Engine::GameObject* self = GetGameObject();
    SealViews::ShowChild(self, "Flash", false);
    SealWeakUpAnimation* result = weakupAnimation.Get();
    if (!result) return;
    result->GetGameObject()->SetActive(true);
    Engine::Ref<SealWeakUpView> view(this);
    result->SetData(_item, _newItem, [view] {
        if (auto* shown = view.Get()) shown->toHideSelf();
    });
}

void SealWeakUpView::toHideSelf() {
    Hide();
    // The first awakening of a kind announces what it opened, once.
    const SealWeakUpConfig* row = _config;
    NewbieGuide::NewbieGuideManager* guide = NewbieGuide::NewbieGuideManager::instance;
    if (!row || row->des2().empty() || row->menuOpenActId() <= 0 || !guide ||
        !guide->hasFirstAnimation(row->menuOpenActId()) || !UI::MenuManager::instance)
        return;
    // The callback captures the row's values and not the view, so it does not depend on this
    // window when it runs. The step is recorded inside it, hence not before the announcement
    // window is there.
    UI::MenuManager::instance->OpenMenu(
        UI::MenuId(UI::MenuType::MenuOpenAction),
        [step = row->menuOpenActId(), name = row->des2(), icon = row->icon()](UI::Window& window) {
            if (auto* action = dynamic_cast<CommonUI::MenuOpenAction*>(&window)) action->Play(name, icon);
            if (NewbieGuide::NewbieGuideManager* shown = NewbieGuide::NewbieGuideManager::instance)
                shown->setFirstAnimationStep(step);
        });
}

void SealWeakUpView::OnDisable() {
    // Closing in the middle of the flash leaves no active flash child behind.
    SealViews::ShowChild(GetGameObject(), "Flash", false);
    Window::OnDisable();
}

} // namespace Vek::Module::Seal
