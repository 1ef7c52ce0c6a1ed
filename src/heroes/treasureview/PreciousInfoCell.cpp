/*
 * Draws the treasure panel and its six slots from the service's model, and turns clicks into
 * requests or menus. A full redraw goes through the panel's UpdateView, which picks the treasure
 * for the floor, refreshes the slots and then chooses the forged, unforged or empty look. The
 * reply handlers play their flash or menu and call UpdateView again with the remembered hero and
 * floor. Slots also redraw on their own when the item signal fires. Tweens run on shared nodes, so
 * each look stops the tween of the other before it starts its own.
 */
#include "heroes/treasureview/PreciousInfoCell.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroVO.h"
#include "heroes/treasure/PreciousService.h"
#include "heroes/treasure/PreciousSignal.h"
#include "heroes/treasureview/PreciousViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "items/core/UIHuDTween.h"
#include "player/props/Prop.h"
#include "widgets/controls/ColorEffect.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module {
namespace {

using Hero::SetLabel;
using Hero::ShowChild;
using Hero::Text;
using namespace PreciousViews;

constexpr const char* kIcon = "preciousIcon";
constexpr const char* kActButton = "actBtn";
constexpr const char* kIdleEffects = "idleEffects";
constexpr const char* kRunes = "runeContainer";
constexpr float kGreyBrightness = 0.8f, kGreySaturation = 0.3f, kGreyContrast = 1.f;
constexpr int kHintColour = 7, kCostColour = 11, kUnforgedColour = 8, kPropColour = 2;

// A missing root, node or image component is skipped silently, so callers need not check the
// template first.
void SetImage(Engine::GameObject* root, std::string_view path, const std::string& asset) {
    Engine::GameObject* node = root ? root->FindChild(path) : nullptr;
    if (auto* image = node ? node->GetComponent<CommonUI::UIImage>() : nullptr) image->AssetName(asset);
}

// Both overloads accept null: a node without the colour effect simply keeps its colours.
void Recolour(Widgets::ColorEffect* effect, bool normal) {
    if (!effect) return;
    if (normal)
        effect->ToNormal(false);
    else
        effect->ToHSL(false, kGreyBrightness, kGreySaturation, kGreyContrast);
}

void Recolour(Engine::GameObject* node, bool normal) {
    Recolour(node ? node->GetComponent<Widgets::ColorEffect>() : nullptr, normal);
}

// Disabling a tween freezes the node wherever the tween had brought it, so callers that need the
// rest pose set scale or position themselves.
template <class Tween>
void StopTween(Engine::GameObject* node) {
    if (auto* tween = node ? node->GetComponent<Tween>() : nullptr) tween->SetEnabled(false);
}

// The pointer is borrowed from the hero and is valid only while the hero keeps that record. A null
// hero and a hero without a record both give null.
const Hero::HeroVO* Record(const std::shared_ptr<Hero::HeroInfo>& hero) {
    return hero ? hero->heroVO.get() : nullptr;
}

} // namespace

// ---- slots ----

void PreciousRuneCell::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "icon", [this] { OnIconClick(); }, "OnIconClick");
    MView::Awake();
}

void PreciousRuneCell::AddListeners() {
    // Dropping the old subscription first keeps a repeated call from leaving two listeners, which
    // would redraw the slot twice for one change.
    itemListener_.Remove();
    if (Engine::Signal<>* change = PreciousViewPorts::Current().itemChange)
        itemListener_ = Engine::Subscription(change, change->AddListener([this] { UpdateView(); }));
}

void PreciousRuneCell::RemoveListeners() {
    itemListener_.Remove();
    // The pulse is ended along with the listener, which also puts the icon back to its normal
    // scale.
    ShowGlow(false);
}

bool PreciousRuneCell::GlowShown() const { return Hero::ChildShown(GetGameObject(), "facula"); }

// Drives two tweens together: the alpha of the glow node and the scale of the icon. Without a glow
// node neither is touched, so a template lacking "facula" has no pulsing icon either.
void PreciousRuneCell::ShowGlow(bool shown) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* glow = self ? self->FindChild("facula") : nullptr;
    Engine::GameObject* icon = self ? self->FindChild("icon") : nullptr;
    if (!glow) return;
    glow->SetActive(shown);
    if (!shown) {
        StopTween<Engine::TweenAlpha>(glow);
        StopTween<Engine::TweenScale>(icon);
        // The pulse may have been stopped halfway, for example at scale 1.05, so the scale is put
        // back by hand.
        if (icon) icon->SetLocalScale(Engine::Vector3::One());
        return;
    }
    // The glow swings between alpha 0.2 and 1, taking 0.6 seconds each way, while the icon grows
    // to 1.1 and back over the same time.
    if (auto* pulse = Engine::TweenAlpha::Begin(glow, kPulseSeconds, 1.f)) {
        pulse->from = kPulseAlphaFrom;
        pulse->style = Engine::UITweener::Style::PingPong;
    }
    if (auto* grow =
            icon ? Engine::TweenScale::Begin(icon, kPulseSeconds, Engine::Vector3::One() * kPulseScale)
                 : nullptr)
        grow->style = Engine::UITweener::Style::PingPong;
}

void PreciousRuneCell::Recolour(bool normal) {
    Engine::GameObject* icon = GetGameObject()->FindChild("icon");
    Module::Recolour(icon, normal);
    // Resets a scale left over from a running pulse. UpdateView calls this before ShowGlow, so a
    // new pulse starts from the normal size.
    if (icon) icon->SetLocalScale(Engine::Vector3::One());
}

// Reads the hero and treasure from the model's selection, not from the arguments the panel
// received, so the selection has to match what the panel shows. Index must be set before the call,
// as the panel does in its slot loop. The call also stores forged_ and runeId_, which OnIconClick
// later relies on to decide what a click means.
void PreciousRuneCell::UpdateView() {
    PreciousService* service = Service();
    if (!service) return;
    const PreciousModel& model = service->model();
    const auto& hero = model.selectHero;
    const Hero::HeroVO* record = Record(hero);
    if (!record || record->preciousIds.empty()) return;
    const auto forges = service->PreciousForgeConfigSet_();
    const PreciousForgeConfig* pfconfig = forges ? (*forges)[model.selectPreciousId] : nullptr;
    const auto prconfigs = service->GetCurrentSixRuneConfigs(hero.get(), model.selectPreciousId);
    const int plevel = service->GetPreciousLevel(hero.get(), model.selectPreciousId);
    // Level 0 stands for a treasure not forged yet, and this decides whether the slot shows a
    // material or a rune.
    forged_ = plevel > 0;
    // Cleared first, so a slot that finds no rune below keeps 0 and its clicks do nothing.
    runeId_ = 0;
    const auto at = static_cast<std::size_t>(Index);
    bool glow = false;
    if (forged_) {
        if (!prconfigs || at >= prconfigs->size()) {
            SetImage(GetGameObject(), "icon", "");
        } else {
            const PreciousRuneConfig& rune = *(*prconfigs)[at];
            runeId_ = rune.runeId();
            SetImage(GetGameObject(), "icon", rune.asset());
            Recolour(service->IsRuneActivated(hero.get(), model.selectPreciousId, runeId_));
            const PreciousRuneConfig* next = service->GetNextRuneConfig(hero.get(), model.selectPreciousId);
            // Only the slot holding the next rune in line may glow, and only when the service
            // reports that it can be activated now. Treasure and rune id are both compared, since
            // the next rune may lie outside the group shown.
            glow = next && next->preciousId() == rune.preciousId() && next->runeId() == rune.runeId() &&
                   service->IsHaveRuneToActivate(hero.get(), model.selectPreciousId);
        }
    } else if (pfconfig && at < pfconfig->itemList.size()) {
        const auto& material = pfconfig->itemList[at];
        const auto& image = PreciousViewPorts::Current().itemImage;
        SetImage(GetGameObject(), "icon", image ? image(material.id()) : std::string());
        // The status is a bit mask with one bit per slot. With status 5 (binary 101), slots 0 and
        // 2 are filled and slot 1 is still open, so slot 1 is drawn grey.
        const bool put = (record->currentForgeStatus >> Index & 1u) != 0;
        Recolour(put);
        const auto& held = service->ports.heldCount;
        // An open slot glows once the player holds enough: with 5 needed, 5 held glows and 4 does
        // not. Without a heldCount port nothing glows.
        glow = !put && held && held(material.id()) >= material.num();
    }
    // Called on every redraw, also with false, so a pulse from the previous state is switched off.
    // Another player's treasure never glows because its slots cannot be acted on.
    ShowGlow(glow && !model.isOtherPlayer);
}

void PreciousRuneCell::OnIconClick() {
    PreciousService* service = Service();
    if (!service || service->model().isOtherPlayer) return;
    const PreciousModel& model = service->model();
    const Hero::HeroVO* record = Record(model.selectHero);
    if (!record) return;
    if (forged_) {
        // Only a rune that is not active yet opens the menu; an empty slot or an activated rune
        // ignores the click.
        if (runeId_ == 0 || service->IsRuneActivated(model.selectHero.get(), model.selectPreciousId, runeId_))
            return;
        const auto runes = service->PreciousRuneConfigSet_();
        if (const PreciousRuneConfig* rune =
                runes ? (*runes)[PreciousKey(model.selectPreciousId, runeId_)] : nullptr)
            Open(kRuneMenu, {rune});
        return;
    }
    // A material already put in needs no further action.
    if ((record->currentForgeStatus >> Index & 1u) != 0) return;
    const auto forges = service->PreciousForgeConfigSet_();
    const PreciousForgeConfig* pfconfig = forges ? (*forges)[model.selectPreciousId] : nullptr;
    const auto at = static_cast<std::size_t>(Index);
    const auto& detail = PreciousViewPorts::Current().openItemDetail;
    if (!pfconfig || at >= pfconfig->itemList.size() || !detail) return;
    const auto& material = pfconfig->itemList[at];
    // The callback may run after the selection has changed, so it carries copies of the ids taken
    // at the click and fetches the service anew instead of holding on to the slot or the model.
    const std::uint32_t uid = model.selectHero->uid();
    const int preciousId = model.selectPreciousId, index = Index;
    detail(material.id(), material.num(), Text("temp24"), [uid, preciousId, index] {
        if (PreciousService* current = Service())
            current->SendPut(uid, static_cast<std::uint32_t>(preciousId), static_cast<std::uint32_t>(index));
    });
}

// ---- panel ----

void PreciousInfoCell::Awake() {
    Engine::GameObject* self = GetGameObject();
    // The resting position is taken before Float has moved the icon; later tweens and resets are
    // measured from it.
    if (Engine::GameObject* icon = self->FindChild(kIcon)) pos_ = icon->LocalPosition();
    // The label is filled in only where the template left it unset, so FloatProps has something to
    // write on.
    if (auto* hud = self->GetComponentAt<Inventory::UIHuDTween>("hudTween"); hud && !hud->label)
        hud->label = self->GetComponentAt<Engine::UILabel>("hudTween/label");
    actGate_ = Hero::ClickGate(kClickGap);
    Hero::OnClick(
        this, self, kActButton, [this] { OnActBtnClick(); }, "OnActBtnClick");
    Hero::OnClick(
        this, self, kIcon, [this] { OnPreciousIconClick(); }, "OnPreciousIconClick");
    MView::Awake();
}

void PreciousInfoCell::RemoveListeners() {
    Engine::GameObject* icon = GetGameObject()->FindChild(kIcon);
    StopTween<Engine::TweenPosition>(icon);
    StopTween<Engine::TweenScale>(icon);
}

// Ends the two timed flashes. A negative time means no flash is pending, so each is hidden once
// and then left alone until Flash sets a new time.
void PreciousInfoCell::Update() {
    const float now = Now();
    for (auto [path, hideAt] :
         {std::pair{"upLevelEffect", &upLevelHideAt_}, std::pair{"runeEffect", &runeHideAt_}})
        if (*hideAt >= 0.f && now >= *hideAt) {
            ShowChild(GetGameObject(), path, false);
            *hideAt = -1.f;
        }
}

// Looks the slot up by its node name, for example "runeContainer/rune3" for index 3, and remembers
// it. The result is null for an index outside 0 to 5 or when the template lacks the slot.
PreciousRuneCell* PreciousInfoCell::rune(int index) {
    if (index < 0 || index >= kRuneSlots) return nullptr;
    auto& slot = runeList[static_cast<std::size_t>(index)];
    if (!slot)
        slot = GetGameObject()->GetComponentAt<PreciousRuneCell>(std::string(kRunes) + "/rune" +
                                                                 std::to_string(index));
    return slot.Get();
}

void PreciousInfoCell::RecolourImage(bool normal) {
    if (!preciousEffect) preciousEffect = GetGameObject()->GetComponentAt<Widgets::ColorEffect>(kIcon);
    Module::Recolour(preciousEffect.Get(), normal);
}

// The reply handlers and the action button test this first, because FloatProps and the Show
// methods use the service and hero_ without checking them again.
bool PreciousInfoCell::Ready() const { return Service() && hero_ && hero_->heroVO; }

void PreciousInfoCell::UpdateView(std::shared_ptr<Hero::HeroInfo> h, int fl) {
    PreciousService* service = Service();
    Engine::GameObject* self = GetGameObject();
    // A treasure effect loaded before goes, and so does any answer still on its way.
    ++effectLoad_;
    // The effect is a child of the image node, so clearing the children removes it whatever is
    // shown next.
    if (Engine::GameObject* image = self->FindChild(kIcon))
        for (Engine::GameObject* child : image->Children()) Engine::Object::Destroy(child);
    hero_ = std::move(h);
    if (!service || !Record(hero_)) return;
    floor_ = fl;
    if (fl < 1 || fl > service->GetHeroMaxFloor(hero_.get())) return;
    const auto& ids = hero_->heroVO->preciousIds;
    // Floors count from 1 while the id list counts from 0. With two ids, floor 2 shows ids[1] and
    // floor 3 counts as empty.
    if (static_cast<std::size_t>(fl) <= ids.size()) {
        preciousId_ = ids[static_cast<std::size_t>(fl - 1)];
        const auto forges = service->PreciousForgeConfigSet_();
        // ShowForged and ShowUnforged dereference this row to read its name, so a treasure without
        // a row must stop here.
        if (!forges || !(*forges)[preciousId_]) return;
        if (service->IsPreciousFullUpgrade(hero_.get(), preciousId_))
            LoadFullEffect();
        else
            SetImage(self, kIcon, "T_Precious_Big" + std::to_string(preciousId_));
        Float();
        for (int i = 0; i < kRuneSlots; ++i)
            if (PreciousRuneCell* slot = rune(i)) {
                // The slot uses its index for the rune position, the material position and the
                // forge bit, so it is set before the slot draws.
                slot->Index = i;
                slot->UpdateView();
            }
        const int level = service->GetPreciousLevel(hero_.get(), preciousId_);
        const int quality = service->GetPreciousQuality(hero_.get(), preciousId_);
        if (level > 0)
            ShowForged(level, service->GetPreciousMaxLevel(preciousId_), quality,
                       static_cast<std::size_t>(fl) == ids.size());
        else
            ShowUnforged();
        if (Engine::GameObject* glows = self->FindChild(kIdleEffects)) {
            // The children stand for qualities from 2 upwards: quality 4 lights the third child
            // and quality 1 lights none. An unforged treasure turns them all off.
            int q = 2;
            for (Engine::GameObject* glow : glows->Children()) glow->SetActive(level > 0 && q++ == quality);
        }
        ShowChild(self, "preciousHint", false);
        ShowChild(self, kRunes, true);
    } else {
        ShowEmptyFloor();
    }
    // Has to come last, since it hides buttons and costs that the branches above may have just
    // switched on.
    if (service->model().isOtherPlayer) HideForOtherPlayer();
}

void PreciousInfoCell::LoadFullEffect() {
    Engine::GameObject* self = GetGameObject();
    if (auto* image = self->GetComponentAt<CommonUI::UIImage>(kIcon)) image->Clean();
    const auto& load = PreciousViewPorts::Current().loadEffect;
    if (!load) return;
    // The answer may arrive after the cell is gone or has moved on. It is used only if the cell
    // still exists and effectLoad_ is unchanged: a load asked at count 4 is dropped once another
    // UpdateView has raised the count to 5.
    load(kFullEffect + std::to_string(preciousId_),
         [cell = Engine::Ref<PreciousInfoCell>(this), asked = effectLoad_](Engine::GameObject* loaded) {
             PreciousInfoCell* shown = cell.Get();
             if (shown && loaded && shown->effectLoad_ == asked) shown->ShowFullEffect(*loaded);
         });
}

void PreciousInfoCell::ShowFullEffect(const Engine::GameObject& loaded) {
    Engine::GameObject* self = GetGameObject();
    Engine::GameObject* image = self->FindChild(kIcon);
    if (!image) return;
    Engine::GameObject* effect = Engine::Object::Instantiate(loaded, image);
    effect->SetActive(true);
    effect->SetLocalPosition({});
    effect->SetLocalEulerAngles({});
    effect->SetLocalScale(Engine::Vector3::One());
    auto* picture = image->GetComponent<Engine::UIWidget>();
    // The image widget takes the size of the effect in place of that of the cleaned picture.
    if (const auto* size = effect->GetComponent<Engine::UIWidget>(); picture && size)
        picture->SetDimensions(size->width(), size->height());
    auto* panel = self->GetComponentAt<Engine::UIPanel>("effectPanel");
    // The effect's render queue components, inactive ones included, are tied to the panel's
    // effectPanel, which a freshly instantiated copy cannot know by itself.
    for (Widgets::SetRenderQueue* order : effect->GetComponentsInChildren<Widgets::SetRenderQueue>(true))
        order->mPanel = panel;
}

void PreciousInfoCell::ShowForged(int level, int maxLevel, int quality, bool lastFloor) {
    PreciousService* service = Service();
    Engine::GameObject* self = GetGameObject();
    RecolourImage(true);
    SetLabel(self, "actBtn/actLabel", Text("temp10"));
    const auto forges = service->PreciousForgeConfigSet_();
    const std::string name = (*forges)[preciousId_]->name();
    const std::string levelName = QualityCode(quality) + name + " " + std::to_string(level) + Text("temp11");
    // Raising the level is offered only on the hero's last filled floor and below the top level. A
    // rune waiting to be activated takes precedence: the hint then replaces the cost. The button
    // stays visible in both cases.
    if (level < maxLevel && lastFloor) {
        SetLabel(self, "preciousName", levelName);
        ShowChild(self, "costIcon", false);
        if (service->IsHaveRuneToActivate(hero_.get(), preciousId_)) {
            SetLabel(self, "costLabel", ColorCode(kHintColour) + Text("temp13") + "[-]");
        } else {
            const auto levels = service->PreciousLevelConfigSet_();
            // The price is on the row of the level to be reached: treasure 7 at level 2 reads
            // "7_3". If that row is absent or names no item, the icon hidden above stays hidden.
            const PreciousLevelConfig* next =
                levels ? (*levels)[PreciousKey(preciousId_, level + 1)] : nullptr;
            if (next && next->item) {
                SetLabel(self, "costLabel",
                         ColorCode(kCostColour) + Text("temp12") + std::to_string(next->item->num()) + "[-]");
                const auto& image = PreciousViewPorts::Current().itemImage;
                SetImage(self, "costIcon", image ? image(next->item->id()) : std::string());
                ShowChild(self, "costIcon", true);
            }
        }
        ShowChild(self, kActButton, true);
    } else {
        // Covers a treasure at its top level and one on a lower floor. A full upgrade replaces the
        // level number in the name with a fixed text.
        const bool full = service->IsPreciousFullUpgrade(hero_.get(), preciousId_);
        SetLabel(self, "preciousName", full ? QualityCode(quality) + name + " " + Text("temp25") : levelName);
        SetLabel(self, "costLabel", "");
        ShowChild(self, "costIcon", false);
        ShowChild(self, kActButton, false);
    }
    ShowChild(self, "buttonEffect", false);
}

void PreciousInfoCell::ShowUnforged() {
    PreciousService* service = Service();
    Engine::GameObject* self = GetGameObject();
    RecolourImage(false);
    const auto forges = service->PreciousForgeConfigSet_();
    SetLabel(self, "preciousName", ColorCode(kUnforgedColour) + (*forges)[preciousId_]->name() + "[-]");
    SetLabel(self, "actBtn/actLabel", Text("temp8"));
    // The forge button appears only when the hero's mask equals the full status; until then the
    // hint asks for materials and the button stays hidden.
    const bool allPut = hero_->heroVO->currentForgeStatus == PreciousModel::FULL_FORGE_STATUS;
    SetLabel(self, "costLabel", allPut ? std::string() : ColorCode(kHintColour) + Text("temp9") + "[-]");
    ShowChild(self, kActButton, allPut);
    ShowChild(self, "buttonEffect", allPut);
    ShowChild(self, "costIcon", false);
}

void PreciousInfoCell::ShowEmptyFloor() {
    Engine::GameObject* self = GetGameObject();
    // Zero marks the floor as empty, and OnPreciousIconClick then opens the choice list instead of
    // the tips.
    preciousId_ = 0;
    Engine::GameObject* icon = self->FindChild(kIcon);
    // Undoes the grey that an unforged treasure may have left on the shared image.
    RecolourImage(true);
    SetImage(self, kIcon, "T_Precious_Big0");
    SetLabel(self, "preciousName", "");
    SetLabel(self, "costLabel", "");
    if (icon) {
        // Float may have left the icon drifting, so that tween is stopped and the resting position
        // restored before the breathing scale starts.
        StopTween<Engine::TweenPosition>(icon);
        icon->SetLocalPosition(pos_);
        icon->SetLocalScale(Engine::Vector3::One());
        if (auto* breath =
                Engine::TweenScale::Begin(icon, kBreathSeconds, Engine::Vector3::One() * kBreathScale))
            breath->style = Engine::UITweener::Style::PingPong;
    }
    ShowChild(self, "preciousHint", true);
    for (const char* path : {kRunes, kActButton, "costIcon", "upLevelEffect", "buttonEffect"})
        ShowChild(self, path, false);
    if (Engine::GameObject* glows = self->FindChild(kIdleEffects))
        for (Engine::GameObject* glow : glows->Children()) glow->SetActive(false);
}

void PreciousInfoCell::HideForOtherPlayer() {
    Engine::GameObject* self = GetGameObject();
    SetLabel(self, "costLabel", "");
    for (const char* path : {"costIcon", kActButton, "preciousHint", "buttonEffect", "upLevelEffect"})
        ShowChild(self, path, false);
    if (Engine::GameObject* glows = self->FindChild(kIdleEffects))
        for (Engine::GameObject* glow : glows->Children()) glow->SetActive(false);
}

void PreciousInfoCell::Float() {
    Engine::GameObject* icon = GetGameObject()->FindChild(kIcon);
    if (!icon) return;
    icon->SetLocalScale(Engine::Vector3::One());
    // Counterpart of the reset in ShowEmptyFloor: the breathing tween would otherwise go on
    // scaling the icon while it floats.
    StopTween<Engine::TweenScale>(icon);
    const Engine::Vector3 rise{0.f, kFloatRise, 0.f};
    icon->SetLocalPosition(pos_ + rise);
    // The icon swings 5 units either side of its resting place: from pos_ + 5 to pos_ - 5 in one
    // second, then back.
    if (auto* drift = Engine::TweenPosition::Begin(icon, kFloatSeconds, pos_ - rise)) {
        drift->from = pos_ + rise;
        drift->style = Engine::UITweener::Style::PingPong;
    }
}

void PreciousInfoCell::OnActBtnClick() {
    if (!actGate_.Accept(Now()) || !Ready()) return;
    PreciousService* service = Service();
    const int level = service->GetPreciousLevel(hero_.get(), preciousId_);
    const auto uid = hero_->uid();
    const auto id = static_cast<std::uint32_t>(preciousId_);
    // An unforged treasure is sent for forging; everything below deals with raising the level of a
    // forged one.
    if (level == 0) return service->SendForge(uid, id, 1);
    // A treasure at its top level and one with a rune still to activate get the same message, and
    // nothing is sent.
    if (level >= service->GetPreciousMaxLevel(preciousId_) ||
        service->IsHaveRuneToActivate(hero_.get(), preciousId_))
        return Message(kMaxLevelMessage);
    const auto levels = service->PreciousLevelConfigSet_();
    const PreciousLevelConfig* next = levels ? (*levels)[PreciousKey(preciousId_, level + 1)] : nullptr;
    if (!next) return;
    // The level limit is tested before the material, so a player failing both hears about the
    // limit first.
    if (service->isPreciousUpgradeLevelLimited(hero_.get(), preciousId_))
        return Message(kLevelLimitMessage, {std::to_string(next->limitLevel())});
    const auto& held = service->ports.heldCount;
    // A row without an item costs nothing. Otherwise the full amount must be held: 19 of 20 gives
    // the message, and so does a missing heldCount port.
    if (next->item && (!held || held(next->item->id()) < next->item->num())) return Message(kLackMessage);
    service->SendUpgrade(uid, id, 0);
}

void PreciousInfoCell::OnPreciousIconClick() {
    PreciousService* service = Service();
    if (!service) return;
    if (preciousId_ > 0) {
        const auto& touch = PreciousViewPorts::Current().lastTouch;
        Open(kTipsMenu, {preciousId_, touch ? touch() : Engine::Vector2{}, hero_});
    } else if (!service->model().isOtherPlayer) {
        Open(kListMenu, {PreciousModel::FORGE});
    }
}

void PreciousInfoCell::Flash(const char* path, float& hideAt) {
    Engine::GameObject* flash = GetGameObject()->FindChild(path);
    if (!flash) return;
    // Switching the node off and on restarts a flash that is still showing, and the hide time
    // moves with it: a flash at 10 seconds ends at 11.
    flash->SetActive(false);
    flash->SetActive(true);
    hideAt = Now() + kFlashSeconds;
}

void PreciousInfoCell::FlashSlot(int slot) {
    Engine::GameObject* flash = GetGameObject()->FindChild("runeEffect");
    PreciousRuneCell* cell = slot >= 0 ? rune(slot) : nullptr;
    // The node is moved before Flash activates it, so it does not appear at the previous slot
    // first.
    if (flash) flash->SetPosition(cell ? cell->GetGameObject()->Position() : Engine::Vector3{});
    Flash("runeEffect", runeHideAt_);
}

// Reads preciousId_ and the hero's current level, so the handlers call it after UpdateView. On a
// floor that was empty until now, the id would still be 0 before that.
void PreciousInfoCell::FloatProps(bool runeRow, int runeId) {
    PreciousService* service = Service();
    Engine::GameObject* self = GetGameObject();
    auto* hud = self->GetComponentAt<Inventory::UIHuDTween>("hudTween");
    if (!hud) return;
    PreciousPropArray props;
    if (runeRow) {
        const auto runes = service->PreciousRuneConfigSet_();
        if (const PreciousRuneConfig* row = runes ? (*runes)[PreciousKey(preciousId_, runeId)] : nullptr)
            props = PropArr(*row);
    } else {
        const auto levels = service->PreciousLevelConfigSet_();
        const int level = service->GetPreciousLevel(hero_.get(), preciousId_);
        if (const PreciousLevelConfig* row = levels ? (*levels)[PreciousKey(preciousId_, level)] : nullptr)
            props = PropArr(*row);
    }
    // The lines start half a second apart so they do not cover each other: three attributes begin
    // at 0, 0.5 and 1 second.
    float delay = 0.f;
    for (const auto& prop : props) {
        hud->HuD(self->FindChild(kIcon), prop->Name() + " " + Props::PlusValue(prop->ValueStr()), kPropColour)
            .PositionOff({0.f, 10.f, 0.f})
            .Play(delay);
        delay += kHudStep;
    }
}

void PreciousInfoCell::OnPSelect() {
    if (!Ready()) return;
    Flash("upLevelEffect", upLevelHideAt_);
    UpdateView(hero_, floor_);
}

void PreciousInfoCell::OnPPut(int, int, unsigned np) {
    if (!Ready()) return;
    // Takes the lowest set bit of the mask as the slot: 8 (binary 1000) gives slot 3, and a mask
    // with none of the six bits set gives -1.
    int slot = -1;
    for (int bit = 0; bit < kRuneSlots && slot < 0; ++bit)
        if ((np >> bit & 1u) != 0) slot = bit;
    FlashSlot(slot);
    UpdateView(hero_, floor_);
}

void PreciousInfoCell::OnPForge(int, int) {
    if (!Ready()) return;
    Open(kEffectMenu, {0});
    UpdateView(hero_, floor_);
    FloatProps(false, 0);
}

void PreciousInfoCell::OnPUpgrade(int, int, int) {
    if (!Ready()) return;
    Flash("upLevelEffect", upLevelHideAt_);
    UpdateView(hero_, floor_);
    FloatProps(false, 0);
}

void PreciousInfoCell::OnPRuned(int, int pid, int rid) {
    if (!Ready()) return;
    PreciousService* service = Service();
    const auto runes = service->GetRuneConfigs(pid);
    const int current = hero_->heroVO->currentPreciousRuneId;
    // Position of the hero's current rune in the treasure's full list, which runs across all
    // groups.
    int k = -1;
    for (std::size_t i = 0; runes && i < runes->size(); ++i)
        if ((*runes)[i]->runeId() == current) k = static_cast<int>(i);
    // A rune the treasure does not list completes no group and has no slot to flash.
    if (k >= 0) {
        // With groups of six, position 5 completes the first group and opens the effect menu,
        // while position 7 belongs to the second group and flashes slot 1.
        if ((k + 1) % PreciousModel::FLOOR_RUNE_COUNT == 0) Open(kEffectMenu, {1});
        FlashSlot(k % PreciousModel::FLOOR_RUNE_COUNT);
    }
    UpdateView(hero_, floor_);
    if (k >= 0) FloatProps(true, rid);
}

void PreciousInfoCell::OnPRecast() {
    if (!Ready()) return;
    Open(kEffectMenu, {2});
    UpdateView(hero_, floor_);
}

} // namespace Vek::Module
