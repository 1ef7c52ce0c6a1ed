#pragma once
// The directory's skills window (menu 183, parameters [a hero of the directory's id in
// roster form]): the hero's name, unit type, hero type and potential, and its skills at
// the player's level in two columns: the main skill, each special line's skill once the
// level reaches that line's directory limit (the dark line's only while constant 1865 is
// 1), and every step's gift the level shows, by sort order.
// Parts: "nameLabel", "unitTypeLabel", "heroTypeLabel", "heroPotential", "jobSprite",
// "scroll" holding the items under "scroll/scrollView" and the item template
// "scroll/skillItem" ("skillTexture", "skillName", "skillName2"), "closeButton".

#include "ui/framework/Window.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;
class SkillVO;

// The skills the window lists for `hero` at attribute level `level`: `dirLevelLimit` gives
// a step-up item row's directory limit (none: the row is missing), `darkShown` whether the
// dark line's skill may show.
std::vector<SkillVO*> DirectorySkills(const HeroInfo& hero, int level,
                                      const std::function<std::optional<int>(int row)>& dirLevelLimit,
                                      bool darkShown);

class HDGiftView : public Engine::CloneableComponent<HDGiftView, UI::Window> {
public:
    static constexpr int kMenuId = 183;
    static constexpr int kDarkSkillConst = 1865;
    HDGiftView() = default;
    HDGiftView(const HDGiftView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HDGiftView"; }

    void Init() override;
    void resetHero(std::shared_ptr<HeroInfo> shown);
    void refreshItems();
    const std::shared_ptr<HeroInfo>& hero() const { return hero_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<HeroInfo> hero_;
};

} // namespace Vek::Module::Hero
