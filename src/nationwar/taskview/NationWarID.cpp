#include "nationwar/taskview/NationWarID.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "nationwar/taskview/NWIDCell.h"
#include "nationwar/taskview/TaskViewPorts.h"

#include <any>
#include <charconv>
#include <string_view>
#include <vector>

namespace Vek::Module::NationWar {
namespace {

constexpr float kFlySeconds = 0.5f;

Engine::GameObject* IdChild(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

// The scroll's order cells with their numbers ("cell0", "cell1", ...), as many as the
// template holds, in no particular order.
struct NumberedCell {
    std::size_t index;
    NWIDCell* cell;
};

std::vector<NumberedCell> Cells(Engine::GameObject* root) {
    static constexpr std::string_view kPrefix = "cell";
    std::vector<NumberedCell> cells;
    if (!root) return cells;
    for (Engine::GameObject* child : root->Children()) {
        const std::string_view name = child->Name();
        if (!name.starts_with(kPrefix) || name.size() == kPrefix.size()) continue;
        std::size_t index = 0;
        const char* last = name.data() + name.size();
        const auto [end, error] = std::from_chars(name.data() + kPrefix.size(), last, index);
        if (error != std::errc{} || end != last) continue;
        if (auto* cell = child->GetComponent<NWIDCell>()) cells.push_back({index, cell});
    }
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

void NationWarID::SetParameters(UI::Parameters values) {
    Window::SetParameters(values);
    if (!values) return;
    const std::vector<std::any>& list = *values;
    vos_.clear();
    if (!list.empty())
        if (const auto* orders = std::any_cast<DecreeOrders>(&list[0])) vos_ = *orders;
    if (list.size() > 1)
        if (const auto* at = std::any_cast<Engine::Vector3>(&list[1])) flyPos_ = *at;
    if (list.size() > 2)
        if (const auto* stage = std::any_cast<std::string>(&list[2])) layeStr_ = *stage;
    SetTitle();
}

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
    for (const NumberedCell& numbered : Cells(GetGameObject())) {
        numbered.cell->Remove();
        numbered.cell->GetGameObject()->SetActive(false);
    }
}

void NationWarID::UpDateCells() {
    for (const NumberedCell& numbered : Cells(GetGameObject())) {
        const bool shown = numbered.index < vos_.size();
        numbered.cell->GetGameObject()->SetActive(shown);
        if (shown) numbered.cell->UpdateCell(vos_[numbered.index].get());
    }
}

void NationWarID::OnClick() {
    Engine::GameObject* scroll = IdChild(GetGameObject(), "scroll");
    auto* animation = scroll ? scroll->GetComponent<Engine::Animation>() : nullptr;
    if (!animation) return;
    if (Engine::GameObject* dark = IdChild(GetGameObject(), "darkSp")) dark->SetActive(false);
    animation->Play(kUnrollClip);
}

void NationWarID::AnimationEnd() {
    Engine::GameObject* self = GetGameObject();
    Engine::TweenScale::Begin(self, kFlySeconds, {kFlyScale, kFlyScale, kFlyScale});
    Engine::TweenRotation::Begin(self, kFlySeconds, {0.f, 0.f, 360.f});
    const Engine::GameObject* parent = self->Parent();
    const Engine::Vector3 target = parent ? parent->InverseTransformPoint(flyPos_) : flyPos_;
    Engine::TweenPosition* fly = Engine::TweenPosition::Begin(self, kFlySeconds, target);
    fly->onFinished.push_back({[this] { TweenEnd(); }, this, "TweenEnd"});
}

void NationWarID::UpdateAnimation() {
    Engine::GameObject* self = GetGameObject();
    const auto reshow = [](Engine::GameObject* part) {
        if (!part) return;
        part->SetActive(false);
        part->SetActive(true);
    };
    for (const NumberedCell& numbered : Cells(self))
        if (numbered.index < vos_.size()) reshow(numbered.cell->GetGameObject());
    reshow(IdChild(self, "img"));
    reshow(IdChild(self, "btn"));
}

void NationWarID::TweenEnd() {
    if (const auto& close = TaskViewPorts::Current().closeMenu) close(kMenuId);
}

} // namespace Vek::Module::NationWar
