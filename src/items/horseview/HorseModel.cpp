/*
 * Helpers shared by the horse windows: loading a model under a body object, replaying or settling
 * tweens, placing item pictures and running delayed steps. Models and delayed steps finish later
 * than the call that starts them, so their callbacks hold weak references and check that the
 * target or owner still exists. The tween functions choose their tweeners through one common
 * lookup, so both act on the same group.
 */
#include "items/horseview/HorseModel.h"

#include "core/CallUtil.h"
#include "core/Debugger.h"
#include "engine/bundle/Asset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/core/ItemModel.h"
#include "items/horseview/HorseWindowServices.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/controls/RenderQueue.h"
#include "widgets/icons/AssetLoad.h"
#include "widgets/icons/UIImage.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Vek::Module::Horse {

// Replaces whatever the body shows. The old children go at once, before the load, so the body is
// empty until the model arrives; an empty avatar just clears it.
void ShowHorseModel(Engine::GameObject* body, const std::string& avatar,
                    std::function<bool(const std::string& avatar)> wanted, ModelOrder order) {
    if (!body) return;
    for (Engine::GameObject* child : body->Children()) Engine::Object::Destroy(child);
    if (avatar.empty()) return;
    Engine::Ref<Engine::GameObject> parent(body);
    Engine::Ref<Engine::UIPanel> panel(order.panel);
    CommonUI::LoadWidgetAsset(avatar, true,
                              [parent, panel, gap = order.gap, raise = order.raise, avatar,
                               want = std::move(wanted)](const std::string&, Engine::AssetPtr asset) {
                                  Engine::GameObject* alive = parent.Get();
                                  // The body may have been destroyed during the load, or the
                                  // caller may want another model by now; both end here before
                                  // anything is built. A caller that passes no test accepts each
                                  // model that arrives.
                                  if (!alive || (want && !want(avatar))) return;
                                  const auto* bytes = dynamic_cast<const Engine::TextAsset*>(asset.get());
                                  // Covers both failures with one warning: an asset that is
                                  // missing or not text keeps this message, while a template that
                                  // cannot be built has its own written over it.
                                  std::string error = bytes ? "" : "no such asset";
                                  Engine::GameObject* model =
                                      bytes ? UI::BuildWindowTemplate(bytes->bytes(), &error) : nullptr;
                                  if (!model) {
                                      Core::Debugger::LogWarning("horse model " + avatar + ": " + error);
                                      return;
                                  }
                                  // The built template serves only as the source of the copy
                                  // placed under the body, so it is destroyed at once and does not
                                  // stay behind in the scene.
                                  Engine::GameObject* shown = Engine::Object::Instantiate(*model, alive);
                                  Engine::Object::DestroyImmediate(model);
                                  shown->SetLocalPosition({0, 0, 0});
                                  shown->SetLocalScale({1, 1, 1});
                                  if (Engine::UIPanel* follow = panel.Get())
                                      for (Widgets::SetRenderQueue* keeper :
                                           shown->GetComponentsInChildren<Widgets::SetRenderQueue>(true)) {
                                          keeper->mPanel = follow;
                                          // With raise the gap is added to the keeper's own, which
                                          // keeps the order between the model's parts; without it
                                          // all of them get the same gap. A keeper at 3 with a gap
                                          // of 1 becomes 4 or 1.
                                          keeper->gapToPanel = raise ? keeper->gapToPanel + gap : gap;
                                      }
                                  shown->SetActive(true);
                                  Core::Debugger::Log("horse model " + avatar + " shown");
                              });
}

namespace {
// The tweeners the play-tween on `target` plays: its group on its target (and the target's
// children when it includes them); without a play-tween, the target's own tweeners.
std::vector<Engine::UITweener*> HorseTweenGroup(Engine::GameObject* target) {
    if (!target) return {};
    const auto* play = target->GetComponent<Engine::UIPlayTween>();
    Engine::GameObject* tweened = play && play->tweenTarget ? play->tweenTarget.Get() : target;
    std::vector<Engine::UITweener*> tweens = play && play->includeChildren
                                                 ? tweened->GetComponentsInChildren<Engine::UITweener>(true)
                                                 : tweened->GetComponents<Engine::UITweener>();
    if (play)
        std::erase_if(tweens,
                      [play](const Engine::UITweener* t) { return t->tweenGroup != play->tweenGroup; });
    return tweens;
}
} // namespace

// Resets each tweener before playing, so one that has already finished runs again from its start.
// The result is false when there was nothing to play.
bool ReplayTweenGroup(Engine::GameObject* target) {
    const std::vector<Engine::UITweener*> tweens = HorseTweenGroup(target);
    for (Engine::UITweener* tween : tweens) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    return !tweens.empty();
}

// Jumps to the end state without playing: factor 1 is the end of the tween, and disabling the
// tweener keeps it from moving on from there.
void SettleTweenGroup(Engine::GameObject* target) {
    for (Engine::UITweener* tween : HorseTweenGroup(target)) {
        tween->Sample(1.f, true);
        tween->SetEnabled(false);
    }
}

void PlacePictureOver(CommonUI::UIImage* picture, const Engine::UIWidget* under, int inset) {
    if (!picture || !under) return;
    picture->depth(under->depth() + 1);
    // The picture is square. With an inset it fits inside the smaller side: 80 by 100 with an
    // inset of 6 gives 80 - 12 = 68. Without one it takes the height, so a picture on a wide label
    // is as tall as the label.
    const int side = inset > 0 ? std::min(under->width(), under->height()) - 2 * inset : under->height();
    picture->SetDimensions(side, side);
}

void ShowItemPicture(CommonUI::UIImage* picture, int itemId) {
    const HorseWindowServices* services = HorseWindowServices::current;
    Inventory::ItemFactory* factory = services && services->items ? services->items->factory : nullptr;
    if (!picture || !factory) return;
    // An id for which no item can be made leaves the picture as it was.
    if (const Inventory::ItemPtr item = factory->MakeItem(itemId, 1)) picture->AssetName(item->AssetName());
}

// The timer's id is known only once SetTimeOut has returned, so the callback reads it through a
// shared holder filled afterwards.
void HorseTimedSteps::After(float seconds, std::function<void()> step) {
    auto id = std::make_shared<int>(0);
    *id = Core::CallUtil::Instance().SetTimeOut(
        [owner = std::weak_ptr<std::vector<int>>(ids_), id, step = std::move(step)] {
            const std::shared_ptr<std::vector<int>> ids = owner.lock();
            if (!ids) return;
            // The id leaves the list before the step runs, so a step that calls Cancel or After
            // finds only timers that are still pending. If the owner of the list is gone, the step
            // is dropped above.
            std::erase(*ids, *id);
            step();
        },
        seconds);
    ids_->push_back(*id);
}

void HorseTimedSteps::Cancel() {
    // The list is emptied before the timers are cleared, so the loop walks its own copy and the
    // steps can be scheduled anew afterwards.
    for (const int id : std::exchange(*ids_, {})) Core::CallUtil::Instance().ClearTimeOut(id);
}

} // namespace Vek::Module::Horse
