/*
 * Shows how far a hero is on the way to legend and sends the activation request. Setting a hero
 * picks either the red-hero view or the legend line, and for the latter the panel follows the
 * hero's legend model. The model's signals redraw one of three states: quest, activation with its
 * needed items, or activated. The single button acts on the model's state at the moment of the
 * click. Listeners capture the panel, so they have to be removed before the model is exchanged or
 * the panel goes away.
 */
#include "heroes/window/LegendPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIGrid.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroPropSet.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/LegendAnimation.h"
#include "heroes/legend/HeroLegendModel.h"
#include "heroes/legend/LegendQuestVO.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowRules.h"
#include "heroes/window/HeroWindowServices.h"
#include "heroes/window/LegendStates.h"
#include "heroes/window/RedHeroEntry.h"
#include "items/core/ItemFactory.h"
#include "widgets/icons/ItemIcon.h"

#include <algorithm>

namespace Vek::Module::Hero {

void LegendPanel::Awake() {
    HeroSetView::Awake();
    OnClick(
        this, GetGameObject(), "button", [this] { OnClickButton(); }, "OnClickButton");
}

void LegendPanel::OnDestroy() {
    // Stops listening while hero_ still holds the hero whose data the model was looked up from.
    Unfollow();
    hero_.reset();
    HeroSetView::OnDestroy();
}

// Can be called repeatedly: without a model there is nothing to remove, and the ids are cleared
// along with the pointer.
void LegendPanel::Unfollow() {
    if (model_) {
        model_->QuestChange.RemoveListener(questListener_);
        model_->LegendChange.RemoveListener(legendListener_);
    }
    model_ = nullptr;
    questListener_ = legendListener_ = 0;
}

// Reads the constant once and keeps it. 0 doubles as "not read yet", so as long as the service is
// absent or answers 0, the next call asks again.
int LegendPanel::redShowLevel() {
    if (_level == 0) {
        HeroWindowServices* services = HeroWindowServices::current;
        _level = services && services->constInt ? services->constInt(kRedViewLevelConst) : 0;
    }
    return _level;
}

void LegendPanel::resetHero(HeroInfoPtr value) {
    hero_ = std::move(value);
    if (!hero_ || !hero_->heroVO) return;
    // A hero without a property set counts as level 0.
    const int level = hero_->heroProp && hero_->heroProp->PropSet() ? hero_->heroProp->PropSet()->level() : 0;
    // Both conditions are needed: if the constant is 60, a legend hero of level 59 still gets the
    // legend line and one of level 60 gets the red-hero view.
    if (hero_->isLegend() && level >= redShowLevel()) {
        ShowChild(GetGameObject(), "legendGameObj", false);
        ShowChild(GetGameObject(), "redhero", true);
        if (auto* red = GetGameObject()->GetComponentAt<RedHeroView>("redhero")) red->resetHero(hero_);
        // Violet is tested before gold, so a hero for which both hold gets the violet text.
        SetLabel(GetGameObject(), "tabName",
                 hero_->isViolethero()
                     ? Text("heroPanelGoldHero3")
                     : (hero_->isGoldHero() ? Text("heroPanelGoldHero2") : Text(kRedTabText)));
        shown_ = Shown::RedHero;
        return;
    }
    ShowChild(GetGameObject(), "legendGameObj", true);
    ShowChild(GetGameObject(), "redhero", false);
    SetLabel(GetGameObject(), "tabName", Text(kLegendTabText));
    // Must come before model_ and the listener ids are overwritten; otherwise the former hero's
    // model would keep redrawing this panel and its listeners could no longer be removed.
    Unfollow();
    model_ = HeroLegendModel::Of(*hero_->heroVO);
    // Draws the present state directly, since the listeners added below only report later changes.
    resetView();
    if (!model_) return;
    questListener_ = model_->QuestChange.AddListener([this] { resetView(); });
    legendListener_ = model_->LegendChange.AddListener([this](bool legend) { resetLegend(legend); });
}

// The signal's flag is ignored and the hero itself is asked. The redraw has to come first because
// resetView hides the animation node that is shown right after it.
void LegendPanel::resetLegend(bool) {
    if (!hero_ || !hero_->isLegend()) return;
    resetView();
    ShowChild(GetGameObject(), kAnimationPath, true);
    if (auto* animation = GetGameObject()->GetComponentAt<LegendAnimation>(kAnimationPath))
        animation->SetHero(hero_);
}

void LegendPanel::resetView() {
    if (!model_) return;
    ShowChild(GetGameObject(), kAnimationPath, false);
    Engine::GameObject* root = GetGameObject()->FindChild("legendGameObj");
    // Switches the nodes and hands its argument back, so that shown_ is set in the same statement
    // and matches what is visible.
    const auto state = [root](Shown shown) {
        ShowChild(root, "state1", shown == Shown::Quest);
        ShowChild(root, "state2", shown == Shown::Activation);
        ShowChild(root, "state3", shown == Shown::Activated);
        ShowChild(root, "button", shown != Shown::Activated);
        ShowChild(root, "progressDescribe", shown != Shown::Activated);
        return shown;
    };
    const auto progress = [this, root] {
        SetLabel(root, "progressDescribe",
                 LegendProgressLine(Text(kStepText), model_->step(), model_->stepMax(), Text(kStepTail)));
    };
    // Activated is tested first, then waiting for activation; whatever remains is the quest state.
    if (model_->isLegend()) {
        shown_ = state(Shown::Activated);
        if (auto* activated = root->GetComponentAt<LegendActivated>("state3"))
            activated->SetText(model_->config() ? model_->config()->description() : std::string());
    } else if (model_->isWaitForActive()) {
        shown_ = state(Shown::Activation);
        SetLabel(root, "button/buttonText", Text(kActivateText));
        progress();
        ShowNeeds(root->FindChild("state2"));
    } else {
        shown_ = state(Shown::Quest);
        SetLabel(root, "button/buttonText", Text(kGotoText));
        progress();
        if (auto* quest = root->GetComponentAt<LegendQuestProgress>("state1")) quest->VO(&model_->questVO());
    }
}

// Reuses the grid's cells: with three cells and two needs the third is hidden, and a later call
// with four needs shows all three again and clones one more from itemObj.
void LegendPanel::ShowNeeds(Engine::GameObject* state) {
    Engine::GameObject* grid = state ? state->FindChild("uiGrid") : nullptr;
    Engine::GameObject* templ = state ? state->FindChild("itemObj") : nullptr;
    if (!grid || !templ || !hero_) return;
    const auto& needs = model_->items();
    // A copy taken before the loop, so cells cloned on the way do not change which ones count as
    // already made.
    const std::vector<Engine::GameObject*> made = grid->Children();
    for (std::size_t i = 0; i < std::max(made.size(), needs.size()); ++i) {
        if (i >= needs.size()) {
            made[i]->SetActive(false);
            continue;
        }
        Engine::GameObject* cell = i < made.size() ? made[i] : Engine::Object::Instantiate(*templ, grid);
        cell->SetActive(true);
        auto* icon = cell->GetComponent<CommonUI::ItemIcon>();
        if (!icon) continue;
        // Only new cells need this setup; reused ones had it when they were made.
        if (i >= made.size()) {
            icon->ToolTipsEnable(true);
            icon->SetMouseEnable(true);
        }
        if (!icon->itemFactory) icon->itemFactory = Inventory::ItemFactory::instance;
        // The icon shows the player's own stack; a hero card counts the spare copies of that
        // hero the player could hand in, any other item also names the count it needs.
        int count = IHeroItems::Current().HeldCount(needs[i].id);
        int needed = needs[i].num;
        // Hero cards are items whose id is the hero id plus HERO_FIX. A difference of 0 or less is
        // an ordinary item, and a positive one counts as a hero only if an instance can be created
        // for it.
        const int heroId = needs[i].id - IHeroItems::HERO_FIX;
        if (heroId > 0 && HeroInfo::CreateInstance(heroId)) {
            count = HeroManager::GetCardHadNum(heroId, 0, hero_->uid());
            needed = 0;
        }
        // The icon takes id and count as one text: id 501 with 3 held becomes "501,3".
        icon->setItemStr(std::to_string(needs[i].id) + "," + std::to_string(count));
        icon->SetAcquire(needed);
    }
    // Runs after the loop, when it is settled which cells are shown.
    if (auto* layout = grid->GetComponent<Engine::UIGrid>()) layout->Reposition();
}

// One button serves two states: before activation is possible it leads to the quest, afterwards it
// collects the hero cards for each need of the config row and sends them.
void LegendPanel::OnClickButton() {
    if (!hero_ || !hero_->heroVO || !model_) return;
    if (!model_->isWaitForActive()) {
        model_->questVO().Goto();
        return;
    }
    std::vector<HeroInfoPtr> heros;
    bool warning = false;
    if (const auto* row = model_->config())
        for (const auto& need : row->heros) {
            bool raised = false;
            for (auto& card : HeroManager::GetCardHeroList(*hero_->heroVO, raised, need.id(), need.num()))
                heros.push_back(std::move(card));
            // `raised` starts anew for each need, so the results are combined here; one raised
            // card among several needs is enough to ask for confirmation.
            warning = warning || raised;
        }
    HeroWindowServices* services = HeroWindowServices::current;
    // The list is captured by value because the local one is gone by the time the player confirms.
    if (warning && services && services->showMessage)
        services->showMessage(kRaisedCardsMessage, [this, heros] { SendActivation(heros); });
    else
        SendActivation(heros);
}

// Checks hero and services again, since a confirmation can arrive long after the click. Nothing is
// redrawn here; the view follows when the model signals a change.
void LegendPanel::SendActivation(const std::vector<HeroInfoPtr>& heros) {
    HeroWindowServices* services = HeroWindowServices::current;
    if (hero_ && services && services->heroService)
        services->heroService->lines().C_Legend_Active_0x511(hero_->uid(), heros);
}

} // namespace Vek::Module::Hero
