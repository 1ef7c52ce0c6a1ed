#pragma once
// Two pop-up menus: one fans up to four buttons out around a point, the other slides,
// fades and grows a row of buttons in one after another.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Vek::Engine {
class UIWidget;
}

namespace Vek::Module::Widgets {

// An easing curve of the template: progress in, factor out.
using EasingCurve = std::function<float(float)>;

class CircleMenu : public Engine::CloneableComponent<CircleMenu> {
public:
    // Left, top, right, bottom: the menu holds at most four buttons.
    static constexpr std::array<Engine::Vector3, 4> kSlots{
        Engine::Vector3{-120.f, 0.f, 0.f}, Engine::Vector3{0.f, 120.f, 0.f}, Engine::Vector3{120.f, 0.f, 0.f},
        Engine::Vector3{0.f, -120.f, 0.f}};

    std::vector<std::string> iconNames;
    std::vector<Engine::GameObject*> icons;
    Engine::GameObject* prefab = nullptr;
    float appear = 0.f;
    Engine::Vector3 offset{};
    Engine::UIWidget* spriteBG = nullptr;
    Engine::GameObject* body = nullptr;

    void InitButton();
    // Opens the menu at `at`.
    void Show(const Engine::GameObject* at);
    void OnClick();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Place(float progress);

    bool opening_ = false;
    double openedAt_ = 0.0;
};

class AlongsideMenu : public Engine::CloneableComponent<AlongsideMenu> {
public:
    Engine::UIWidget* container = nullptr;
    std::vector<std::string> nameList;
    std::vector<Engine::UIWidget*> btnList;
    Engine::GameObject* btnPrefab = nullptr;
    bool animPosition = false;
    Engine::Vector3 movement{};
    EasingCurve clipMove;
    bool animAlpha = false;
    float fromAlpha = 0.f;
    float toAlpha = 1.f;
    EasingCurve clipAlpha;
    bool animScale = false;
    float fromScale = 0.f;
    float toScale = 1.f;
    EasingCurve clipScale;
    int padding = 0;
    float timespace = 0.f;
    float animlength = 0.f;
    float targetY = 0.f;
    Engine::GameObject* locker = nullptr;
    std::function<void()> OnMenuHide;
    std::vector<Engine::Vector3> srcpos;
    std::vector<Engine::Vector3> destpos;
    // Buttons the menu already holds, by child path: found when it wakes, each resting
    // where it stands.
    std::vector<std::string> buttonPaths;

    void InitButton();
    void Show(const Engine::GameObject* at);
    void ClickBlank();
    void SetMole(int index, bool show);
    bool IsAnimating() const { return animating_; }

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetScale(Engine::UIWidget* button, float scale);
    void Finish();

    bool animating_ = false;
    double startedAt_ = 0.0;
};

// "Vek.Module.Widgets.CircleMenu" and "Vek.Module.Widgets.AlongsideMenu" on window
// templates. A row menu names the buttons it already holds ("buttons": "A,B,C", child
// paths, standing where they rest) and its appearance: "movement" ("x,y", the way each
// button travels to its rest), "fromAlpha", "fromScale" (what each fades or grows from, to
// "toAlpha" and "toScale", 1 unless given), "timespace" and "animlength" (seconds), and
// "locker" (the child that blocks touches meanwhile).
void RegisterPopupMenuTemplates();

} // namespace Vek::Module::Widgets
