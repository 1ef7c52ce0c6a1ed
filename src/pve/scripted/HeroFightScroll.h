#pragma once
// The page carousel of the hero-fight windows: four pages side by side in `tempAll`,
// turned by the two page buttons or by a drag of the scroll view, which settles on the
// page nearest the centre. A move runs `speed` frames per world unit, then keeps the
// buttons inert for ten frames more.
//
// On a window template the carousel finds its parts by name under its own object: the
// drag area "scroll" (a scroll view), the moved "scroll/tempAll" whose first four
// children are the pages, and the page buttons "leftbutton" and "rightbutton", whose
// clicks it binds to turnLeft and turnRight. The template may give "speed" as a text.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace Vek::Engine {
class GameObject;
class UIScrollView;
} // namespace Vek::Engine

namespace Vek::Module::HeroFight {

class HeroFightScroll : public Engine::CloneableComponent<HeroFightScroll> {
public:
    static constexpr int kPages = 4;
    static constexpr int kInertFrames = 10;
    // Where a page's object name carries its page number.
    static constexpr std::size_t kPageDigit = 6;

    // Set on the template.
    std::array<Engine::GameObject*, kPages> objects{};
    Engine::GameObject* tempAll = nullptr;
    Engine::UIScrollView* scroll = nullptr;
    Engine::GameObject* leftbutton = nullptr;
    Engine::GameObject* rightbutton = nullptr;
    float speed = 20.f;
    int pos = 1;

    // The running move.
    bool start = false;
    Engine::Vector3 target, caster;
    int count = 0;

    HeroFightScroll() = default;
    // A copy takes the template's settings and parts; it binds its own buttons and drag.
    HeroFightScroll(const HeroFightScroll& other)
        : CloneableComponent(other),
          objects(other.objects),
          tempAll(other.tempAll),
          scroll(other.scroll),
          leftbutton(other.leftbutton),
          rightbutton(other.rightbutton),
          speed(other.speed),
          pos(other.pos) {}
    std::string_view TypeName() const override { return "Vek.Module.HeroFight.HeroFightScroll"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    void turnRight();
    void turnLeft();
    void onDragEnd();
    void turnTo(Engine::GameObject& page);
    // The parts left unset, found by name, and the page buttons bound; once.
    void TakeParts();

    // The page a drag settles on, from the pages' world x: the nearest one at or right of
    // 0 against the nearest one at or left of it, the right one on a tie; none without pages.
    static std::optional<std::size_t> ChoosePage(std::span<const float> worldX);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    bool hooked_ = false, bound_ = false;
};

} // namespace Vek::Module::HeroFight
