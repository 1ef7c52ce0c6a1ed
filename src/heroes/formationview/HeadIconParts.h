#pragma once
// The two interchangeable parts of a formation head icon, each made from a template of
// the icon: the content (quality frame, portrait, three stars, name and job icon) and
// the select overlay (check mark, and the dimming of the content it marks).
// Parts find their widgets by name: "border", "icon", "star0" to "star2", "namebg",
// "nameLabel", "jobicon", "shadow"; the overlay its "check".

#include "engine/scene/Component.h"
#include "heroes/formationview/FormHeroInfo.h"

#include <array>
#include <string>

namespace Vek::Engine {
class UILabel;
class UISprite;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Module::CommonUI {
class UIImage;
}

namespace Vek::Module::UIFormation {

class FormationHeadIcon;

class HeadIconContent : public Engine::CloneableComponent<HeadIconContent> {
public:
    static constexpr int kDarkColor = 10;
    static constexpr int kStars = 3;
    std::string_view TypeName() const override { return "HeadIconContent"; }

    HeadIconContent() = default;
    HeadIconContent(const HeadIconContent& other) : CloneableComponent(other) {}

    const FormHeroPtr& Source() const { return source_; }
    void Source(FormHeroPtr value);
    void UpdateView();
    void Resize(int n);
    int radius() const { return radius_; }
    static std::string starName(int colour) { return "T_Head_Star" + std::to_string(colour); }
    // The gap of the centred star row at a radius, in whole units.
    static int StarGap(int radius) { return 4 * radius / 45; }

    Engine::UISprite* border() { return Bind().border; }
    CommonUI::UIImage* icon() { return Bind().icon; }
    Engine::UISprite* star(int k) { return Bind().stars[static_cast<std::size_t>(k)]; }
    Engine::UILabel* nameLabel() { return Bind().nameLabel; }
    Engine::UISprite* jobicon() { return Bind().jobicon; }
    CommonUI::UIImage* bgDarkHero() const { return bgDarkHero_; }
    Engine::UISprite* crest() const { return _violetGoldFixSprite; }

private:
    struct Parts {
        bool bound = false;
        Engine::UISprite* border = nullptr;
        CommonUI::UIImage* icon = nullptr;
        std::array<Engine::UISprite*, kStars> stars{};
        Engine::UISprite* namebg = nullptr;
        Engine::UILabel* nameLabel = nullptr;
        Engine::UISprite* jobicon = nullptr;
        Engine::UIWidget* shadow = nullptr;
    };
    Parts& Bind();
    void updateBorder(int colour, int destiny);
    void updateFix(int colour);

    Parts parts_;
    int radius_ = 0;
    CommonUI::UIImage* bgDarkHero_ = nullptr;
    Engine::UISprite* _violetGoldFixSprite = nullptr;
    FormHeroPtr source_;
};

class HeadIconSelect : public Engine::CloneableComponent<HeadIconSelect> {
public:
    std::string_view TypeName() const override { return "HeadIconSelect"; }

    HeadIconSelect() = default;
    HeadIconSelect(const HeadIconSelect& other) : CloneableComponent(other) {}

    // Dims the icon's content for statuses 1 and 2 and shows the check for 2; other
    // statuses change nothing.
    void ChangeStatus(FormationHeadIcon& icon, int status);
    void Resize(int radius);
    Engine::UISprite* check();

private:
    Engine::UISprite* check_ = nullptr;
};

} // namespace Vek::Module::UIFormation
