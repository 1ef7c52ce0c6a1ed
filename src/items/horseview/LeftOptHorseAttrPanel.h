#pragma once
// The attribute column beside a horse in the horse pack windows: its attributes two to a
// row, its skill and second skill, its awakening attributes and holes, and the souls of
// the hero who rides it, stacked from the top with the gaps the layout asks for. Every
// part sits under the scrolled "Drag" block; every show rebuilds the column from the horse.

#include "engine/scene/Object.h"
#include "engine/scene/Vector.h"
#include "ui/framework/MView.h"

#include <optional>
#include <string>

#include <vector>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UIPanel;
} // namespace Vek::Engine

namespace Vek::Module::Horse {

class HorseItem;
class HorseSoulShow;

class LeftOptHorseAttrPanel : public Engine::CloneableComponent<LeftOptHorseAttrPanel, UI::MView> {
public:
    static constexpr long long skill = 252;
    static constexpr int kPropLines = 8, kSoulIcons = 8, kRowHeight = 22;

    // The parts of the column that show, by height, and the top of the attribute block.
    struct ColumnParts {
        float propTop = 0.f;
        int propCount = 0;
        std::optional<int> skill, skillDes, skillDes2;
        // The hole label's height while the awakening section shows.
        std::optional<int> hole;
        int soulSprite = 0;
        std::optional<int> souls;
    };
    // Where each shown part goes (its y).
    struct ColumnPlaces {
        std::optional<float> skill, skillDes, skillDes2, awakeLabel, awakeProps, hole;
        float soulSprite = 0.f;
        std::optional<float> souls;
    };
    // Two attributes to a row of 22; the skill 18 below them, its description `marginH`
    // below that and the second skill 8 further; the awakening caption 8 down, its lines
    // 30 and the hole label 53 below; then the soul caption and the souls, centred on
    // their halves.
    static ColumnPlaces Stack(const ColumnParts& parts, float marginH);

    float marginH = 5.f;

    LeftOptHorseAttrPanel() = default;
    // A copy saves its own parts' places when it is first shown.
    LeftOptHorseAttrPanel(const LeftOptHorseAttrPanel& other)
        : CloneableComponent(other), marginH(other.marginH) {}

    std::string_view TypeName() const override { return "LeftOptHorseAttrPanel"; }

    // Records the parts' laid-out places; the horse pack window calls it once it wakes.
    void SavePosition();
    using UI::MView::Show;
    void Show(const HorseItem& horse);

private:
    void ResetDragContainer();
    void DisablePropLabel();
    void DisableSoulIcon();
    void DisableAwakeHorse();
    void ShowPropLabels(const HorseItem& horse);
    void ShowAwakeHorse(const HorseItem& horse);
    void ShowSoulIcon(const HorseItem& horse);
    void AdjustPosition();
    Engine::GameObject* Part(const std::string& path) const;
    Engine::UILabel* Label(const std::string& path) const;

    Engine::Ref<Engine::GameObject> dragContainer, propSprite, propContainer, soulSprite, soulContainer,
        awakeLabel, awakePropContainer;
    Engine::Ref<Engine::UILabel> labelSkill, labelSkillDes, labelSkillDes2, holelLabel;
    std::vector<Engine::Ref<HorseSoulShow>> soulIcons;
    Engine::Ref<Engine::UIPanel> dragPanel;

    bool saved_ = false, isAwake = false;
    int propCount = 0;
    std::string holeStr;
    Engine::Vector3 _propSprite, _propContainer, _soulSprite, _labelSkill, _labelSkillDes, _soulContainer,
        _dragContainer;
    Engine::Vector2 _scrollPanelOffeset{};
};

} // namespace Vek::Module::Horse
