/*
 * Fills the prize row with either the loot's icons or up to three shortcut buttons. Awake collects
 * the button templates, and SetBattleResult clears the old entries and chooses between the two by
 * outcome, loot and type. Both kinds of entry are copied into the same container and fade in one
 * after another. A shortcut opens its menu and then closes the result panel, so the panel pointer
 * has to be set by then.
 */
#include "battle/results/BattleResultPrizes.h"

#include "battle/core/record/BattleResultVO.h"
#include "battle/results/BattleResultPanel.h"
#include "core/Debugger.h"
#include "core/Hook.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "widgets/icons/ItemIcon.h"
#include "widgets/icons/ItemModel.h"

#include <string>

namespace Vek::Module::Battle {

Core::Hook<std::shared_ptr<CommonUI::Item>(std::uint64_t)> BattleResultPrizes::itemOf{
    "BattleResultPrizes.itemOf"};
Core::Hook<void(int)> BattleResultPrizes::openMenu{"BattleResultPrizes.openMenu"};

void BattleResultPrizes::Awake() {
    Engine::GameObject* self = GetGameObject();
    container_ = self->FindChild(kContainerPath);
    // Without a container of its own the row holds the entries directly; ShowGetItems then leaves
    // out the shift of 45 downwards.
    if (container_ == nullptr) container_ = self;
    itemTemplate_ = self->FindChild(kItemTemplatePath);
    menus_ = self->FindChild(kMenusPath);
    if (itemTemplate_ != nullptr) itemTemplate_->SetActive(false);
    if (menus_ == nullptr) return;
    menus_->SetActive(false);
    for (Engine::GameObject* source : menus_->Children()) {
        const std::string& name = source->Name();
        // The menu number is read from the name, so "Menu65" gives 65. The id, caption and
        // template are added together, which keeps one index valid for all three lists; a missing
        // caption is stored as an empty string for that reason.
        if (!name.starts_with("Menu")) continue;
        const auto* caption = source->GetComponentAt<Engine::UILabel>(kLabelPath);
        openPanels.push_back(std::atoi(name.c_str() + 4));
        openPanelNames.push_back(caption != nullptr ? caption->text() : std::string());
        menuTemplates_.push_back(source);
    }
}

void BattleResultPrizes::SetBattleResult(const BattleResultVO& result, int type) {
    vo = &result;
    ClearPrizes();
    // A loss gets the shortcuts, except a PvP loss that still brought loot, which shows its items
    // as a win does.
    if (!result.isWin && (result.loots.empty() || type != kPvP))
        ShowMenuBtn();
    else
        ShowGetItems();
}

void BattleResultPrizes::FadeIn(Engine::GameObject* entry, int index) {
    auto* fade = entry->AddComponent<Engine::TweenAlpha>();
    fade->from = 0.f;
    fade->to = 1.f;
    // The first entry starts at once and the third waits two steps of delyTimer.
    fade->delay = delyTimer * static_cast<float>(index);
    fade->duration = duration;
    fade->ResetToBeginning();
    fade->PlayForward();
}

// Icons stand 75 apart, at x = 38, 113, 188. The place moves on only after an icon was made, so a
// loot word without an item or an icon leaves no gap in the row.
void BattleResultPrizes::ShowGetItems() {
    if (vo == nullptr) return;
    Engine::Vector3 p{38.f, 2.f, 0.f};
    for (std::size_t i = 0; i < vo->loots.size(); ++i) {
        const std::uint64_t word = vo->loots[i];
        std::shared_ptr<CommonUI::Item> item = itemOf ? itemOf(word) : nullptr;
        if (item == nullptr) {
            Core::Debugger::Log("BattleResultPanel item = null !!!!!  itemID = " + std::to_string(word));
            continue;
        }
        if (itemTemplate_ == nullptr) continue;
        Engine::GameObject* icon = Engine::Object::Instantiate(*itemTemplate_, container_);
        auto* look = icon->GetComponent<CommonUI::ItemIcon>();
        if (look == nullptr) {
            Core::Debugger::Log("BattleResultPanel icon = null !!!!! ");
            Engine::Object::Destroy(icon);
            continue;
        }
        icon->SetName("Item" + std::to_string(itemList.size()));
        icon->SetLayer(GetGameObject()->Layer());
        icon->SetLocalPosition(container_ != GetGameObject() ? p + Engine::Vector3{0.f, -45.f, 0.f} : p);
        look->AutoRefresh(true);
        look->iconEffect = CommonUI::RollNumber;
        look->ToolTipsEnable(true);
        look->SetMouseEnable(true);
        // A single piece shows no count.
        if (item->Count() <= 1) look->ItmHideFlag(CommonUI::ItemCount);
        look->MItem(std::move(item));
        look->Resize(kIconSize, kIconSize);
        icon->SetActive(true);
        // The fade waits by the word's place in the loot, whether or not the ones before it showed.
        FadeIn(icon, static_cast<int>(i));
        itemList.push_back(icon);
        p = p + Engine::Vector3{75.f, 0.f, 0.f};
    }
}

void BattleResultPrizes::ShowMenuBtn() {
    // At most three buttons, in template order, at x = -76, 44 and 164; further templates are left
    // unused.
    for (std::size_t i = 0; i < 3 && i < menuTemplates_.size(); ++i) {
        const int menuId = openPanels[i];
        Engine::GameObject* button = Engine::Object::Instantiate(*menuTemplates_[i], container_);
        button->SetLocalPosition({-76.f + 120.f * static_cast<float>(i), -27.f, 0.f});
        if (auto* caption = button->GetComponentAt<Engine::UILabel>(kLabelPath))
            caption->text(openPanelNames[i]);
        button->SetActive(true);
        // Opening the menu may take this component away, so the click works from the copied menu
        // id and asks the Ref again before it reaches for the panel.
        Engine::Ref<BattleResultPrizes> self(this);
        Engine::UIEventListener::Get(button)->onClick = {[self, menuId](Engine::GameObject*) {
                                                             if (openMenu) openMenu(menuId);
                                                             if (BattleResultPrizes* prizes = self.Get())
                                                                 if (prizes->panel != nullptr)
                                                                     prizes->panel->Hide();
                                                         },
                                                         this, "OpenMenuCache"};
        FadeIn(button, static_cast<int>(i));
        menuList.push_back(button);
    }
}

// Emptying the lists after destroying their entries makes a repeated call harmless, which matters
// because both SetBattleResult and the panel's Hide come through here.
void BattleResultPrizes::ClearPrizes() {
    for (Engine::GameObject* entry : itemList) Engine::Object::Destroy(entry);
    for (Engine::GameObject* entry : menuList) Engine::Object::Destroy(entry);
    itemList.clear();
    menuList.clear();
}

} // namespace Vek::Module::Battle
