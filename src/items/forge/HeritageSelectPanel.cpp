#include "items/forge/HeritageSelectPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeritageViews.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/UserHeroData.h"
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

void HeritageSelectPanel::SetActive(bool shown) {
    if (needRefresh) {
        needRefresh = false;
        Rebuild();
    }
    GetGameObject()->SetActive(shown);
}

void HeritageSelectPanel::Rebuild() {
    heroInfoSelected_ = heroInfoSelectedBefore_ = nullptr;
    Engine::GameObject* cells = GetGameObject()->FindChild(kCells);
    Engine::GameObject* cellTemplate = GetGameObject()->FindChild(kTemplate);
    if (!cells || !cellTemplate) return;
    for (const auto& icon : icons_)
        if (Engine::GameObject* old = icon.Get()) Engine::Object::Destroy(old);
    icons_.clear();
    herolist_ = ReadList();
    const bool drag = HeritageRules::IconsDrag(isBase, herolist_.size());
    if (isBase) SetShown(cells, kDragArea, drag);
    for (std::size_t i = 0; i < herolist_.size(); ++i) {
        Engine::GameObject* cell = Engine::Object::Instantiate(*cellTemplate, cells);
        if (drag) cell->AddComponent<Engine::UIDragScrollView>();
        cell->SetName("Head" + std::to_string(i));
        cell->SetLocalPosition({kCellWidth * static_cast<float>(i), 0.f, 0.f});
        cell->SetActive(true);
        SetLabel(cell, "Name", herolist_[i]->config.name());
        SetShown(cell, "Selected", false);
        Engine::UIEventListener::Get(cell)->onClick = {[this, i](Engine::GameObject*) { OnClickHero(i); },
                                                       this, "OnClickHero"};
        icons_.emplace_back(cell);
    }
}

void HeritageSelectPanel::Mark(const HeroPtr& hero) {
    for (std::size_t i = 0; i < icons_.size(); ++i)
        SetShown(icons_[i].Get(), "Selected", hero && i < herolist_.size() && herolist_[i] == hero);
}

bool HeritageSelectPanel::Marked(std::size_t index) const {
    Engine::GameObject* cell = index < icons_.size() ? icons_[index].Get() : nullptr;
    Engine::GameObject* mark = cell ? cell->FindChild("Selected") : nullptr;
    return mark && mark->ActiveSelf();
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

void HeritageSelectPanel::OnCancel() {
    heroInfoSelected_ = heroInfoSelectedBefore_;
    GetGameObject()->SetActive(false);
    Mark(heroInfoSelected_);
}

} // namespace Vek::Module::Forge
