#pragma once
// The battle guide's talk bubble: a speaker's head, name and typed-out words over the
// battle, in one of two layouts of the same bubble, the side panel (a flipped bubble)
// and the upper panel, each laid out for the player's own hero or for an enemy.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"
#include "engine/ui/Color.h"

#include <functional>
#include <string>

namespace Vek::Engine {
class UILabel;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::Effects {
class TextPopup;
}

namespace Vek::Module::Guide {

// What a bubble shows: the side, the layout, the speaker and the text.
struct TalkContainer {
    bool ismypanel = false;
    bool isTurn = false;
    std::string heroimag;
    Engine::Color nameColor = Engine::Color::White();
    std::string nameStr;
    std::string information;
};

// One layout of the bubble. Its parts are the children "Name", "Information" (typed out),
// "Bg" and "Head"; the eight empty children named after the positions below place them,
// the right ones for the own hero, the left ones for an enemy.
class basePanel : public Engine::Component {
public:
    Engine::UILabel* heroName = nullptr;
    Effects::TextPopup* heroInformation = nullptr;
    Engine::UISprite* labelBg = nullptr;
    Engine::UISprite* headSp = nullptr;
    Engine::UIWidget* guidePanel = nullptr;
    Engine::Vector3 rightHerNamePos{}, rightInformationPos{}, rightBgPos{}, rightHeadPos{};
    Engine::Vector3 leftHerNamePos{}, leftInformationPos{}, leftBgPos{}, leftHeadPos{};

    // The head, the name in its colour, and the words typed out from the start.
    void Fill(const TalkContainer& talk);
    // The own hero's layout (the right positions) or an enemy's (the left positions,
    // the background mirrored).
    void Layout(bool ownHero);
    void Show(bool shown);
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    // The parts and positions, taken from the panel's children on first use.
    void Bind();
    bool bound_ = false;
};

class LeftPanel final : public Engine::CloneableComponent<LeftPanel, basePanel> {
public:
    std::string_view TypeName() const override { return "LeftPanel"; }
};

class UpPanel final : public Engine::CloneableComponent<UpPanel, basePanel> {
public:
    std::string_view TypeName() const override { return "UpPanel"; }
};

// A talk bubble; its alpha tween ends it.
class BattleGuideTalk : public Engine::CloneableComponent<BattleGuideTalk> {
public:
    std::string_view TypeName() const override { return "BattleGuideTalk"; }
    TalkContainer talk;
    std::function<void()> actionCompelet;
    UpPanel* upPanel = nullptr;
    LeftPanel* leftPanel = nullptr;

    // Fills the side panel (flipped) or the upper panel with `container`, then shows it.
    void GetGuidePanel(const TalkContainer& container);
    // Shows the filled panel and hides the other, laid out for the speaker's side.
    void ChangeGuide();
    // The fade's end: the completion once, then the bubble is gone.
    void TweenCompelet();
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void FindPanels();
};

} // namespace Vek::Module::Guide
