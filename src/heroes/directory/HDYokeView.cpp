/*
 * Shows a hero's bonds as a row of cells, with the description and member diagram of the chosen
 * one. A click travels from the cell to the list, which marks the cell and dispatches the bond to
 * the window, which updates the text and hands the bond to the diagram. Filling the list selects
 * its first bond along the same path. Cells, list and diagram hold plain pointers to bonds owned
 * by the hero's bond model, so the window keeps that hero in hero_ and detaches the diagram before
 * replacing it.
 */
#include "heroes/directory/HDYokeView.h"

#include "core/CallUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "heroes/bonds/HeroYokeModel.h"
#include "heroes/bonds/YokeVO.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/IHeroItems.h"
#include "heroes/directory/HeroDirectoryView.h"
#include "heroes/window/HeroViewKit.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/icons/HeadIcon.h"

#include <any>

namespace Vek::Module::Hero {

namespace {
constexpr int kIcons = 4;
constexpr float kItemX = -146.f, kItemStep = 114.f, kItemY = 3.f;
} // namespace

// Names the node whose children mark the icon places for a member count. Counts other than 2, 3
// and 4, such as a single member, use "points13".
const char* DiagramPoints(int members) {
    switch (members) {
        case 2:
            return "points12";
        case 3:
            return "points11";
        case 4:
            return "points10";
        default:
            return "points13";
    }
}

// ---- member and bond cells ----

void HDYokeIconItem::memberVO(MemberVO* value) {
    _membervo = value;
    refresh();
}

void HDYokeIconItem::refresh() {
    if (!_membervo) return;
    Engine::GameObject* icon = GetGameObject();
    const MemberVO& member = *_membervo;
    if (member.type == MemberVO::kHeroBond) {
        // The hero is created just to read its head sprite and name and is released at the end of
        // this branch. If none can be created, the image keeps its sprite and the name becomes
        // empty.
        const auto hero = HeroManager::createHero(member.id);
        if (auto* image = icon->GetComponentAt<Engine::UISprite>("iconImage"); image && hero)
            image->spriteName = hero->AssetHead();
        SetLabel(icon, "iconName", hero ? hero->htmlName() : std::string());
    } else {
        const IHeroItems::BondItem item = IHeroItems::Current().TableItem(member.id);
        if (auto* image = icon->GetComponentAt<Engine::UISprite>("iconImage")) image->spriteName = item.asset;
        // An item without a name shows its id as text, so a cell for id 1203 would read "1203".
        SetLabel(icon, "iconName", item.htmlName.empty() ? std::to_string(member.id) : item.htmlName);
    }
    ShowChild(icon, "activateSprite", true);
    // A reused icon loses a grey look it was given; its children keep their own.
    if (auto* effect = icon->GetComponent<Widgets::ColorEffect>()) effect->ToNormal(false);
}

void HDYokeItem::Awake() {
    OnClick(
        this, GetGameObject(), "", [this] { OnToggleChange(); }, "OnToggleChange");
}

// A null bond is stored, which makes clicks do nothing, but the cell keeps its last look.
void HDYokeItem::yokeVO(YokeVO* value) {
    _yokeVO = value;
    if (!_yokeVO) return;
    Engine::GameObject* item = GetGameObject();
    const auto& row = _yokeVO->config();
    if (auto* frame = item->GetComponentAt<Engine::UISprite>("colorFrame"))
        frame->spriteName = "color" + std::to_string(row.color());
    SetLabel(item, "nameLable", row.name());
    if (auto* image = item->GetComponentAt<Engine::UISprite>("image")) image->spriteName = row.assets();
    ShowChild(item, "okSprite", _yokeVO->isActivated());
}

void HDYokeItem::isSelect(bool value) {
    _isSelect = value;
    ShowChild(GetGameObject(), "selectSp", value);
}

void HDYokeItem::OnToggleChange() {
    if (_yokeVO) OnToggleHandler.Dispatch(_yokeVO);
}

// ---- member diagram ----

void HDYokeTypeContainer::OnDestroy() {
    change_.Remove();
    activated_.Remove();
}

// Both subscriptions refer to signals inside the current bond, so they are removed before vo_
// moves on. Passing null only detaches: nothing is redrawn, and refreshIconItemState and
// onActivated both cope with the empty vo_.
void HDYokeTypeContainer::setYokeVO(YokeVO* bond) {
    change_.Remove();
    activated_.Remove();
    vo_ = bond;
    if (!vo_) return;
    change_ = Engine::Subscription(&vo_->Change, vo_->Change.AddListener([this] { refreshIconItemState(); }));
    activated_ = Engine::Subscription(&vo_->ActivatedChange,
                                      vo_->ActivatedChange.AddListener([this] { onActivated(); }));
    // The type index is one below the member count: three members show "type2", take their places
    // from "points11" and their line from "typePoints/1".
    type(static_cast<int>(vo_->MemberList().size()) - 1);
}

// Needs a bond in vo_, which is read here without a check; setYokeVO returns early on null for
// that reason.
void HDYokeTypeContainer::type(int value) {
    Engine::GameObject* self = GetGameObject();
    auto& members = vo_->MemberList();
    const int count = static_cast<int>(members.size());
    Engine::GameObject* points = self->FindChild(DiagramPoints(count));
    for (int a = 0; a < kIcons; ++a) {
        ShowChild(self, "type" + std::to_string(a), a == value);
        // The icon is looked up by name once and then kept in its slot for later bonds.
        auto& slot = iconItems[static_cast<std::size_t>(a)];
        if (!slot) slot = self->GetComponentAt<HDYokeIconItem>("icon" + std::to_string(a));
        HDYokeIconItem* icon = slot.Get();
        if (!icon) continue;
        Engine::GameObject* node = icon->GetGameObject();
        node->SetActive(a < count);
        // Icons beyond the member count are hidden and skipped before the member list is indexed.
        // With two members, icons 2 and 3 stop here.
        if (a >= count) continue;
        // Child a of the points node is the place of icon a, so the order of those children
        // matters. Without a place the icon stays where it is but still gets its member.
        if (Engine::GameObject* at = points ? points->Child(static_cast<std::size_t>(a)) : nullptr)
            node->SetLocalPosition(at->LocalPosition());
        icon->memberVO(members[static_cast<std::size_t>(a)].get());
    }
    refreshIconItemState();
}

void HDYokeTypeContainer::refreshIconItemState() {
    Engine::GameObject* self = GetGameObject();
    ShowChild(self, "VLine", true);
    // The line is hidden first and comes back only when there are at least two members and both
    // the line and its place exist, so no line from the previous bond is left behind.
    ShowChild(self, "HLine", false);
    const int members = vo_ ? static_cast<int>(vo_->MemberList().size()) : 0;
    if (members < 2) return;
    Engine::GameObject* line = self->FindChild("HLine");
    Engine::GameObject* place = self->FindChild("typePoints/" + std::to_string(members - 2));
    if (!line || !place) return;
    line->SetActive(true);
    line->SetLocalPosition(place->LocalPosition());
    const auto* width = place->GetComponent<Engine::UIWidget>();
    // Only the width follows the place; the line keeps its own height.
    if (auto* sprite = line->GetComponent<Engine::UIWidget>(); sprite && width)
        sprite->SetDimensions(width->width(), sprite->height());
}

void HDYokeTypeContainer::onActivated() {
    // The signal only reports a change, so the state is read again and the bursts play just for a
    // bond that is now activated.
    if (!vo_ || !vo_->isActivated()) return;
    for (Engine::ParticleSystem* burst :
         GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        burst->Play();
    // The timer can fire after the diagram is gone. It therefore holds a Ref and asks it again,
    // where a captured this could dangle.
    Core::CallUtil::Instance().SetTimeOut(
        [self = Engine::Ref<HDYokeTypeContainer>(this)] {
            if (HDYokeTypeContainer* container = self.Get()) container->onActivatedEnd();
        },
        kBurstSeconds);
}

// The burst has played: the bursts no longer start by themselves when shown again.
void HDYokeTypeContainer::onActivatedEnd() {
    for (Engine::ParticleSystem* burst :
         GetGameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        burst->playOnAwake = false;
}

// ---- bond list ----

void HDYokeScrollList::setHero(HeroInfo& hero) {
    // The list borrows the bonds, so the hero passed in must outlive their use here. A hero
    // without a heroVO or a bond model ends with an empty list, and resetList then just hides the
    // old cells.
    bonds_.clear();
    if (hero.heroVO)
        if (HeroYokeModel* model = HeroYokeModel::Of(*hero.heroVO))
            for (const auto& bond : model->yokeList()) bonds_.push_back(bond.get());
    resetList();
}

void HDYokeScrollList::resetList() {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* templ = self->FindChild("item");
    // The template stays out of the hiding because new cells are copied from it.
    for (Engine::GameObject* child : self->Children())
        if (child != templ) child->SetActive(false);
    if (!templ) return;
    for (std::size_t i = 0; i < bonds_.size(); ++i) {
        const std::string name = "Yoke" + std::to_string(i);
        Engine::GameObject* item = self->FindChild(name);
        if (!item) {
            item = Engine::Object::Instantiate(*templ, self);
            // Cells live under the list: a chosen bond becomes the list's selection.
            if (auto* cell = item->GetComponent<HDYokeItem>())
                cell->OnToggleHandler.AddListener([this](YokeVO* bond) { SetSelect(bond->id()); });
        }
        // The name is how a cell is found again, both here on the next reset and in SetSelect.
        // Under another name it would be missed and a new copy made each time.
        item->SetName(name);
        item->SetActive(true);
        // Cells run to the right from -146 in steps of 114, so the third (i = 2) stands at x = 82.
        item->SetLocalPosition({kItemX + kItemStep * static_cast<float>(i), kItemY, 0.f});
        if (auto* cell = item->GetComponent<HDYokeItem>()) {
            cell->yokeVO(bonds_[i]);
            cell->isSelect(false);
        }
    }
    if (auto* scroll = self->GetComponentInParent<Engine::UIScrollView>()) scroll->ResetPosition();
    // This must come after the cells are filled, since each is set unselected in the loop. It also
    // dispatches the first bond, which gives the window its opening description and diagram.
    if (!bonds_.empty()) SetSelect(bonds_.front()->id());
}

// Walks the whole list so that the former choice loses its mark. An id that is not in the list
// unmarks every cell, dispatches nothing and leaves selectedVO as it was.
void HDYokeScrollList::SetSelect(int bondId) {
    for (std::size_t i = 0; i < bonds_.size(); ++i) {
        auto* item = GetGameObject()->GetComponentAt<HDYokeItem>("Yoke" + std::to_string(i));
        const bool chosen = bonds_[i]->id() == bondId;
        if (item) item->isSelect(chosen);
        if (chosen) {
            selectedVO = bonds_[i];
            OnToggleHandler.Dispatch(bonds_[i]);
        }
    }
}

// ---- window ----

void HDYokeView::Awake() {
    OnClick(
        this, GetGameObject(), "closeButton", [this] { Hide(); }, "CloseView");
    Window::Awake();
}

void HDYokeView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { ShowInfoView(); });
    // Connected once for the window's life, not on each show, so a selection reaches setSelected
    // once. ShowInfoView relies on this connection for its first selection.
    if (auto* list = GetGameObject()->GetComponentAt<HDYokeScrollList>("scrollView"))
        toggles_ = Engine::Subscription(
            &list->OnToggleHandler,
            list->OnToggleHandler.AddListener([this](YokeVO* bond) { setSelected(bond); }));
}

void HDYokeView::OnDestroy() {
    toggles_.Remove();
    Window::OnDestroy();
}

void HDYokeView::ShowInfoView() {
    const auto* shown = parameters && !parameters->empty()
                            ? std::any_cast<std::shared_ptr<HeroInfo>>(&parameters->front())
                            : nullptr;
    if (!shown || !*shown) return;
    // The bonds of the hero shown before go with it.
    if (auto* diagram = GetGameObject()->GetComponentAt<HDYokeTypeContainer>("yokeContainer"))
        diagram->setYokeVO(nullptr);
    // The window builds its own hero from the config id instead of keeping the one passed in, and
    // the bonds shown come from this one.
    hero_ = HeroInfo::CreateOwned(static_cast<int>((*shown)->config.id()), HeroDirShowSkill::kPlaceholderUid,
                                  false);
    if (!hero_) return;
    Engine::GameObject* root = GetGameObject();
    selected_ = nullptr;
    // Cleared before setHero, because setHero selects the first bond and so writes the
    // description; clearing afterwards would wipe it.
    SetLabel(root, "description", "");
    if (auto* head = root->GetComponentAt<CommonUI::HeadIcon>("headIcon")) head->source(hero_);
    // A hero without bonds leaves the description and the diagram empty.
    if (auto* list = root->GetComponentAt<HDYokeScrollList>("scrollView")) list->setHero(*hero_);
}

void HDYokeView::setSelected(YokeVO* bond) {
    if (!bond) return;
    selected_ = bond;
    SetLabel(GetGameObject(), "description", Text(kDescriptionText) + bond->config().description());
    if (auto* diagram = GetGameObject()->GetComponentAt<HDYokeTypeContainer>("yokeContainer"))
        diagram->setYokeVO(bond);
}

} // namespace Vek::Module::Hero
