#include "heroes/window/YokePanel.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISprite.h"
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
#include "ui/util/ColorUtil.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/HeadIcon.h"
#include "widgets/icons/UIImage.h"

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
    // The cells go with the panel: only the bonds are let go.
    for (ListedBond& listed : listed_)
        if (listed.activated) listed.bond->ActivatedChange.RemoveListener(listed.activated);
    listed_.clear();
    shown_.reset();
    HeroSetView::OnDestroy();
}

void YokePanel::Unfollow() {
    if (selected_) {
        if (changeListener_) selected_->Change.RemoveListener(changeListener_);
        if (activatedListener_) selected_->ActivatedChange.RemoveListener(activatedListener_);
        auto& members = selected_->MemberList();
        for (std::size_t i = 0; i < members.size() && i < memberListeners_.size(); ++i)
            if (memberListeners_[i]) members[i]->ActivatedChange.RemoveListener(memberListeners_[i]);
    }
    changeListener_ = activatedListener_ = 0;
    memberListeners_ = {};
    selected_ = nullptr;
}

void YokePanel::resetHero(HeroInfoPtr value) {
    Unfollow();
    shown_ = std::move(value);
    if (auto* head = GetGameObject()->GetComponentAt<CommonUI::HeadIcon>("headIcon")) head->source(shown_);
    resetList();
}

void YokePanel::Clean() {
    for (ListedBond& listed : listed_) {
        if (listed.activated) listed.bond->ActivatedChange.RemoveListener(listed.activated);
        if (Engine::GameObject* cell = listed.cell) {
            ShowChild(cell, "selectSp", false);
            cell->SetActive(false);
        }
    }
    listed_.clear();
}

void YokePanel::resetList() {
    Engine::GameObject* list = GetGameObject()->FindChild(kListPath);
    Engine::GameObject* templ = GetGameObject()->FindChild(kCellPath);
    if (!list || !templ) return;
    HeroYokeModel* model = shown_ && shown_->heroVO ? HeroYokeModel::Of(*shown_->heroVO) : nullptr;
    if (!model) return;
    Clean();
    for (Engine::GameObject* cell : list->Children()) cell->SetActive(false);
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
        cell->SetLocalPosition({static_cast<float>(k) * kCellStep + kFirstCellX, kCellY, 0.f});
        const auto at = listed_.size();
        listed_.push_back({bond.get(), cell, 0});
        listed_.back().activated = bond->ActivatedChange.AddListener([this, at] {
            if (at < listed_.size()) DrawCell(listed_[at], true);
        });
        DrawCell(listed_.back(), false);
        ++k;
    }
    if (!model->yokeList().empty()) SetSelect(model->yokeList().front()->id());
}

void YokePanel::DrawCell(const ListedBond& listed, bool opened) {
    YokeVO& bond = *listed.bond;
    Engine::GameObject* cell = listed.cell;
    if (auto* frame = cell->GetComponentAt<Engine::UISprite>("colorFrame"))
        frame->spriteName = "color" + std::to_string(bond.config().color());
    SetLabel(cell, "nameLable", bond.config().name());
    if (auto* image = cell->GetComponentAt<CommonUI::UIImage>("image"))
        image->AssetName(bond.config().assets());
    const bool wasActive = ChildShown(cell, "okSprite");
    ShowChild(cell, "okSprite", bond.isActivated());
    if (opened && bond.isActivated() && !wasActive)
        if (auto* clip = cell->GetComponent<Engine::Animation>()) {
            clip->Stop();
            clip->Play(kOpenClip);
        }
    const auto& members = bond.MemberList();
    const bool other = shown_ && shown_->heroVO && shown_->heroVO->otherPlayer;
    ShowChild(cell, "RedPoint", !other && std::any_of(members.begin(), members.end(), [](const auto& m) {
                  return m->canYoke();
              }));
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
    for (const ListedBond& listed : listed_) ShowChild(listed.cell, "selectSp", listed.bond == bond);
    if (!bond) return;
    SetLabel(GetGameObject(), "description", Text(kDescriptionText) + bond->config().description());
    changeListener_ = bond->Change.AddListener([this] { refreshIconItemState(); });
    activatedListener_ = bond->ActivatedChange.AddListener([this] { onActivated(); });
    auto& members = bond->MemberList();
    for (std::size_t i = 0; i < members.size() && i < memberListeners_.size(); ++i) {
        const int slot = static_cast<int>(i);
        memberListeners_[i] = members[i]->ActivatedChange.AddListener([this, slot] {
            auto& shown = selected_->MemberList();
            DrawSlot(slot, shown[static_cast<std::size_t>(slot)].get(), true);
        });
    }
    if (auto* picker = GetGameObject()->GetComponentAt<HeroSelectPanel>(kPickerPath)) picker->Close();
    LayOut();
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        DrawSlot(slot, at < members.size() ? members[at].get() : nullptr, false);
    }
    refreshIconItemState();
}

void YokePanel::LayOut() {
    const auto count = std::min<std::size_t>(selected_->MemberList().size(), kSlots);
    const int type = static_cast<int>(count) - 1;
    for (int i = 0; i < kSlots; ++i) {
        ShowChild(GetGameObject(), "yokeContainer/types/type" + std::to_string(i), i == type);
        Engine::GameObject* node = GetGameObject()->FindChild(SlotPath(i));
        if (!node) continue;
        const auto at = static_cast<std::size_t>(i);
        node->SetActive(at < count);
        if (at < count) {
            const float x = kMemberX[count - 1][at];
            node->SetLocalPosition({x, node->LocalPosition().y, 0.f});
        }
    }
}

void YokePanel::refreshIconItemState() {
    if (!selected_) return;
    auto& members = selected_->MemberList();
    std::vector<int> active;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto at = static_cast<std::size_t>(slot);
        if (at < members.size() && members[at]->isActivated()) active.push_back(slot);
    }
    const int type = static_cast<int>(std::min<std::size_t>(members.size(), kSlots)) - 1;
    const auto line = YokeLineSpan(type, active);
    ShowChild(GetGameObject(), "yokeContainer/VLine", line.has_value());
    const bool across = line && line->start != line->end;
    ShowChild(GetGameObject(), "yokeContainer/HLine", across);
    if (!across || type < 0) return;
    const auto& points = kLineX[static_cast<std::size_t>(type)];
    const float from = points[static_cast<std::size_t>(line->start)];
    const float to = points[static_cast<std::size_t>(line->end)];
    if (Engine::GameObject* hline = GetGameObject()->FindChild("yokeContainer/HLine")) {
        // Drawn from its centre: the line's middle between the two points.
        hline->SetLocalPosition({(from + to) / 2.f, hline->LocalPosition().y, 0.f});
        if (auto* sprite = hline->GetComponent<Engine::UISprite>())
            sprite->width(static_cast<int>(to - from));
    }
}

void YokePanel::onActivated() {
    if (!selected_ || !selected_->isActivated()) return;
    if (Engine::GameObject* container = GetGameObject()->FindChild("yokeContainer/effect"))
        for (auto* particles : container->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles->Play(false);
}

void YokePanel::DrawSlot(int slot, MemberVO* member, bool hasAnimation) {
    Engine::GameObject* node = GetGameObject()->FindChild(SlotPath(slot));
    if (!node || !member) return;
    const bool other = shown_ && shown_->heroVO && shown_->heroVO->otherPlayer;
    const bool hero = member->type == MemberVO::kHeroBond;
    std::string name, asset;
    if (hero) {
        if (const auto shownHero = HeroInfo::CreateInstance(member->id)) {
            name = shownHero->htmlName();
            asset = shownHero->AssetHead();
        } else {
            Core::Debugger::LogWarning("Hero bond " + std::to_string(member->yokeId) + ": member hero " +
                                       std::to_string(member->id) + " has no hero row, its slot stays empty");
        }
    } else {
        const bool worn = member->isActivated() && !member->isOnFix();
        const auto item = IHeroItems::Current().TableItem(worn ? member->itemId : member->id);
        asset = item.asset;
        name = item.htmlName;
        if (!member->isActivated() && !member->otherName.empty()) {
            const auto& colours = Utils::ColorUtil::COLOR_BY_ID_String;
            const auto colour = static_cast<std::size_t>(std::clamp(item.color, 0, int(colours.size()) - 1));
            name = "[" + std::string(colours[colour]) + "]" + member->otherName + "[-]";
        }
    }
    SetLabel(node, "iconName", name);
    if (auto* image = node->GetComponentAt<CommonUI::UIImage>("iconImage")) image->AssetName(asset);
    const bool lit = member->isActivated();
    const bool fixed = member->isOnFix();
    const int status = !lit || fixed ? 0 : hero ? kFightingText : kWornText;
    ShowChild(node, "button1", !other && lit && fixed);
    ShowChild(node, "button2", !other && !lit);
    ShowChild(node, "textWidget", !other && status != 0);
    SetLabel(node, "textWidget/okText", status != 0 ? Text(status) : std::string());
    ShowChild(node, "activateSprite", lit);
    auto* look = node->GetComponent<Widgets::ColorEffect>();
    if (!look) look = node->AddComponent<Widgets::ColorEffect>();
    if (lit)
        look->ToNormal(false);
    else
        look->ToAddtive(false, {0, 0, 0, kDimAlpha});
    if (lit && hasAnimation)
        for (auto* particles : node->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles->Play(false);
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
