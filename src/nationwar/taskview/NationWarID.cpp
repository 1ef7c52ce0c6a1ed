/*
 * Shows the decree scroll with its orders and plays its way out. SetParameters stores the orders,
 * the fly target and the stage text, and Start fills the cells from them. A click plays the unroll
 * clip; its end starts the flight to the target, and the end of the flight asks the port to close
 * the menu. Each stage is set off by the callback of the one before, so a break in that chain
 * leaves the window open.
 */
#include "nationwar/taskview/NationWarID.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "nationwar/taskview/NWIDCell.h"
#include "nationwar/taskview/TaskViewPorts.h"
#include "widgets/controls/ListSupport.h"

#include <any>
#include <string_view>
#include <utility>
#include <vector>

namespace Vek::Module::NationWar {
namespace {

constexpr float kFlySeconds = 0.5f;

Engine::GameObject* IdChild(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

constexpr std::string_view kCellPrefix = "cell";

// The order cells of the template, with their numbers.
std::vector<std::pair<std::size_t, NWIDCell*>> Cells(Engine::GameObject* root) {
    std::vector<std::pair<std::size_t, NWIDCell*>> cells;
    for (const Widgets::NumberedChild& child : Widgets::NumberedChildren(root, kCellPrefix))
        if (auto* cell = child.object->GetComponent<NWIDCell>()) cells.emplace_back(child.index, cell);
    return cells;
}

} // namespace

void NationWarID::Awake() {
    Engine::UIEventListener::BindClicks(GetGameObject(), this, {{"btn", [this] { OnClick(); }}});
    if (Engine::GameObject* scroll = IdChild(GetGameObject(), "scroll"))
        if (auto* animation = scroll->GetComponent<Engine::Animation>())
            animation->onClipEnd = [this] { AnimationEnd(); };
    Window::Awake();
}

// Expects orders, fly position and stage text in that order, each optional from the end. Null
// values return early and keep everything stored before.
void NationWarID::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    if (!values) return;
    const std::vector<std::any>& list = *values;
    vos_.clear();
    // The cast matches the exact type and gives null otherwise. A wrong entry therefore leaves the
    // orders empty, while the position and stage below keep their former values.
    if (!list.empty())
        if (const auto* orders = std::any_cast<DecreeOrders>(&list[0])) vos_ = *orders;
    if (list.size() > 1)
        if (const auto* at = std::any_cast<Engine::Vector3>(&list[1])) flyPos_ = *at;
    if (list.size() > 2)
        if (const auto* stage = std::any_cast<std::string>(&list[2])) layeStr_ = *stage;
    SetTitle();
}

// Called from both SetParameters and Start, so the title is right whichever of them runs last.
void NationWarID::SetTitle() {
    Engine::GameObject* img = IdChild(GetGameObject(), "img");
    if (auto* sprite = img ? img->GetComponent<Engine::UISprite>() : nullptr)
        sprite->spriteName = std::string(kTitlePrefix) + layeStr_;
}

void NationWarID::Start() {
    Window::Start();
    ClearCells();
    UpDateCells();
    if (Engine::GameObject* dark = IdChild(GetGameObject(), "darkSp")) dark->SetActive(true);
    SetTitle();
}

void NationWarID::ClearCells() {
    for (const auto& [index, cell] : Cells(GetGameObject())) {
        cell->Remove();
        cell->GetGameObject()->SetActive(false);
    }
}

// The cell's number is its index into the orders: with three orders, cells 0 to 2 show and a cell
// 3 stays hidden.
void NationWarID::UpDateCells() {
    for (const auto& [index, cell] : Cells(GetGameObject())) {
        const bool shown = index < vos_.size();
        cell->GetGameObject()->SetActive(shown);
        if (shown) cell->UpdateCell(vos_[index].get());
    }
}

void NationWarID::OnClick() {
    Engine::GameObject* scroll = IdChild(GetGameObject(), "scroll");
    auto* animation = scroll ? scroll->GetComponent<Engine::Animation>() : nullptr;
    // Without an animation there is no clip end to continue from, so the click does nothing and
    // the dark backdrop stays.
    if (!animation) return;
    if (Engine::GameObject* dark = IdChild(GetGameObject(), "darkSp")) dark->SetActive(false);
    animation->Play(kUnrollClip);
}

// Shrinks, turns once and flies in the same half second. Only the position tween carries a
// callback, so TweenEnd is asked for once and not three times.
void NationWarID::AnimationEnd() {
    Engine::GameObject* self = GetGameObject();
    Engine::TweenScale::Begin(self, kFlySeconds, {kFlyScale, kFlyScale, kFlyScale});
    Engine::TweenRotation::Begin(self, kFlySeconds, {0.f, 0.f, 360.f});
    const Engine::GameObject* parent = self->Parent();
    // flyPos_ is a world position, but the tween moves the local one, so it is converted into the
    // parent's space; without a parent the two are the same.
    const Engine::Vector3 target = parent ? parent->InverseTransformPoint(flyPos_) : flyPos_;
    Engine::TweenPosition* fly = Engine::TweenPosition::Begin(self, kFlySeconds, target);
    fly->onFinished.push_back({[this] { TweenEnd(); }, this, "TweenEnd"});
}

// Switches parts off and on so that whatever starts on enabling runs again. Cells without an order
// are left alone, since this would make them visible.
void NationWarID::UpdateAnimation() {
    Engine::GameObject* self = GetGameObject();
    const auto reshow = [](Engine::GameObject* part) {
        if (!part) return;
        part->SetActive(false);
        part->SetActive(true);
    };
    for (const auto& [index, cell] : Cells(self))
        if (index < vos_.size()) reshow(cell->GetGameObject());
    reshow(IdChild(self, "img"));
    reshow(IdChild(self, "btn"));
}

void NationWarID::TweenEnd() {
    if (const auto& close = TaskViewPorts::Current().closeMenu) close(kMenuId);
}

} // namespace Vek::Module::NationWar
