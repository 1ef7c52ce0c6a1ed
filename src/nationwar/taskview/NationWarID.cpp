#include "nationwar/taskview/NationWarID.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "nationwar/taskview/NWIDCell.h"
#include "nationwar/taskview/TaskViewPorts.h"

#include <any>

namespace Vek::Module::NationWar {
namespace {

constexpr float kFlySeconds = 0.5f;

Engine::GameObject* IdChild(Engine::GameObject* root, std::string_view path) {
    return root ? root->FindChild(path) : nullptr;
}

NWIDCell* Cell(Engine::GameObject* root, int i) {
    Engine::GameObject* cell = IdChild(root, "cell" + std::to_string(i));
    return cell ? cell->GetComponent<NWIDCell>() : nullptr;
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
    for (int i = 0; i < kCells; ++i)
        if (NWIDCell* cell = Cell(GetGameObject(), i)) {
            cell->Remove();
            cell->GetGameObject()->SetActive(false);
        }
}

void NationWarID::UpDateCells() {
    for (int i = 0; i < kCells; ++i) {
        NWIDCell* cell = Cell(GetGameObject(), i);
        if (!cell) continue;
        const bool shown = static_cast<std::size_t>(i) < vos_.size();
        cell->GetGameObject()->SetActive(shown);
        if (shown) cell->UpdateCell(vos_[static_cast<std::size_t>(i)].get());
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
    for (int i = 0; i < kCells && static_cast<std::size_t>(i) < vos_.size(); ++i)
        if (NWIDCell* cell = Cell(self, i)) reshow(cell->GetGameObject());
    reshow(IdChild(self, "img"));
    reshow(IdChild(self, "btn"));
}

void NationWarID::TweenEnd() {
    if (const auto& close = TaskViewPorts::Current().closeMenu) close(kMenuId);
}

} // namespace Vek::Module::NationWar
