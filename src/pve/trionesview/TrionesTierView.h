#pragma once
// The triones tier list: one card per tier with its open state and progress, and the
// tries left; an open tier's card enters its map (menu 180). While the window is shown
// it follows the model's state, result and daily signals, and asks the model for the
// state when it is shown.

#include "engine/inject/Signal.h"
#include "pve/triones/TrionesTables.h"
#include "ui/framework/Window.h"

#include <vector>

namespace Vek::Module::Triones {

struct TrionesTier;
class TrionesModel;

class TrionesTierView;

// One tier's card: open with its progress and the enter button, or closed with when it
// opens.
class TrionesTierItem : public Engine::CloneableComponent<TrionesTierItem> {
public:
    TrionesTierItem() = default;
    TrionesTierItem(const TrionesTierItem& other) : CloneableComponent(other), tier(other.tier) {}
    std::string_view TypeName() const override { return "TrionesTierItem"; }

    int tier = 0;
    void UpdateState(const TrionesTier& state, const TrionesTierConfig& row);
};

// While registered (from the window's showing to its hiding): the model's state, result
// and daily signals redraw the tier list; registering asks the model for the state.
class TrionesTierMediator {
public:
    explicit TrionesTierMediator(TrionesTierView& view);
    ~TrionesTierMediator();
    TrionesTierMediator(const TrionesTierMediator&) = delete;
    TrionesTierMediator& operator=(const TrionesTierMediator&) = delete;

private:
    std::vector<Engine::Subscription> listeners_;
};

class TrionesTierView : public Engine::CloneableComponent<TrionesTierView, UI::Window> {
public:
    static constexpr int kMenuId = 185, kMapMenu = 180;
    static constexpr float kCardStartX = 149.f, kCardGap = 300.f;

    TrionesTierView() = default;
    TrionesTierView(const TrionesTierView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "TrionesTierView"; }

    void UpdateView();
    void EnterLevel(int i);
    const std::vector<TrionesTierItem*>& Items() const { return items; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The cards made so far, one per tier.
    std::vector<TrionesTierItem*> items;
};

} // namespace Vek::Module::Triones
