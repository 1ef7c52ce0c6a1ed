/*
 * Shows one socket from two inputs: the mounted jewel, drawn by UpdateIcon, and the socket state,
 * applied by OnStateChange. Source subscribes to the jewel and runs both, because the plus and
 * devour marks also depend on whether a jewel is mounted; State makes the icon the state's
 * listener and runs only the second. Enabling the object applies the state again. A long press
 * opens the tips menu and its release closes it.
 */
#include "items/equipwin/JewelMainIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "items/equipwin/EquipServices.h"
#include "items/jewels/JewelItem.h"
#include "items/jewels/JewelState.h"
#include "ui/framework/MenuManager.h"
#include "ui/framework/MenuType.h"
#include "widgets/controls/PressControls.h"
#include "widgets/icons/ItemTipsTarget.h"
#include "widgets/icons/UIImage.h"

namespace Vek::Module::Inventory {

namespace {
constexpr JewelMainIcon::DotPlace kSocketOne[] = {{0, 38}};
constexpr JewelMainIcon::DotPlace kSocketTwo[] = {{-12, 36}, {12, 36}};
constexpr JewelMainIcon::DotPlace kSocketThree[] = {{-16, 33}, {0, 38}, {16, 33}};
// Indexed by the number of dots; row 0 is empty so that an uncrafted jewel needs no special case.
constexpr std::span<const JewelMainIcon::DotPlace> kSocketPlaces[] = {
    {}, kSocketOne, kSocketTwo, kSocketThree};
std::string SocketDot(int k) { return "Dot" + std::to_string(k); }

// Null while no equipment services are current; the tips methods then do nothing.
UI::MenuManager* Menus() {
    const EquipServices* services = EquipServices::current;
    return services ? static_cast<UI::MenuManager*>(services->menus) : nullptr;
}
} // namespace

std::span<const JewelMainIcon::DotPlace> JewelMainIcon::craftPos(int dots) {
    return dots < 0 || dots > kDots ? std::span<const DotPlace>{} : kSocketPlaces[dots];
}

std::string JewelMainIcon::LevelText(int level) {
    return level > JewelItem::DIAMOND_LEVEL ? std::string() : "+" + std::to_string(level);
}

void JewelMainIcon::Awake() {
    Engine::UIEventListener::Get(GetGameObject())->onClick = {[this](Engine::GameObject*) {
                                                                  if (OnClickIcon) OnClickIcon(this);
                                                              },
                                                              this, "OnClick"};
    auto* hold = GetGameObject()->GetComponent<Widgets::LongPressedHandler>();
    // The handler is added when the object does not carry one, so long presses work either way.
    if (!hold) hold = GetGameObject()->AddComponent<Widgets::LongPressedHandler>();
    // The handlers hold a Ref instead of this, so a press that arrives after the icon is gone
    // finds null and does nothing.
    Engine::Ref<JewelMainIcon> self(this);
    hold->OnLongPressHandler = [self] {
        if (JewelMainIcon* icon = self.Get()) icon->ToolTip();
    };
    hold->OnPressUpHandler = [self] {
        if (JewelMainIcon* icon = self.Get()) icon->HideTooltip();
    };
    MView::Awake();
}

void JewelMainIcon::OnEnable() {
    OnStateChange();
    MView::OnEnable();
}

void JewelMainIcon::OnDestroy() {
    // The jewel can outlive the icon, and its change handler captures this directly, so it must be
    // removed here.
    if (source_ && changeId_) source_->OnItemChange.Remove(changeId_);
    changeId_ = 0;
    MView::OnDestroy();
}

void JewelMainIcon::Source(ItemPtr jewel) {
    // changeId_ is only valid for the old jewel, so the subscription goes before source_ is
    // replaced.
    if (source_ && changeId_) source_->OnItemChange.Remove(changeId_);
    changeId_ = 0;
    source_ = std::move(jewel);
    if (source_) changeId_ = source_->OnItemChange.Add([this] { UpdateIcon(); });
    UpdateIcon();
    OnStateChange();
}

void JewelMainIcon::State(const JewelState* state) {
    if (state == state_) return;
    state_ = state;
    // The socket's state has one listener: the icon that shows it last.
    if (state_)
        state_->OnChange = [self = Engine::Ref<JewelMainIcon>(this)] {
            if (JewelMainIcon* icon = self.Get()) icon->OnStateChange();
        };
    OnStateChange();
}

// Redraws the jewel part only. An item that is not a jewel is drawn like an empty socket, with the
// plus and devour marks left to OnStateChange.
void JewelMainIcon::UpdateIcon() {
    const auto* jewel = dynamic_cast<const JewelItem*>(source_.get());
    ShowPart("Icon", jewel != nullptr);
    ShowPart("Level", jewel != nullptr);
    if (!jewel) {
        Sprite("Back", "T_JW_Empty");
        for (int k = 0; k < kDots; ++k) ShowPart(SocketDot(k), false);
        return;
    }
    if (Engine::GameObject* picture = GetGameObject()->FindChild("Icon")) {
        // PlayTween may have left the picture halfway through a tween. The tweens are rewound and
        // switched off first, so that the full scale and alpha set below are not overwritten by
        // them.
        for (Engine::UITweener* tween : picture->GetComponents<Engine::UITweener>()) {
            tween->ResetToBeginning();
            tween->SetEnabled(false);
        }
        picture->SetLocalScale({1.f, 1.f, 1.f});
        if (auto* image = picture->GetComponent<CommonUI::UIImage>()) {
            image->alpha(1.f);
            image->LoadImage(jewel->AssetName(), false, true, {});
        }
    }
    if (auto* level = GetGameObject()->GetComponentAt<Engine::UILabel>("Level"))
        level->text(LevelText(jewel->Level()));
    Sprite("Back", BorderName(jewel->Color(), jewel->CraftLevel()));
    const int craft = jewel->CraftLevel();
    // Craft level 7 gives (7 - 1) % 3 + 1 = 1 dot, and its essence sprite below is number (7 - 1)
    // / 3 + 3 = 5.
    const int dots = craft <= 0 ? 0 : (craft - 1) % kDots + 1;
    const auto places = craftPos(dots);
    for (int k = 0; k < kDots; ++k) {
        ShowPart(SocketDot(k), k < dots);
        // places has just as many entries as there are dots, so the hidden ones must not reach the
        // lookup.
        if (k >= dots) continue;
        const DotPlace& place = places[static_cast<std::size_t>(k)];
        if (Engine::GameObject* dot = GetGameObject()->FindChild(SocketDot(k)))
            dot->SetLocalPosition({place.x, place.y, 0.f});
        Sprite(SocketDot(k), "T_JW_CraftDelta_" + std::to_string(jewel->Color()));
        Sprite(SocketDot(k) + "/Essence", CraftName((craft - 1) / kDots + 3));
    }
}

void JewelMainIcon::OnStateChange() {
    Engine::GameObject* self = GetGameObject();
    // A state change can arrive while the icon is being torn down, when its children should no
    // longer be touched.
    if (!self || IsDestroying()) return;
    // With no state only the animation is stopped; the plus and devour marks keep what they last
    // showed.
    if (!state_) {
        PlayAnimation(false);
        return;
    }
    if (!source_) {
        // The plus sign and its animation go together and need both a state that allows mounting
        // and a host that left slotable on.
        const bool open = state_->mountable() && slotable;
        ShowPart("Plus", open);
        PlayAnimation(open);
        ShowPart("Devour", false);
    } else {
        ShowPart("Plus", false);
        ShowPart("Devour", state_->upgradable());
        PlayAnimation(false);
    }
}

void JewelMainIcon::PlayAnimation(bool play) {
    // The wish is recorded before the component is looked up, so animationPlay is right even on an
    // object without an Animation.
    animationPlay = play;
    auto* animation = GetGameObject()->GetComponent<Engine::Animation>();
    if (!animation) return;
    if (play)
        animation->Play();
    else
        animation->Stop();
}

// Restarts the tweens on both the effect object and the picture, activating each object first.
// Every tween is rewound before it plays, so a second call starts over instead of going on from
// the middle.
void JewelMainIcon::PlayTween() {
    for (const char* path : {"Tween", "Icon"}) {
        Engine::GameObject* target = GetGameObject()->FindChild(path);
        if (!target) continue;
        target->SetActive(true);
        for (Engine::UITweener* each : target->GetComponents<Engine::UITweener>()) {
            each->ResetToBeginning();
            each->PlayForward();
        }
    }
}

void JewelMainIcon::ToolTip() {
    UI::MenuManager* menus = Menus();
    if (!menus || !source_) return;
    // The callback takes the anchor as a Ref and shares the item, so it does not depend on this
    // icon still existing or still showing the same jewel.
    Engine::Ref<Engine::GameObject> anchor(GetGameObject());
    auto item = source_;
    menus->OpenMenu(UI::MenuId(UI::MenuType::ItemTipsView), [anchor, item](UI::Window& window) {
        if (auto* tips = dynamic_cast<CommonUI::IItemTipsTarget*>(&window)) {
            tips->TipHideFlag(static_cast<int>(CommonUI::ItemTipsHideFlag::None));
            tips->ShowTips(item, anchor.Get());
        }
    });
}

void JewelMainIcon::HideTooltip() {
    if (UI::MenuManager* menus = Menus()) menus->CloseMenu(UI::MenuType::ItemTipsView);
}

void JewelMainIcon::ShowPart(const std::string& path, bool shown) const {
    if (Engine::GameObject* child = GetGameObject()->FindChild(path)) child->SetActive(shown);
}

void JewelMainIcon::Sprite(const std::string& path, const std::string& name) const {
    if (auto* sprite = GetGameObject()->GetComponentAt<Engine::UISprite>(path)) sprite->spriteName = name;
}

} // namespace Vek::Module::Inventory
