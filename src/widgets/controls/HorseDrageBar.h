#pragma once
// A drag slider that picks a count from 0 to `totalNum`: the player drags a scroll view
// whose position fills the track and moves the handle.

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

    void SetNum(int num);
    void InitData(int num, int count);
    void OnHover(bool hovered);
    void OnClipMove();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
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

} // namespace Vek::Module::Widgets
