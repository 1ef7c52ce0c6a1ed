#pragma once
// The directory's skills window (menu 183, parameters [a hero of the directory's id in
// roster form]): the hero's name, unit type, hero type and potential, and its skills at
// the player's level in two columns: the main skill, each special line's skill once the
// level reaches that line's directory limit (the dark line's only while constant 1865 is
// 1), and every step's gift the level shows, by sort order.
// Parts: "nameLabel", "unitTypeLabel", "heroTypeLabel", "heroPotential", "jobSprite",
// "avatar" (the hero's window figure in its plain look),
// "scroll" holding the items under "scroll/scrollView" and the item template
// "scroll/skillItem" ("skillTexture", "skillName", "skillName2"), "closeButton", and
// the skill tooltip "tips" (a HeroPanelTips) a long-pressed skill shows.

#include "ui/framework/Window.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Vek::Module::Hero {

class HeroInfo;
class SkillVO;

// What a hero offers the skills window: its main skill, the skills of its special lines
// (legend, red, gold, violet-gold, carmot, dark; none where it has none) and the gifts of
// the steps the hero's attribute level shows.
struct DirectorySkillSource {
    static constexpr int kLines = 6;
    SkillVO* main = nullptr;
    std::array<SkillVO*, kLines> lines{};
    std::vector<SkillVO*> steps;

    static DirectorySkillSource Of(const HeroInfo& hero);
};

// The skills listed at attribute level `level`, by sort order: the main skill; a line's
// skill once the level reaches its step-up item row's directory limit (`dirLevelLimit`,
// none: the row is missing), marked activated, the dark line's only while `darkShown`;
// the step gifts of the source.
std::vector<SkillVO*> DirectorySkills(const DirectorySkillSource& source, int level,
                                      const std::function<std::optional<int>(int row)>& dirLevelLimit,
                                      bool darkShown);

class HDGiftView : public Engine::CloneableComponent<HDGiftView, UI::Window> {
public:
    static constexpr int kMenuId = 183;
    static constexpr int kDarkSkillConst = 1865;
    static constexpr const char* kTipsPath = "tips";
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
