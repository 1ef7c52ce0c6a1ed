/*
 * Fills a row of hero heads from either the roster's idle legends or a configured id list, and
 * hands the confirmed hero to a selector. Showing goes through SetActive, which rebuilds the hero
 * list, icons and records together when needRefresh is set; the three match by index. A touch only
 * moves the pending choice; confirming passes it on and remembers it as the hero that a cancel
 * restores.
 */
#include "items/forge/HeritageSelectPanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeritageViews.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/formationview/FormHeroInfo.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "items/forge/ForgeConstants.h"
#include "items/forge/ForgeViewKit.h"
#include "items/forge/HeritageRules.h"
#include "items/forge/HeritageView.h"

#include <algorithm>
#include <string>

namespace Vek::Module::Forge {

namespace {
constexpr const char* kCells = "Grid";
constexpr const char* kTemplate = "HeadTemplate";
constexpr const char* kDragArea = "DragView";
} // namespace

void HeritageSelectPanel::Awake() {
    Engine::UIEventListener::BindClicks(
        GetGameObject(), this,
        {{"BtnConfirm", [this] { OnConfirm(); }}, {"BtnCancel", [this] { OnCancel(); }}});
}

// The base list shares the roster's own hero objects, while the derived list is made from
// configured ids, skipping those that yield no hero. Without a roster the base list is empty.
std::vector<HeritageSelectPanel::HeroPtr> HeritageSelectPanel::ReadList() const {
    std::vector<HeroPtr> heroes;
    if (isBase) {
        if (Hero::UserHeroData* roster = Hero::UserHeroData::instance)
            for (const HeroPtr& hero : roster->GetIdles())
                if (hero && hero->isLegend()) heroes.push_back(hero);
        return heroes;
    }
    const HeritageServices* services = HeritageServices::current;
    Core::ConfigManager* config = services ? services->config.get() : nullptr;
    for (const int id : ConstantList(config, HeritageRules::kDerivedHeroesConst))
        if (auto hero = Hero::HeroInfo::CreateInstance(id)) heroes.push_back(std::move(hero));
    return heroes;
}

// The flag starts true, so the first call builds the heads. Confirm and cancel hide the object
// directly and therefore never rebuild.
void HeritageSelectPanel::SetActive(bool shown) {
    if (needRefresh) {
        needRefresh = false;
        Rebuild();
    }
    GetGameObject()->SetActive(shown);
}

void HeritageSelectPanel::Rebuild() {
    // Both choices come from the list about to be replaced, so a cancel after a rebuild falls back
    // to no hero at all.
    heroInfoSelected_ = heroInfoSelectedBefore_ = nullptr;
    Engine::GameObject* cells = GetGameObject()->FindChild(kCells);
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild(kTemplate);
    if (!cells || !cellTemplate) return;
    for (const auto& icon : icons_)
        if (UIFormation::FormationHeadIcon* old = icon.Get()) Engine::Object::Destroy(old->GetGameObject());
    icons_.clear();
    records_.clear();
    herolist_ = ReadList();
    const bool drag = HeritageRules::IconsDrag(isBase, herolist_.size());
    if (isBase) SetShown(cells, kDragArea, drag);
    // The click handler keeps the index, not the hero, which holds because the old icons are
    // destroyed before herolist_ is replaced.
    for (std::size_t i = 0; i < herolist_.size(); ++i) {
        // Content style 0, select style 0, radius 52, status 0.
        UIFormation::FormationHeadIcon* icon = UIFormation::FormationHeadIcon::MakeFrom(
            *cellTemplate, cells, [this, i](UIFormation::FormationHeadIcon*) { OnClickHero(i); });
        if (!icon) {
            Core::Debugger::LogWarning("HeritageSelectPanel: " + cellTemplate->Path() +
                                       " carries no head icon; the panel offers no hero");
            return;
        }
        Engine::GameObject* cell = icon->GetGameObject();
        if (drag) cell->AddComponent<Engine::UIDragScrollView>();
        cell->SetName("Head" + std::to_string(i));
        // Heads are spaced from the origin by index: head 2 lands at 120 * 2 = 240.
        cell->SetLocalPosition({kCellWidth * static_cast<float>(i), 0.f, 0.f});
        records_.push_back(UIFormation::FormHeroInfo::Create(herolist_[i], -1, false));
        icon->source(records_.back());
        icons_.emplace_back(icon);
    }
}

// Matches by object identity, not by config id, and sets the other heads free; a null hero frees
// them all. The status goes in through the icon, and Marked reads it from the record.
void HeritageSelectPanel::Mark(const HeroPtr& hero) {
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (UIFormation::FormationHeadIcon* icon = i < icons_.size() ? icons_[i].Get() : nullptr)
            icon->Status(hero && herolist_[i] == hero ? UIFormation::FormHeroInfo::kSelected
                                                      : UIFormation::FormHeroInfo::kFree);
}

bool HeritageSelectPanel::Marked(std::size_t index) const {
    return index < records_.size() && records_[index]->status() == UIFormation::FormHeroInfo::kSelected;
}

void HeritageSelectPanel::OnClickHero(std::size_t index) {
    if (index >= herolist_.size()) return;
    heroInfoSelected_ = herolist_[index];
    Mark(heroInfoSelected_);
}

void HeritageSelectPanel::OnConfirm() {
    if (heroInfoSelected_) {
        if (Hero::HeritageSelector* selector = heritageSelector.Get()) {
            selector->heroInfo = heroInfoSelected_;
            selector->UpdateHero();
        }
        heroInfoSelectedBefore_ = heroInfoSelected_;
    }
    GetGameObject()->SetActive(false);
}

// With A confirmed and B touched afterwards, this drops B and marks A again. The selector needs no
// change, as B never reached it.
void HeritageSelectPanel::OnCancel() {
    heroInfoSelected_ = heroInfoSelectedBefore_;
    GetGameObject()->SetActive(false);
    Mark(heroInfoSelected_);
}

} // namespace Vek::Module::Forge
