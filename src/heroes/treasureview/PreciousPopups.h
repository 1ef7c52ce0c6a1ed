#pragma once
// The treasure pop-ups: the rune activation window (menu 403) with the rune's
// attributes and costs; the result window (menu 404) after a forging (0), a completed
// group of six runes (1) or a recast (2); and the tips window (menu 402) of a treasure,
// with or without the hero that holds it, placed beside the click.

#include "engine/inject/Signal.h"
#include "engine/scene/Vector.h"
#include "heroes/treasure/PreciousTables.h"
#include "ui/framework/Window.h"

#include <memory>

namespace Vek::Module::Hero {
class HeroInfo;
}

namespace Vek::Module {

class PreciousRuneActivateView : public Engine::CloneableComponent<PreciousRuneActivateView, UI::Window> {
public:
    static constexpr int kMenuId = 403, kLackMessage = 5;

    PreciousRuneActivateView() = default;
    PreciousRuneActivateView(const PreciousRuneActivateView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousRuneActivateView"; }

    void AddListener() override;
    void RemoveListener() override;
    void SetParameters(UI::Parameters values) override;
    void InitView();
    void OnItemChange();
    void OnButtonClick();

protected:
    void Awake() override;

private:
    void ShowCosts();

    const PreciousRuneConfig* prconfig_ = nullptr;
    Engine::Subscription itemListener_;
};

class PreciousEffectView : public Engine::CloneableComponent<PreciousEffectView, UI::Window> {
public:
    static constexpr int kMenuId = 404;
    static constexpr int kForged = 0, kRunesDone = 1, kRecast = 2;

    PreciousEffectView() = default;
    PreciousEffectView(const PreciousEffectView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousEffectView"; }

    void SetParameters(UI::Parameters values) override;
    void InitView();
    int mtype() const { return mtype_; }

protected:
    void Awake() override;

private:
    int mtype_ = 0;
};

class PreciousTipsView : public Engine::CloneableComponent<PreciousTipsView, UI::Window> {
public:
    static constexpr int kMenuId = 402;
    static constexpr float kClickGap = 88.f;

    PreciousTipsView() = default;
    PreciousTipsView(const PreciousTipsView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "PreciousTipsView"; }

    // [treasure id, click position, hero or nothing]; anything else clears all three.
    void SetParameters(UI::Parameters values) override;
    void InitView();

protected:
    void Awake() override;

private:
    // The tip's background, on which its parts lie, so that they move with it beside the click.
    Engine::GameObject* Back() const;
    void ShowForged(const PreciousForgeConfig& row, int level);
    void ShowUnforged(const PreciousForgeConfig& row);
    void Place();

    int preciousId_ = 0;
    Engine::Vector2 clickPos_{};
    std::shared_ptr<Hero::HeroInfo> hero_;
};

} // namespace Vek::Module
