/*
 * Shows a list of heroes as a row of heads and hands the chosen one to the caller. Init hooks
 * OnShown to the show event; OnShown copies the request out of the window's parameters and Refresh
 * builds the heads. A tap ends in OnClickHero, which only marks the choice. OnConfirm and OnCancel
 * then use up the stored callbacks and hide the window.
 */
#include "heroes/formationview/HeroSelectView.h"

#include "core/Debugger.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIScrollView.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/formationview/FormationHeadIcon.h"
#include "heroes/formationview/FormationView.h"
#include "heroes/window/HeroViewKit.h"
#include "heroes/window/HeroWindowServices.h"

#include <any>
#include <charconv>

namespace Vek::Module::UIFormation {

// An int is taken as it is, while text must be a number from its first to its last character: "12"
// gives 12, but "12a", " 12" and an empty text log a warning and give 1.
int HeroSelectView::CountOf(const std::any& parameter) {
    if (const int* number = std::any_cast<int>(&parameter)) return *number;
    std::string text;
    if (const auto* held = std::any_cast<std::string>(&parameter)) text = *held;
    if (const auto* held = std::any_cast<const char*>(&parameter); held && *held) text = *held;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && end == text.data() + text.size() && !text.empty()) return value;
    Core::Debugger::LogWarning("hero select: the count \"" + text + "\" is no number; 1 is used");
    return 1;
}

void HeroSelectView::Awake() {
    Engine::GameObject* root = GetGameObject();
    Hero::OnClick(
        this, root, "cancel", [this] { OnCancel(); }, "OnCancel");
    Hero::OnClick(
        this, root, "confirm", [this] { OnConfirm(); }, "OnConfirm");
    Window::Awake();
}

void HeroSelectView::Init() {
    Window::Init();
    OnDeferShow.Add([this] { OnShown(); });
}

void HeroSelectView::OnShown() {
    // State left from an earlier showing is dropped first, so opening without a HeroSelectVO gives
    // an empty list and no callbacks.
    herolist_.clear();
    onSelect_ = nullptr;
    onCancel_ = nullptr;
    count_ = 1;
    const auto* request =
        parameters && !parameters->empty() ? std::any_cast<HeroSelectVO>(&parameters->front()) : nullptr;
    if (request) {
        herolist_ = request->infos;
        onSelect_ = request->onSelect;
        onCancel_ = request->onCancel;
        if (parameters->size() > 1) count_ = CountOf((*parameters)[1]);
    }
    Refresh();
    if (auto* drag = GetGameObject()->GetComponentAt<Engine::UIDragScrollView>("dragView"))
        drag->SetEnabled(!scrolls());
    if (count_ < 2) {
        Hero::ShowChild(GetGameObject(), "number", false);
    } else {
        Hero::ShowChild(GetGameObject(), "number", true);
        Hero::SetLabel(GetGameObject(), "number", "批量选择：" + std::to_string(count_) + "个");
    }
}

void HeroSelectView::Refresh() {
    heroInfoSelected_.reset();
    heroInfoSelectedBefore_.reset();
    Engine::GameObject* widget = GetGameObject()->FindChild(kWidgetPath);
    Engine::GameObject* templ = GetGameObject()->FindChild(kHeadTemplatePath);
    // The raw icon pointers are dropped before their objects are destroyed, and also when a
    // missing widget or template ends the method early.
    icons_.clear();
    if (!widget || !templ) return;
    for (Engine::GameObject* child : widget->Children()) Engine::Object::DestroyImmediate(child);
    auto* scroll = GetGameObject()->GetComponentAt<Engine::UIScrollView>("scroll");
    for (std::size_t i = 0; i < herolist_.size(); ++i) {
        auto* icon = FormationHeadIcon::MakeFrom(*templ, widget,
                                                 [this](FormationHeadIcon* tapped) { OnClickHero(tapped); });
        if (!icon) continue;
        Engine::GameObject* made = icon->GetGameObject();
        // The place follows the list index, so the third head sits at x = 240 even if an earlier
        // one could not be made.
        made->SetLocalPosition({120.f * static_cast<float>(i), 0.f, 0.f});
        icon->source(FormHeroInfo::Create(herolist_[i], -1, false));
        made->SetName(FormationView::HeadName(static_cast<int>(herolist_[i]->config.id())));
        if (scrolls() && scroll) made->AddComponent<Engine::UIDragScrollView>()->scrollView = scroll;
        icons_.push_back(icon);
    }
}

// At most one head ends up selected; a null icon frees all of them and clears the choice.
void HeroSelectView::OnClickHero(FormationHeadIcon* icon) {
    for (FormationHeadIcon* each : icons_)
        each->Status(each == icon ? FormHeroInfo::kSelected : FormHeroInfo::kFree);
    heroInfoSelected_ = icon && icon->source() ? icon->source()->heroInfo() : nullptr;
}

void HeroSelectView::OnConfirm() {
    heroInfoSelectedBefore_ = heroInfoSelected_;
    if (!heroInfoSelected_) {
        if (Hero::HeroWindowServices* shared = Hero::HeroWindowServices::current;
            shared && shared->showMessage)
            shared->showMessage(kNoChoiceMessage, nullptr);
        return;
    }
    // The callbacks leave the members before the call, so a second confirm or cancel made from
    // inside it finds nothing to run.
    auto select = std::move(onSelect_);
    onSelect_ = nullptr;
    onCancel_ = nullptr;
    if (select) select(heroInfoSelected_);
    Hide();
}

void HeroSelectView::OnCancel() {
    // Falls back to the choice stored by the last OnConfirm, which is null if none was stored
    // since Refresh.
    heroInfoSelected_ = heroInfoSelectedBefore_;
    auto cancel = std::move(onCancel_);
    onSelect_ = nullptr;
    onCancel_ = nullptr;
    if (cancel) cancel();
    Hide();
}

} // namespace Vek::Module::UIFormation
