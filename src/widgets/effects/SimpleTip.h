#pragma once
// Small tips: SimpleTip shows a text in a padded box centred above a widget; HoverTip shows
// its tip object while its own object is pressed; PointMaskMove keeps a point on the rim of
// a radial fill, at the fill's end.

#include "engine/scene/Component.h"

#include <string>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Effects {

class SimpleTip : public Engine::CloneableComponent<SimpleTip> {
public:
    Engine::UILabel* content = nullptr;
    Engine::UIWidget* container = nullptr;
    int wpadding = 0;
    int hpadding = 0;

    void ShowTip(const Engine::UIWidget& widget, const std::string& text);
    void OnClick();
    void RemapReferences(const Engine::CloneMap& map) override;
};

class HoverTip : public Engine::Component {
public:
    Engine::GameObject* tip = nullptr;

protected:
    void Awake() override;
};

class PointMaskMove : public Engine::Component {
public:
    Engine::UISprite* masterImage = nullptr;
    float masterAount = -1.f;

protected:
    void Update() override;
};

} // namespace Vek::Module::Effects
