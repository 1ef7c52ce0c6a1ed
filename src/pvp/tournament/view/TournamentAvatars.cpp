/*
 * Equips figure objects of a window template with a lord avatar, mirrors the avatar's sprite, and
 * ties a callback to the time manager's per-second signal. The avatar is built once per figure and
 * found again through its component, so windows can ask for it on each redraw. Template parts that
 * are absent leave null pointers in the avatar.
 */
#include "pvp/tournament/view/TournamentAvatars.h"

#include "core/TimeManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "pvp/tournament/model/GlobalPVPService.h"
#include "pvp/tournament/view/TournamentViewPorts.h"
#include "widgets/icons/UIAvatar.h"
#include "widgets/icons/UIColorLabel.h"

#include <cmath>

namespace Vek::Module::NationWar {

namespace {

// A made label draws over its figure.
constexpr int kLabelDepthAboveFigure = 10;

// Returns the label already on the object, with its depth untouched; depth and overflow are set
// only on a label made here.
CommonUI::UIColorLabel* ColourLabelOn(Engine::GameObject* object, int depth) {
    if (!object) return nullptr;
    if (auto* label = object->GetComponent<CommonUI::UIColorLabel>()) return label;
    auto* label = object->AddComponent<CommonUI::UIColorLabel>();
    label->depth(depth);
    // A name or server line keeps to one line, however long the name.
    label->overflowMethod = Engine::UILabel::Overflow::ResizeFreely;
    return label;
}

// Needs a non-null figure, which LordAvatarOn checks first. A missing child or a child without the
// component gives null.
template <class T>
T* AvatarPartOf(Engine::GameObject* figure, std::string_view path) {
    Engine::GameObject* part = figure->FindChild(path);
    return part ? part->GetComponent<T>() : nullptr;
}

} // namespace

CommonUI::MasterUIAvatar* LordAvatarOn(Engine::GameObject* figure) {
    if (!figure) return nullptr;
    // An existing avatar is returned as it stands, so the parts below are bound and the click
    // handler is set only when the avatar is created here.
    if (auto* known = figure->GetComponent<CommonUI::MasterUIAvatar>()) return known;
    auto* avatar = figure->AddComponent<CommonUI::MasterUIAvatar>();
    auto* own = figure->GetComponent<Engine::UIWidget>();
    // Labels are placed relative to the figure's own widget: a figure at depth 5 gets labels at
    // 15, one without a widget gets 10.
    const int labelDepth = (own ? own->depth() : 0) + kLabelDepthAboveFigure;
    avatar->heroContainer = AvatarPartOf<Engine::UIWidget>(figure, "heroContainer");
    avatar->serverContainer = AvatarPartOf<Engine::UIWidget>(figure, "serverContainer");
    avatar->rankContaniner = AvatarPartOf<Engine::UIWidget>(figure, "rankContainer");
    avatar->heroNameLabel = ColourLabelOn(figure->FindChild("heroContainer/nameLabel"), labelDepth);
    avatar->serverNameLabel = ColourLabelOn(figure->FindChild("serverContainer/serverLabel"), labelDepth);
    avatar->rankSp = AvatarPartOf<Engine::UILabel>(figure, "rankContainer/rankLabel");
    avatar->avatarSprite = AvatarPartOf<Engine::UISprite>(figure, "body");
    avatar->countryIcon = AvatarPartOf<Engine::UISprite>(figure, "countryIcon");
    avatar->serverIcon = AvatarPartOf<Engine::UISprite>(figure, "supportIcon");
    // The handler holds the raw avatar pointer; avatar and listener belong to the same figure.
    if (Engine::UIEventListener* listener = Engine::UIEventListener::Get(figure))
        listener->onClick = {[avatar](Engine::GameObject*) { avatar->OnAvatarClick(); }, avatar,
                             "OnAvatarClick"};
    return avatar;
}

// The sign is rebuilt from the absolute scale, so repeating a call does not flip the sprite back,
// and a reused figure drops its earlier mirroring. With flip 2, a scale of (-1, 1) becomes (1,
// -1); z is kept.
void FlipAvatarSprite(CommonUI::MasterUIAvatar* avatar, int flip) {
    Engine::GameObject* body =
        avatar && avatar->avatarSprite ? avatar->avatarSprite->GetGameObject() : nullptr;
    if (!body) return;
    constexpr int kHorizontally = 1, kVertically = 2;
    Engine::Vector3 scale = body->LocalScale();
    scale.x = std::fabs(scale.x) * ((flip & kHorizontally) != 0 ? -1.f : 1.f);
    scale.y = std::fabs(scale.y) * ((flip & kVertically) != 0 ? -1.f : 1.f);
    body->SetLocalScale(scale);
}

// The old subscription goes first, so a second Start replaces the callback instead of adding
// another tick per second. Without a service or time manager the hook therefore ends up
// unsubscribed, and a later Start is needed to try again.
void SecondHook::Start(std::function<void()> tick) {
    subscription_.Remove();
    GlobalPVPService* service = TournamentService();
    if (!service || !service->timeManager) return;
    Engine::Signal<>& second = service->timeManager->OnSecond;
    subscription_ = Engine::Subscription(&second, second.AddListener(std::move(tick)));
}

} // namespace Vek::Module::NationWar
