#include "heroes/window/YokePanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/window/HeroSelectPanel.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowRules.h"
#include "heroes/window/HeroWindowServices.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
std::string SlotPath(int slot) { return "yokeContainer/slot" + std::to_string(slot); }
HeroLineMessages* Lines() {
    HeroWindowServices* services = HeroWindowServices::current;
    return services && services->heroService ? &services->heroService->lines() : nullptr;
}
int Kind(const MemberVO& member) { return member.type == MemberVO::kHeroBond ? 0 : 1; }
} // namespace

void YokePanel::Awake() {
    HeroSetView::Awake();
    for (int slot = 0; slot < kSlots; ++slot) {
        OnClick(
            this, GetGameObject(), SlotPath(slot) + "/button2", [this, slot] { onPuton(slot); }, "onPuton");
        OnClick(
            this, GetGameObject(), SlotPath(slot) + "/button1", [this, slot] { onGetoff(slot); }, "onGetoff");
    }
}

void YokePanel::OnDestroy() {
    Unfollow();
    shown_.reset();
    HeroSetView::OnDestroy();
}

void YokePanel::Unfollow() {
    if (selected_ && changeListener_) selected_->Change.RemoveListener(changeListener_);
    changeListener_ = 0;
    selected_ = nullptr;
}

void YokePanel::resetHero(HeroInfoPtr value) {
    Unfollow();
    shown_ = std::move(value);
    SetLabel(GetGameObject(), "headIcon", shown_ ? shown_->config.name() : std::string());
    resetList();
}

void YokePanel::resetList() {
    Engine::GameObject* list = GetGameObject()->FindChild(kListPath);
    Engine::GameObject* templ = GetGameObject()->FindChild(kCellPath);
    if (!list || !templ) return;
    for (Engine::GameObject* cell : list->Children()) cell->SetActive(false);
    HeroYokeModel* model = shown_ && shown_->heroVO ? HeroYokeModel::Of(*shown_->heroVO) : nullptr;
    if (!model) return;
    int k = 0;
    for (const auto& bond : model->yokeList()) {
        if (!bond->isShow()) continue;
        const std::string name = "Yoke" + std::to_string(bond->id());
        Engine::GameObject* cell = list->FindChild(name);
        if (!cell) {
            cell = Engine::Object::Instantiate(*templ, list);
            cell->SetName(name);
            const int id = bond->id();
            OnClick(
                this, cell, "", [this, id] { SetSelect(id); }, "onToggleHandler");
        }
        cell->SetActive(true);
        cell->SetLocalPosition({static_cast<float>(k * 114 - 146), 3.f, 0.f});
        SetLabel(cell, "nameLable", bond->config().name());
        ShowChild(cell, "okSprite", bond->isActivated());
        ++k;
    }
    if (!model->yokeList().empty()) SetSelect(model->yokeList().front()->id());
}

void YokePanel::SetSelect(int bondId) {
    HeroYokeModel* model = shown_ && shown_->heroVO ? HeroYokeModel::Of(*shown_->heroVO) : nullptr;
    YokeVO* bond = model ? model->getYokeVO(bondId) : nullptr;
    // A bond that is not listed stays unselected.
    if (bond && bond->isShow()) setSelected(bond);
}

void YokePanel::setSelected(YokeVO* bond) {
    Unfollow();
    selected_ = bond;
    if (!bond) return;
    SetLabel(GetGameObject(), "description", Text(kDescriptionText) + bond->config().description());
    changeListener_ = bond->Change.AddListener([this] { refreshIconItemState(); });
    if (auto* picker = GetGameObject()->GetComponentAt<HeroSelectPanel>(kPickerPath)) picker->Close();
    refreshIconItemState();
}

void YokePanel::refreshIconItemState() {
    if (!selected_) return;
    auto& members = selected_->MemberList();
    std::vector<int> active;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        MemberVO* member = at < members.size() ? members[at].get() : nullptr;
        DrawSlot(slot, member);
        if (member && member->isActivated()) active.push_back(slot);
    }
    const auto line = YokeLineSpan(static_cast<int>(members.size()) - 1, active);
    ShowChild(GetGameObject(), "yokeContainer/VLine", line.has_value());
    ShowChild(GetGameObject(), "yokeContainer/HLine", line && line->start != line->end);
}

void YokePanel::DrawSlot(int slot, MemberVO* member) {
    Engine::GameObject* node = GetGameObject()->FindChild(SlotPath(slot));
    if (!node) return;
    node->SetActive(member != nullptr);
    if (!member) return;
    const bool other = shown_ && shown_->heroVO && shown_->heroVO->otherPlayer;
    std::string name;
    if (member->type == MemberVO::kHeroBond) {
        name = HeroManager::getHeroName(member->id);
        if (name.empty())
            Core::Debugger::LogWarning("Hero bond " + std::to_string(member->yokeId) + ": member hero " +
                                       std::to_string(member->id) + " has no hero row, its slot stays empty");
    } else {
        name = IHeroItems::Current().TableItem(member->id).htmlName;
    }
    SetLabel(node, "iconName", name);
    const bool fixed = member->isOnFix();
    ShowChild(node, "button1", !other && fixed);
    ShowChild(node, "button2", !other && !member->isActivated());
    ShowChild(node, "activateSprite", member->isActivated());
    ShowChild(node, "RedPoint", !other && member->canYoke());
}

std::vector<HeroInfoPtr> YokePanel::Candidates(const MemberVO& member) const {
    HeroWindowServices* services = HeroWindowServices::current;
    UserHeroData* roster = services ? services->roster : UserHeroData::instance;
    if (!roster) return {};
    auto heroes = roster->GetAll(
        [&member](const HeroInfo& hero) {
            return hero.state() == HeroState::Idle && static_cast<int>(hero.config.id()) == member.id;
        },
        false, nullptr);
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroInfoPtr& a, const HeroInfoPtr& b) {
        const auto points = [](const HeroInfoPtr& h) {
            return h->heroProp ? h->heroProp->BattlePoints() : 0;
        };
        return points(a) < points(b);
    });
    return heroes;
}

void YokePanel::onPuton(int slot) {
    if (!selected_) return;
    auto& members = selected_->MemberList();
    const auto at = static_cast<std::size_t>(slot);
    if (at >= members.size()) return;
    MemberVO& member = *members[at];
    std::vector<BondCandidate> candidates;
    if (member.type == MemberVO::kHeroBond) {
        for (HeroInfoPtr& hero : Candidates(member)) candidates.emplace_back(std::move(hero));
    } else {
        for (auto& item :
             IHeroItems::Current().BondCandidates([&member](int id) { return member.isMatching(id); }))
            candidates.emplace_back(std::move(item));
    }
    HeroWindowServices* services = HeroWindowServices::current;
    if (candidates.empty()) {
        if (services && services->showMessage) services->showMessage(kNoCandidateMessage, nullptr);
        return;
    }
    auto* picker = GetGameObject()->GetComponentAt<HeroSelectPanel>(kPickerPath);
    if (!picker) return;
    picker->GetGameObject()->SetActive(true);
    picker->resetList(member, candidates);
}

void YokePanel::onGetoff(int slot) {
    if (!selected_) return;
    auto& members = selected_->MemberList();
    const auto at = static_cast<std::size_t>(slot);
    HeroLineMessages* lines = Lines();
    if (at >= members.size() || !lines) return;
    const MemberVO& member = *members[at];
    lines->C_Hero_LightYoke_0x12B(2, member.mainHeroUid, member.uid, member.yokeId, Kind(member));
}

} // namespace Vek::Module::Hero
