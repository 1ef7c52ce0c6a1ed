/*
 * Lists the spells as cards cloned from a hidden template and reused on each rebuild. A release
 * runs in a circle: the button sends a request through the manager, the spell's stateChange
 * reaches its card, the card plays its clip, and the end of the clip calls AnimationEndFun, which
 * makes the panel rebuild the list.
 */
#include "heroes/redheroview/RedHeroSpellPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIGrid.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroSpellLine.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "heroes/window/HeroViewKit.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>

namespace Vek::Module::Hero {
namespace {

// Null when the ports offer no manager; both users check for it.
RedHeroManager* SpellManager() {
    const auto& manager = RedHeroViewPorts::Current().manager;
    return manager ? manager() : nullptr;
}

} // namespace

void RedHeroSpellItem::Awake() {
    Hero::OnClick(
        this, GetGameObject(), "buttonObj", [this] { OnClick(); }, "OnClick");
    if (Engine::Animation* clip = Clip())
        clip->onClipEnd = [this] {
            // Looked up when the clip ends, so it does not matter that the panel sets the callback
            // after the card was made.
            if (AnimationEndFun) AnimationEndFun();
        };
}

void RedHeroSpellItem::OnDestroy() { stateListener_.Remove(); }

// Cards are reused, so the listener on the former spell goes first; otherwise that spell would
// still change this card. Null only detaches the card and leaves its looks alone.
void RedHeroSpellItem::source(RedHeroSpellVO* spell) {
    stateListener_.Remove();
    _vo = spell;
    if (!_vo) return;
    stateListener_ =
        Engine::Subscription(&_vo->stateChange, _vo->stateChange.AddListener([this] { onStateChange(); }));
    // The state at hand-over is what onStateChange compares with, so a spell that was already
    // released does not play the clip again.
    oldState = _vo->state();
    // A reused card may still be playing the clip of its former spell.
    stopAnimation();
    Engine::GameObject* root = GetGameObject();
    SetLabel(root, "titleText", _vo->config->titleName());
    SetLabel(root, "desText", _vo->config->description());
    if (auto* icon = root->GetComponentAt<CommonUI::UIImage>("img")) icon->AssetName(_vo->config->assets());
    setState();
}

void RedHeroSpellItem::setState() {
    if (!_vo) return;
    const int state = _vo->state();
    // A ready spell shows animationObj and buttonObj, a closed one animationObj and infoText, a
    // released one infoImageObj alone. Another state leaves the card as it is.
    if (state != RedHeroSpellVO::kClosed && state != RedHeroSpellVO::kReady &&
        state != RedHeroSpellVO::kReleased)
        return;
    Engine::GameObject* root = GetGameObject();
    ShowChild(root, "infoImageObj", state == RedHeroSpellVO::kReleased);
    ShowChild(root, "animationObj", state != RedHeroSpellVO::kReleased);
    ShowChild(root, "buttonObj", state == RedHeroSpellVO::kReady);
    ShowChild(root, "infoText", state == RedHeroSpellVO::kClosed);
}

void RedHeroSpellItem::onStateChange() {
    const bool released =
        _vo && _vo->state() == RedHeroSpellVO::kReleased && oldState != RedHeroSpellVO::kReleased;
    // setState is left out here, so the card keeps its look while the clip plays; the rebuild
    // afterwards draws the released state through source.
    if (released) return PlayAnimation();
    setState();
}

Engine::Animation* RedHeroSpellItem::Clip() {
    if (!activedAnimation) activedAnimation = GetGameObject()->GetComponent<Engine::Animation>();
    return activedAnimation.Get();
}

void RedHeroSpellItem::PlayAnimation() {
    if (Engine::Animation* clip = Clip()) {
        clip->Play(kClip);
        return;
    }
    // Without a clip the release ends at once.
    if (AnimationEndFun) AnimationEndFun();
}

void RedHeroSpellItem::stopAnimation() {
    if (Engine::Animation* clip = Clip()) clip->Stop();
}

void RedHeroSpellItem::OnClick() {
    if (RedHeroManager* manager = SpellManager(); manager && _vo) manager->SendRedHeroSpellRelease(_vo->id());
}

void RedHeroSpellPanel::Start() {
    Window::Start();
    resetList();
}

void RedHeroSpellPanel::resetList() {
    RedHeroManager* manager = SpellManager();
    Engine::GameObject* grid = GetGameObject()->FindChild("grid");
    Engine::GameObject* preObj = GetGameObject()->FindChild("preObj");
    if (!manager || !grid || !preObj) return;
    preObj->SetActive(false);
    const std::vector<RedHeroSpellVO*> list = manager->spellLine().displayList();
    // Covers both directions: 5 spells with 3 cards clone 2 more, while 2 spells with 5 cards hide
    // the last 3.
    const std::size_t count = std::max(list.size(), _items.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (i >= list.size()) {
            _items[i]->GetGameObject()->SetActive(false);
            continue;
        }
        if (i >= _items.size()) {
            Engine::GameObject* card = Engine::Object::Instantiate(*preObj, grid);
            // The template was switched off above, so its copy has to be switched on.
            card->SetActive(true);
            _items.push_back(card->GetComponent<RedHeroSpellItem>());
            // Lets a template without the card component work as well.
            if (!_items.back()) _items.back() = card->AddComponent<RedHeroSpellItem>();
        }
        _items[i]->GetGameObject()->SetActive(true);
        _items[i]->source(list[i]);
        _items[i]->AnimationEndFun = [this] { resetList(); };
    }
    // Runs last, once it is settled which cards are shown.
    if (auto* layout = grid->GetComponent<Engine::UIGrid>()) layout->Reposition();
}

} // namespace Vek::Module::Hero
