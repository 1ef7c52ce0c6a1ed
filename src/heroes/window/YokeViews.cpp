/*
 * Draws a hero's bonds as a row of cells and the selected bond as a diagram of member slots. A
 * click runs from the cell to the list, which unmarks the other cells and dispatches the bond on;
 * setYokeVO then binds its members to the slots. Cells, slots and diagram hold plain pointers to
 * bonds and members owned by the hero's data, so each one drops its subscriptions before it takes
 * another bond or member. Cells and slots also keep a watch that tells whether the object still
 * exists, because hero-list changes can reach them later.
 */
#include "heroes/window/YokeViews.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UISprite.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroProperty.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/service/HeroLineMessages.h"
#include "heroes/service/HeroService.h"
#include "heroes/watchers/HeroWatcherSignals.h"
#include "heroes/window/HeroSelectPanel.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowRules.h"
#include "heroes/window/HeroWindowServices.h"
#include "ui/util/ColorUtil.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Hero {

namespace {
// Null while the window services or their hero service are missing, so a caller has to test it
// before sending.
HeroLineMessages* Lines() {
    HeroWindowServices* services = HeroWindowServices::current;
    return services && services->heroService ? &services->heroService->lines() : nullptr;
}

int Kind(const MemberVO& member) { return member.type == MemberVO::kHeroBond ? 0 : 1; }

bool OtherPlayers(const YokeVO& bond) {
    const HeroInfo& hero = bond.mainHero();
    return hero.heroVO && hero.heroVO->otherPlayer;
}

void PlayParticles(Engine::GameObject& root) {
    for (auto* particles : root.GetComponentsInChildren<Engine::ParticleSystem>(true)) particles->Play(false);
}

// The hero list changes what can be placed; a client without the signal plugged
// redraws on the bond's own changes only.
Engine::Subscription FollowHeroList(std::function<void()> action) {
    // An empty subscription is a valid result: the owner can still call Remove on it.
    const auto& signal = HeroWatcherSignals::heroList;
    if (!signal) return {};
    return Engine::Subscription(signal.get(), signal->AddListener(std::move(action)));
}
} // namespace

// ---- bond cell ----

void YokeItem::Awake() {
    MView::Awake();
    yokeAnimation = GetGameObject()->GetComponent<Engine::Animation>();
    heroList_ = FollowHeroList([this] { checkHeroYoke(); });
    OnClick(
        this, GetGameObject(), "", [this] { OnToggleChange(true); }, "OnToggleChange");
}

void YokeItem::OnDestroy() {
    activated_.Remove();
    heroList_.Remove();
    _yokeVO = nullptr;
    MView::OnDestroy();
}

void YokeItem::yokeVO(YokeVO* value) {
    // Dropped before the pointer changes, so the previous bond can no longer call into this cell.
    // This also covers a null value, where no new subscription replaces the old one.
    activated_.Remove();
    _yokeVO = value;
    // The pointer alone can't show that the bond is gone; this watch expires with the bond's
    // signal, and checkHeroYoke tests it before reading the bond.
    bondLife_ = _yokeVO ? _yokeVO->ActivatedChange.Watch() : std::weak_ptr<const void>();
    if (!_yokeVO) return;
    activated_ = Engine::Subscription(&_yokeVO->ActivatedChange,
                                      _yokeVO->ActivatedChange.AddListener([this] { onActivated(); }));
    Engine::GameObject* self = GetGameObject();
    if (auto* frame = self->GetComponentAt<Engine::UISprite>("colorFrame"))
        frame->spriteName = "color" + std::to_string(_yokeVO->config().color());
    SetLabel(self, "nameLable", _yokeVO->config().name());
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>("image"))
        image->AssetName(_yokeVO->config().assets());
    ShowChild(self, "okSprite", _yokeVO->isActivated());
    checkHeroYoke();
}

void YokeItem::checkHeroYoke() {
    // The hero-list signal isn't tied to the bond's life, so this can run on an unbound cell or
    // after the bond is gone. Both cases leave the red point as it was.
    if (!_yokeVO || bondLife_.expired()) return;
    const auto& members = _yokeVO->MemberList();
    ShowChild(GetGameObject(), "RedPoint",
              !OtherPlayers(*_yokeVO) &&
                  std::any_of(members.begin(), members.end(), [](const auto& m) { return m->canYoke(); }));
}

void YokeItem::onActivated() {
    if (!_yokeVO) return;
    ShowChild(GetGameObject(), "okSprite", _yokeVO->isActivated());
    if (Engine::Animation* clip = yokeAnimation.Get(); clip && _yokeVO->isActivated()) {
        // Ends a run still in progress, so that the opening clip is played anew.
        clip->Stop();
        clip->Play(kOpenClip);
    }
    // Placing or removing a member can change what is still placeable, so the red point is worked
    // out again.
    checkHeroYoke();
}

void YokeItem::isSelect(bool value) {
    _isSelect = value;
    ShowChild(GetGameObject(), "selectSp", value);
}

void YokeItem::OnToggleChange(bool on) {
    ShowChild(GetGameObject(), "selectSp", on);
    // The list listens here and takes the mark off the other cells; switching off tells nobody.
    if (on) OnToggleHandler.Dispatch(_yokeVO);
}

// ---- member slot ----

void YokeIconItem::Awake() {
    MView::Awake();
    heroList_ = FollowHeroList([this] { checkHeroYoke(); });
    OnClick(
        this, GetGameObject(), "button2", [this] { onPuton(); }, "onPuton");
    OnClick(
        this, GetGameObject(), "button1", [this] { onGetoff(); }, "onGetoff");
}

void YokeIconItem::OnDestroy() {
    activated_.Remove();
    heroList_.Remove();
    _membervo = nullptr;
    MView::OnDestroy();
}

void YokeIconItem::memberVO(MemberVO* value) {
    // The activation burst plays when the member is placed, not when the slot shows.
    for (auto* particles : GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        particles->playOnAwake = false;
    // As in the cell, the old member is let go before the new one is bound. A null member stops
    // here with the slot's look unchanged; the diagram hides the slots it doesn't use.
    activated_.Remove();
    _membervo = value;
    memberLife_ = _membervo ? _membervo->ActivatedChange.Watch() : std::weak_ptr<const void>();
    if (!_membervo) return;
    activated_ = Engine::Subscription(&_membervo->ActivatedChange,
                                      _membervo->ActivatedChange.AddListener([this] { onActive(); }));
    // Binding draws the current state without the burst; only onActive, called on a change, asks
    // for it.
    refresh(false);
}

void YokeIconItem::onActive() { refresh(true); }

// Redraws the whole slot from the member: name and picture first, then buttons, status and
// dimming. It can be repeated at will, since each part is set for both outcomes.
void YokeIconItem::refresh(bool hasAnimation) {
    if (!_membervo || memberLife_.expired()) return;
    Engine::GameObject* node = GetGameObject();
    const MemberVO& member = *_membervo;
    const bool hero = member.type == MemberVO::kHeroBond;
    std::string name, asset;
    if (hero) {
        if (const auto shownHero = HeroInfo::CreateInstance(member.id)) {
            name = shownHero->htmlName();
            asset = shownHero->AssetHead();
        } else {
            Core::Debugger::LogWarning("Hero bond " + std::to_string(member.yokeId) + ": member hero " +
                                       std::to_string(member.id) + " has no hero row, its slot stays empty");
        }
    } else {
        // A placed item that isn't fixed is shown as the item actually worn, by itemId. In the
        // other cases the slot shows the item the bond asks for, by the member's own id.
        const bool worn = member.isActivated() && !member.isOnFix();
        const auto item = IHeroItems::Current().TableItem(worn ? member.itemId : member.id);
        asset = item.asset;
        name = item.htmlName;
        if (!member.isActivated() && !member.otherName.empty()) {
            const auto& colours = Utils::ColorUtil::COLOR_BY_ID_String;
            // The clamp keeps the index inside the colour table: a colour of -1 reads entry 0, and
            // one past the end reads the last entry. The name is then wrapped in colour markup
            // that [-] closes.
            const auto colour = static_cast<std::size_t>(std::clamp(item.color, 0, int(colours.size()) - 1));
            name = "[" + std::string(colours[colour]) + "]" + member.otherName + "[-]";
        }
    }
    SetLabel(node, "iconName", name);
    if (auto* image = node->GetComponentAt<CommonUI::UIImage>("iconImage")) image->AssetName(asset);
    const bool lit = member.isActivated();
    const bool fixed = member.isOnFix();
    // At most one of the three controls shows. An unplaced member offers button2 to put one in, a
    // placed and fixed one offers button1 to take it out, and a placed one that isn't fixed has
    // only the status text. Status 0 means no text.
    const int status = !lit || fixed ? 0 : hero ? kFightingText : kWornText;
    ShowChild(node, "button1", !otherPlayers && lit && fixed);
    ShowChild(node, "button2", !otherPlayers && !lit);
    ShowChild(node, "textWidget", !otherPlayers && status != 0);
    SetLabel(node, "textWidget/okText", status != 0 ? Text(status) : std::string());
    ShowChild(node, "activateSprite", lit);
    auto* look = node->GetComponent<Widgets::ColorEffect>();
    // Added on the first redraw and found again on later ones, so a slot doesn't collect several
    // effects.
    if (!look) look = node->AddComponent<Widgets::ColorEffect>();
    if (lit)
        look->ToNormal(false);
    else
        look->ToAddtive(false, {0, 0, 0, kDimAlpha});
    if (lit && hasAnimation) PlayParticles(*node);
    checkHeroYoke();
}

void YokeIconItem::checkHeroYoke() {
    if (_membervo && !memberLife_.expired())
        ShowChild(GetGameObject(), "RedPoint", !otherPlayers && _membervo->canYoke());
}

std::vector<HeroInfoPtr> YokeIconItem::Candidates(const MemberVO& member) {
    HeroWindowServices* services = HeroWindowServices::current;
    // The shared roster is used only when there are no window services; services without a roster
    // give an empty result.
    UserHeroData* roster = services ? services->roster : UserHeroData::instance;
    if (!roster) return {};
    auto heroes = roster->GetAll(
        [&member](const HeroInfo& hero) {
            return hero.state() == HeroState::Idle && static_cast<int>(hero.config.id()) == member.id;
        },
        false, nullptr);
    // Weakest first, so the strongest heroes end the list. A hero without properties counts as 0:
    // points of 500, none and 120 come out as none, 120, 500. Equal heroes keep the roster's
    // order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const HeroInfoPtr& a, const HeroInfoPtr& b) {
        const auto points = [](const HeroInfoPtr& h) {
            return h->heroProp ? h->heroProp->BattlePoints() : 0;
        };
        return points(a) < points(b);
    });
    return heroes;
}

void YokeIconItem::onPuton() {
    if (!_membervo || memberLife_.expired()) return;
    MemberVO& member = *_membervo;
    std::vector<BondCandidate> candidates;
    // A hero member draws on the roster by exact id, while an item member takes each item that its
    // isMatching accepts.
    if (member.type == MemberVO::kHeroBond) {
        for (HeroInfoPtr& hero : Candidates(member)) candidates.emplace_back(std::move(hero));
    } else {
        for (auto& item :
             IHeroItems::Current().BondCandidates([&member](int id) { return member.isMatching(id); }))
            candidates.emplace_back(std::move(item));
    }
    HeroWindowServices* services = HeroWindowServices::current;
    // Tested before the picker is touched, so a member without candidates brings up the message
    // and never an empty picker.
    if (candidates.empty()) {
        if (services && services->showMessage) services->showMessage(kNoCandidateMessage, nullptr);
        return;
    }
    HeroSelectPanel* picker = selectPanel.Get();
    if (!picker) return;
    picker->GetGameObject()->SetActive(true);
    picker->resetList(member, candidates);
}

void YokeIconItem::onGetoff() {
    HeroLineMessages* lines = Lines();
    // The member is read only after the watch confirms that it still exists. Nothing is redrawn
    // here: the slot changes when the member's ActivatedChange fires.
    if (!_membervo || memberLife_.expired() || !lines) return;
    const MemberVO& member = *_membervo;
    lines->C_Hero_LightYoke_0x12B(2, member.mainHeroUid, member.uid, member.yokeId, Kind(member));
}

// ---- member diagram ----

void YokeTypeContainer::OnDestroy() {
    change_.Remove();
    activated_.Remove();
    _vo = nullptr;
    _yokeMemberVOs.clear();
}

// Finds the child "slot0" to "slot3" on first use and keeps it. The result is null when the child
// or its component is missing, and the search is then repeated on the next call. A slot outside 0
// to 3 makes at() throw.
YokeIconItem* YokeTypeContainer::iconItem(int slot) {
    auto& icon = iconItems.at(static_cast<std::size_t>(slot));
    if (!icon) icon = GetGameObject()->GetComponentAt<YokeIconItem>("slot" + std::to_string(slot));
    return icon.Get();
}

void YokeTypeContainer::setYokeVO(YokeVO* bond) {
    // Both subscriptions belong to the old bond and must go before _vo is replaced, or its changes
    // would redraw the diagram of the new one.
    change_.Remove();
    activated_.Remove();
    _vo = bond;
    _yokeMemberVOs.clear();
    // The slots let go of the previous bond's members, which may go with it.
    for (int slot = 0; slot < kSlots; ++slot)
        if (YokeIconItem* icon = iconItem(slot)) icon->memberVO(nullptr);
    if (!_vo) return;
    for (const auto& member : _vo->MemberList()) _yokeMemberVOs.push_back(member.get());
    change_ = Engine::Subscription(&_vo->Change, _vo->Change.AddListener([this] { refreshIconItemState(); }));
    activated_ = Engine::Subscription(&_vo->ActivatedChange,
                                      _vo->ActivatedChange.AddListener([this] { onActivated(); }));
    // The layout index is the member count less one, capped at four slots: 2 members give 1, and 6
    // give 3 with the last two not shown. No members give -1, which matches no layout and hides
    // the slots.
    type(static_cast<int>(std::min<std::size_t>(_yokeMemberVOs.size(), kSlots)) - 1);
}

void YokeTypeContainer::type(int value) {
    _type = value;
    // Needs a value from -1 to 3 and at least value + 1 entries in _yokeMemberVOs, as setYokeVO
    // provides. The count guards the reads of kMemberX and of the members below.
    const auto count = static_cast<std::size_t>(value + 1);
    const bool other = _vo && OtherPlayers(*_vo);
    for (int i = 0; i < kSlots; ++i) {
        ShowChild(GetGameObject(), "types/type" + std::to_string(i), i == value);
        YokeIconItem* icon = iconItem(i);
        if (!icon) continue;
        const auto at = static_cast<std::size_t>(i);
        // Set before memberVO, whose refresh reads this flag to decide on buttons, status text and
        // red point.
        icon->otherPlayers = other;
        Engine::GameObject* node = icon->GetGameObject();
        node->SetActive(at < count);
        if (at >= count) continue;
        icon->selectPanel = heroSelectPanel;
        // Only x comes from the table; y stays as placed in the scene. With three members the
        // slots stand at -150, 0 and 150.
        node->SetLocalPosition({kMemberX[count - 1][at], node->LocalPosition().y, 0.f});
        icon->memberVO(_yokeMemberVOs[at]);
    }
    refreshIconItemState();
}

void YokeTypeContainer::refreshIconItemState() {
    if (!_vo || _type < 0) return;
    // Collects the slot indexes of the placed members, in ascending order. Members past the fourth
    // have no slot and are left out.
    std::vector<int> active;
    for (std::size_t at = 0; at < _yokeMemberVOs.size() && at < kSlots; ++at)
        if (_yokeMemberVOs[at]->isActivated()) active.push_back(static_cast<int>(at));
    const auto line = YokeLineSpan(_type, active);
    ShowChild(GetGameObject(), "VLine", line.has_value());
    // A span whose two ends are the same point would have no width, so only the vertical line is
    // shown for it.
    const bool across = line && line->start != line->end;
    ShowChild(GetGameObject(), "HLine", across);
    if (!across) return;
    // The span's ends index this row of connector points, not the members: the row for two members
    // has three points, -75, 0 and 75.
    const auto& points = kLineX[static_cast<std::size_t>(_type)];
    const float from = points[static_cast<std::size_t>(line->start)];
    const float to = points[static_cast<std::size_t>(line->end)];
    if (Engine::GameObject* hline = GetGameObject()->FindChild("HLine")) {
        // Drawn from its centre: the line's middle between the two points.
        hline->SetLocalPosition({(from + to) / 2.f, hline->LocalPosition().y, 0.f});
        // The width is right minus left, so start has to be the left point. For two members with
        // start 0 and end 2, the line is centred at 0 and 150 wide.
        if (auto* sprite = hline->GetComponent<Engine::UISprite>())
            sprite->width(static_cast<int>(to - from));
    }
}

void YokeTypeContainer::onActivated() {
    // The signal also fires when a bond stops being active, and the burst is for completion only.
    if (!_vo || !_vo->isActivated()) return;
    Engine::GameObject* effect = GetGameObject()->FindChild("effect");
    if (!effect) return;
    PlayParticles(*effect);
    // The timer holds a Ref instead of the plain pointer, because the container may be destroyed
    // before the delay is over.
    Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<YokeTypeContainer>(this)] {
            if (YokeTypeContainer* container = self.Get()) container->onActivatedEnd();
        },
        kBurstSeconds);
}

void YokeTypeContainer::onActivatedEnd() {
    // With playOnAwake off, showing the diagram again later doesn't start the burst by itself.
    if (Engine::GameObject* effect = GetGameObject()->FindChild("effect"))
        for (auto* particles : effect->GetComponentsInChildren<Engine::ParticleSystem>(true))
            particles->playOnAwake = false;
}

// ---- bond list ----

void YokeScrollView::OnDestroy() { Clean(); }

void YokeScrollView::setHero(const HeroInfoPtr& hero) {
    HeroYokeModel* model = hero && hero->heroVO ? HeroYokeModel::Of(*hero->heroVO) : nullptr;
    if (!model) return;
    // The list only borrows the bonds; the model's own pointers keep them alive.
    _voList.clear();
    for (const auto& bond : model->yokeList()) _voList.push_back(bond.get());
    resetList();
}

// Cells are unbound and hidden, not destroyed, so that resetList can fill them again from the
// front. Unbinding also ends their subscriptions to the old bonds.
void YokeScrollView::Clean() {
    for (Cell& listed : itemIcons) {
        listed.toggled.Remove();
        if (YokeItem* cell = listed.cell.Get()) {
            cell->isSelect(false);
            cell->yokeVO(nullptr);
            cell->GetGameObject()->SetActive(false);
        }
    }
}

void YokeScrollView::resetList() {
    Clean();
    Engine::GameObject* templ = item.Get();
    // Counts the cells in use, not the position in _voList, so a bond that isn't shown leaves no
    // gap in the row.
    std::size_t k = 0;
    for (YokeVO* bond : _voList) {
        if (!bond->isShow()) continue;
        if (k == itemIcons.size()) {
            // Without a template no cell can be added, but those made earlier have already been
            // filled.
            if (!templ) break;
            Engine::GameObject* made = Engine::Object::Instantiate(*templ, GetGameObject());
            itemIcons.push_back({made->GetComponent<YokeItem>(), {}});
        }
        Cell& listed = itemIcons[k];
        YokeItem* cell = listed.cell.Get();
        if (!cell) break;
        cell->GetGameObject()->SetName("Yoke" + std::to_string(bond->id()));
        cell->GetGameObject()->SetActive(true);
        cell->yokeVO(bond);
        listed.toggled = Engine::Subscription(
            &cell->OnToggleHandler,
            cell->OnToggleHandler.AddListener([this](YokeVO* vo) { onToggleHandler(vo); }));
        // The third cell, k = 2, stands at 2 * 114 - 146 = 82.
        cell->GetGameObject()->SetLocalPosition(
            {static_cast<float>(k) * kCellStep + kFirstCellX, kCellY, 0.f});
        ++k;
    }
    // Goes through the same path as a click, so the description and diagram follow the new list at
    // once.
    if (!_voList.empty()) SetSelect(_voList.front()->id());
}

void YokeScrollView::SetSelect(int bondId) {
    for (Cell& listed : itemIcons) {
        YokeItem* cell = listed.cell.Get();
        // Spare cells left over from a longer list are inactive and hold no bond. An id that no
        // cell holds changes nothing and dispatches nothing.
        if (!cell || !cell->GetGameObject()->ActiveSelf() || !cell->yokeVO()) continue;
        if (cell->yokeVO()->id() != bondId) continue;
        cell->isSelect(true);
        onToggleHandler(cell->yokeVO());
    }
}

void YokeScrollView::onToggleHandler(YokeVO* bond) {
    selectedVO = bond;
    // One bond is selected at a time.
    for (Cell& listed : itemIcons)
        if (YokeItem* cell = listed.cell.Get(); cell && cell->yokeVO() != bond) cell->isSelect(false);
    // Dispatched last, when selectedVO and the marks already agree with the new bond.
    OnToggleHandler.Dispatch(bond);
}

} // namespace Vek::Module::Hero
