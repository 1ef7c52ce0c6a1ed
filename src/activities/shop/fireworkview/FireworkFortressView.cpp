/*
 * Shows one fortress and turns a click on a guard into a fight request. The fortress id comes from
 * the window's parameters; the model is asked for that fortress, and the mediator hands its
 * signals back as UpdateView for a full redraw or UpdateStatus for the beaten marks alone. Guard
 * figures and reward icons are copied from a prefab when first needed and then reused, with the
 * surplus hidden. A guard's position in that pool is also its index in the model's lists and in
 * the request, so the order must stay the same in all three.
 */
#include "activities/shop/fireworkview/FireworkFortressView.h"

#include "activities/shop/fireworkview/FireworkMediators.h"

#include "battle/view/UIAvatar.h"
#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "items/core/Item.h"
#include "net/PacketManager.h"
#include "proto/C_ActDungeon_Battle_0x962.h"
#include "ui/text/ColorPalette.h"
#include "ui/text/Localized.h"
#include "ui/text/NumberUtil.h"
#include "ui/text/StringUtils.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/ItemIcon.h"

#include <any>
#include <array>

namespace Vek::Module::Firework {

using Utils::Text;

namespace {
// Message ids for showSysmsg; none may be 0, which FightRefusal returns when the fight may start.
constexpr int kNotAttackable = 712, kGuardBeaten = 713, kTooFewRations = 711;
constexpr float kIconX = 35.f, kIconStep = 70.f;
constexpr int kIconSize = 66;

// A missing root or child is passed over, so a layout may leave the part out.
void ShowPart(Engine::GameObject* root, std::string_view path, bool shown) {
    if (Engine::GameObject* part = root ? root->FindChild(path) : nullptr) part->SetActive(shown);
}
void SetLabel(Engine::GameObject* root, std::string_view path, const std::string& text) {
    if (auto* label = root ? root->GetComponentAt<Engine::UILabel>(path) : nullptr) label->text(text);
}
} // namespace

FireworkViewPorts& FireworkViewPorts::Current() {
    // Created on first use and shared by every caller, so a hook set here applies to all guards.
    static FireworkViewPorts ports;
    return ports;
}

GuardLook LookOf(const CommonUI::CommonPlayer& guard) {
    if (guard.isNpc) {
        const auto& look = FireworkViewPorts::Current().heroLook;
        // With heroLook unset the look stays empty: InitView then keeps the figure as it is and
        // colours the name like a player's.
        return look ? look(static_cast<int>(guard.playerId)) : GuardLook{};
    }
    // Sex 0 takes the first figure, every other value the second. Quality -1 is what tells
    // InitView to use the lord colour.
    return {guard.sex == 0 ? "zhugongnanstandfront" : "zhugongnvstandfront", guard.name, -1};
}

int FightRefusal(const NodeInfo& node, std::size_t guard, const ItemPtr& rations) {
    // Invisible (0) and Visible (1) stop here; Available (2) and Complete (3) go on to the guard
    // check.
    if (node.status < Available) return kNotAttackable;
    if (guard < node.guardAlive.size() && !node.guardAlive[guard]) return kGuardBeaten;
    bool anyBeaten = false;
    for (bool alive : node.guardAlive) anyBeaten = anyBeaten || !alive;
    // Rations are paid before a fortress's first fight only.
    const int cost = node.fortress ? node.fortress->rationCost() : 0;
    // With a cost of 10 and 9 rations the first fight is refused, but once one guard is beaten the
    // same 9 rations are no obstacle. A null ration item skips the check.
    if (!anyBeaten && rations && rations->Count() < cost) return kTooFewRations;
    return 0;
}

BuildingPlace BuildingOf(int icon) {
    static constexpr std::array<BuildingPlace, 9> kPlaces{{{1, 1, 1, 1},
                                                           {-21, 33, 200, 160},
                                                           {-20, 31, 200, 160},
                                                           {-35, 35, 250, 160},
                                                           {-21, 26, 250, 160},
                                                           {-17, 34, 200, 150},
                                                           {-16, 29, 200, 160},
                                                           {-18, 25, 200, 160},
                                                           {-16, 42, 230, 180}}};
    // An icon outside 0 to 8 gets the first entry, a picture of 1 by 1, instead of reading past
    // the table.
    if (icon < 0 || icon >= static_cast<int>(kPlaces.size())) return kPlaces[0];
    // A copy, because the table is constant and x still changes sign: icon 1 is stored as -21, 33
    // and comes out as 21, 33 with size 200 by 160.
    BuildingPlace place = kPlaces[static_cast<std::size_t>(icon)];
    place.x = -place.x; // the table's pairs are written mirrored
    return place;
}

// Guard ------------------------------------------------------------------------------

void FireworkAvatar::Awake() {
    // clickHandler is read at the moment of the click, so AvatarAt can set it after the copy has
    // been made.
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  if (clickHandler) clickHandler(this);
                                                              },
                                                              this, "OnClick"};
    MView::Awake();
}

void FireworkAvatar::InitView(const GuardLook& look, std::uint64_t battlePoints, bool beaten) {
    Engine::GameObject* self = GetGameObject();
    // An empty asset leaves the prefab's figure in place.
    if (auto* figure = self->GetComponentAt<CommonUI::UIAvatar>("avatar"); figure && !look.asset.empty())
        figure->UpdateViewlua(look.asset, look.name, 8);
    // A player's lord has no quality: its name takes colour id 9.
    SetLabel(self, "lblName",
             look.quality < 0 ? Utils::StringUtils::AddColor(
                                    look.name, Utils::ColorPalette::ColorTextById(kLordNameColour))
                              : Utils::StringUtils::AddColor(look.name, look.quality));
    SetLabel(self, "lblBattlePoint",
             Text(kBattlePointText) + Text(kColonText) + Utils::NumberUtil::FormatNumber(battlePoints));
    UpdateStatus(beaten);
}

// Name and strength give way to the beaten mark, and come back if the guard stands again. The
// figure is untouched, so this can run without a new InitView.
void FireworkAvatar::UpdateStatus(bool beaten) {
    Engine::GameObject* self = GetGameObject();
    ShowPart(self, "lblName", !beaten);
    ShowPart(self, "lblBattlePoint", !beaten);
    ShowPart(self, "objBeaten", beaten);
}

// Fortress window --------------------------------------------------------------------

FireworkFortressView::FireworkFortressView() = default;
// Only the base is copied. Id, pools and mediator start fresh, since the pools refer to the other
// window's children and the mediator is bound to that window.
FireworkFortressView::FireworkFortressView(const FireworkFortressView& other) : CloneableComponent(other) {}
// Defined here because the header only declares the mediator, and the unique_ptr needs its full
// type to delete it.
FireworkFortressView::~FireworkFortressView() = default;

void FireworkFortressView::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"closeBtn", [this] { Hide(); }}});
    OnSetParameters.Add([this] { OnSetParam(); });
    // The window follows its fortress from its making to its end; each opening asks for its
    // fortress once, through its new parameters.
    FireworkModel* model = Model();
    // Must exist before the request below: a fortress is shown at once, and a signal sent during
    // that call would otherwise find no listener.
    if (model) mediator_ = std::make_unique<FireworkFortressMediator>(*this, *model);
    // Picks up parameters that were set before the handler above was added.
    ReadFortId();
    if (model && fortId_ >= 0) model->RequestFortress(fortId_);
    // Set after the request, so that an earlier OnSetParam only stores the id and does not ask a
    // second time.
    initialized_ = true;
    Window::Awake();
}

void FireworkFortressView::OnDestroy() {
    // Drops the model's listeners before the window itself is taken down.
    mediator_.reset();
    Window::OnDestroy();
}

// The cast matches exactly int: with no parameter, or a first one of another type, the previous id
// stays.
void FireworkFortressView::ReadFortId() {
    // A new opening names its fortress in its first parameter.
    if (parameters && !parameters->empty())
        if (const int* id = std::any_cast<int>(&(*parameters)[0])) fortId_ = *id;
}

void FireworkFortressView::OnSetParam() {
    ReadFortId();
    if (initialized_ && Model()) Model()->RequestFortress(fortId_);
}

// Grows the pool until entry k exists, so avatars_[k] stands for guard k whatever order the calls
// come in. Null when the prefab is missing or carries no FireworkAvatar.
FireworkAvatar* FireworkFortressView::AvatarAt(std::size_t k) {
    Engine::GameObject* contain = GetGameObject()->FindChild("avatarContain");
    Engine::GameObject* prefab = contain ? contain->FindChild("avatar") : nullptr;
    while (prefab && avatars_.size() <= k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, contain);
        copy->SetName("guard" + std::to_string(avatars_.size()));
        auto* avatar = copy->GetComponent<FireworkAvatar>();
        if (!avatar) return nullptr;
        avatar->clickHandler = [this](FireworkAvatar* clicked) { OnClickAvatar(clicked); };
        avatars_.emplace_back(avatar);
    }
    return k < avatars_.size() ? avatars_[k].Get() : nullptr;
}

Engine::GameObject* FireworkFortressView::IconAt(std::size_t k) {
    Engine::GameObject* contain = GetGameObject()->FindChild("itemContain");
    Engine::GameObject* prefab = contain ? contain->FindChild("icon") : nullptr;
    while (prefab && icons_.size() <= k) {
        Engine::GameObject* copy = Engine::Object::Instantiate(*prefab, contain);
        copy->SetName("icon" + std::to_string(icons_.size()));
        if (auto* sprite = copy->GetComponent<Engine::UISprite>())
            sprite->SetDimensions(kIconSize, kIconSize);
        // Runs before the icon joins the list, so the size is its own index: icon 0 stands at 35,
        // icon 2 at 35 + 140 = 175.
        copy->SetLocalPosition({kIconX + kIconStep * static_cast<float>(icons_.size()), 0.f, 0.f});
        icons_.emplace_back(copy);
    }
    return k < icons_.size() ? icons_[k].Get() : nullptr;
}

void FireworkFortressView::UpdateView(NodeInfo* node) {
    // The signals carry whichever fortress changed, so a late answer for one shown earlier is
    // dropped here.
    if (!node || !node->fortress || node->nodeId != fortId_) return;
    Engine::GameObject* self = GetGameObject();
    const FortressConfig& row = *node->fortress;
    SetLabel(self, "titleLabel", row.name());
    SetLabel(self, "ration", Text(kRationText) + std::to_string(row.rationCost()));
    SetLabel(self, "suggest", Text(kSuggestText) + Utils::NumberUtil::FormatNumber(node->suggest));
    if (auto* building = self->GetComponentAt<Engine::UISprite>("buildingRoot/building")) {
        const BuildingPlace place = BuildingOf(row.icon());
        building->spriteName = "GW_" + std::to_string(row.icon());
        building->SetDimensions(place.width, place.height);
        building->GetGameObject()->SetLocalPosition({place.x, place.y, 0.f});
    }
    // Runs over the longer of the two lists so that leftovers are hidden: with 2 rewards and 5
    // icons from before, icons 2 to 4 are switched off.
    for (std::size_t k = 0; k < std::max(node->rewards.size(), icons_.size()); ++k) {
        Engine::GameObject* icon = k < node->rewards.size() ? IconAt(k) : icons_[k].Get();
        if (!icon) continue;
        icon->SetActive(k < node->rewards.size());
        if (k < node->rewards.size())
            if (auto* view = icon->GetComponent<CommonUI::ItemIcon>()) view->MItem(node->rewards[k]);
    }
    // Until the details arrive only the part above can be drawn; a call with guardsKnown set goes
    // on to the guards.
    if (!node->guardsKnown) return;
    const std::size_t guards = node->guards.size();
    for (std::size_t k = 0; k < std::max(guards, avatars_.size()); ++k) {
        FireworkAvatar* avatar = k < guards ? AvatarAt(k) : avatars_[k].Get();
        if (!avatar) continue;
        avatar->GetGameObject()->SetActive(k < guards);
        if (k >= guards || !node->guards[k]) continue;
        const bool beaten = k < node->guardAlive.size() && !node->guardAlive[k];
        avatar->InitView(LookOf(*node->guards[k]), node->guards[k]->battlePoint, beaten);
        const int count = static_cast<int>(guards);
        // Centres the row on the container: 3 guards stand at -174, 0 and 174, 2 guards at -87 and
        // 87.
        avatar->GetGameObject()->SetLocalPosition(
            {static_cast<float>((kGuardStep - kGuardStep * count) / 2 + kGuardStep * static_cast<int>(k)),
             0.f, 0.f});
    }
}

// Touches only avatars that already exist and have a known state; it creates none.
void FireworkFortressView::UpdateStatus(NodeInfo* node) {
    if (!node || node->nodeId != fortId_) return;
    for (std::size_t k = 0; k < avatars_.size() && k < node->guardAlive.size(); ++k)
        if (FireworkAvatar* avatar = avatars_[k].Get()) avatar->UpdateStatus(!node->guardAlive[k]);
}

void FireworkFortressView::OnClickAvatar(const FireworkAvatar* avatar) {
    // The avatar does not know its index, so its place in the pool is looked up; reaching the end
    // means it is not one of this window's guards.
    std::size_t k = 0;
    while (k < avatars_.size() && avatars_[k].Get() != avatar) ++k;
    FireworkModel* model = Model();
    // The model's node of the shown fortress: its list is rebuilt on every progress report.
    const NodeInfo* info = model ? model->GetFortress(fortId_) : nullptr;
    if (k == avatars_.size() || !info) return;
    const ItemPtr rations = model->ports.rationItem ? model->ports.rationItem() : nullptr;
    // Any non-zero result is itself the message to show, and nothing is sent.
    if (const int refusal = FightRefusal(*info, k, rations)) {
        if (model->ports.showSysmsg) model->ports.showSysmsg(refusal);
        return;
    }
    if (!model->packetManager) return;
    Core::PB::C_ActDungeon_Battle_0x962 fight;
    // The guard index starts at bit 8, so fortress 5 and guard 2 give 5 + 512 = 517. The fortress
    // id has to stay within 0 to 255 or it would run into the guard's bits.
    fight.opponent = static_cast<std::uint32_t>(fortId_) | static_cast<std::uint32_t>(k) << 8;
    // The ids waited for are those of the messages the model takes in OnBattleRes and
    // OnBattleRequest.
    model->packetManager->Session().Proto(fight).Wait({0x962, 0x210}).Exec();
}

} // namespace Vek::Module::Firework
