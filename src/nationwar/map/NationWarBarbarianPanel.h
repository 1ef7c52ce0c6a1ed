#pragma once
// The city battle's barbarian panel: the NPCs or the king in the shown city, their time
// left, the king's health and the attack button with its cool-down. The NPCs' panel
// shows only in the own country's default city that it holds; when their time runs out
// the city's barbarians are cleared and the panel goes.

#include "engine/inject/Signal.h"
#include "nationwar/map/NationWarRecords.h"
#include "ui/framework/MView.h"

#include <string>

namespace Vek::Engine {
class GameObject;
class UICollider;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {
class ColorEffect;
}

namespace Vek::Module::NationWar {

class NationWarModel;

class NationWarBarbarianPanel : public Engine::CloneableComponent<NationWarBarbarianPanel, UI::MView> {
public:
    static constexpr int kKingCountDown = 860, kNpcCountDown = 861, kHpText = 862, kButtonText = 863;

    NationWarBarbarianPanel() = default;
    NationWarBarbarianPanel(const NationWarBarbarianPanel& other) : CloneableComponent(other) {}

    NationWarModel* model = nullptr;
    NationWarBKingVO* bKingVO = nullptr;
    bool buttonEnabled = false;
    // The attack button's touch area and colour effect, from the template (each may be absent).
    Engine::UICollider* atkBarCollider = nullptr;
    Widgets::ColorEffect* buttonColor = nullptr;

    // Text 862, the health line's caption.
    static std::string hpText();

    const CityPtr& cityVO() const { return cityVO_; }
    void cityVO(CityPtr city);
    void UpdateStatus();
    void UpdateButton();
    void UpdateHpBar();
    // Every second.
    void UpdateCountDown();
    void EnableButton();
    void DisableButton();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    NationWarModel* Model() const;
    void SetShown(bool shown);
    void SetLabel(const char* path, const std::string& text) const;
    // The button's look: collider, colour, caption colours, icon and cool-down label.
    void ButtonLook(bool enabled);
    CityPtr cityVO_;
    Engine::Subscription counter_;
};

} // namespace Vek::Module::NationWar
