#pragma once
// A drag slider that picks a count from 0 to `totalNum`: the player drags a scroll view
// whose position fills the track and moves the handle. A template lays it out as children
// of the slider's object: "countLabel", the filled track "Track", the handle "Handle" and
// the dragged panel "Slide" with its scroll view, whose grip carries a drag-scroll collider.

#include "engine/scene/Object.h"
#include "ui/framework/MView.h"

#include <functional>

namespace Vek::Engine {
class UILabel;
class UIPanel;
class UIScrollView;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Widgets {

class HorseDrageBar : public Engine::CloneableComponent<HorseDrageBar, UI::MView> {
public:
    // The slider's pixel range.
    static constexpr int minLeng = 3;
    static constexpr int maxLeng = 255;

    HorseDrageBar() = default;
    HorseDrageBar(const HorseDrageBar& other);

    int totalNum = 12;
    int CountNow = 0;
    Engine::UILabel* countLabel = nullptr;
    Engine::UISprite* progressBar = nullptr;
    Engine::UIWidget* bar = nullptr; // the handle
    Engine::UIPanel* panels = nullptr;
    Engine::UIScrollView* scrollView = nullptr;
    std::function<void(int)> OnChange;
    bool isMove = false;

    // The slider on `node` (added when the node has none), its missing references taken from
    // the children a template gives it, reporting each count the player drags to `onChange`.
    static HorseDrageBar* BindOn(Engine::GameObject* node, std::function<void(int)> onChange);

    void SetNum(int num);
    void InitData(int num, int count);
    void OnHover(bool hovered);
    void OnClipMove();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    // The pointer hovering the slider's object moves it too.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetMoving(bool moving);
    void ShowAt(float x);
    void ShowCount();

    // What this slider subscribed to, so that it can leave when destroyed first.
    Engine::Ref<Engine::UIPanel> listenedPanel_;
    Engine::Ref<Engine::UIScrollView> listenedScrollView_;
};

// Lets window templates carry the slider ("Vek.Module.Widgets.HorseDrageBar"; "totalNum"
// gives its largest count).
void RegisterHorseDrageBarTemplates();

} // namespace Vek::Module::Widgets
