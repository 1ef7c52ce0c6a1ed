#pragma once
// One mail in the mailbox list: its title and remaining days in the starred or common
// colours, the star, the unread marker and the selection frame. A click hands the
// mail's id to the list. A shown cell whose place the list's clip hides keeps its
// object inactive until it comes into view, so a long mailbox opens, closes and draws at
// the cost of the cells a player sees.

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace Vek::Engine {
class GameObject;
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Core {

class MailData;

class MailCell : public Engine::CloneableComponent<MailCell> {
public:
    static constexpr const char* kNamePath = "nameLabel";
    static constexpr const char* kTimePath = "time";
    static constexpr const char* kImagePath = "image";
    static constexpr const char* kRedPath = "redSprite";
    static constexpr const char* kSelectPath = "selectSprite";
    static constexpr const char* kStarPath = "starSprite";
    static constexpr const char* kImagePrefix = "mail_type";
    // The entry slide: from this far to the right back to the cell's place.
    static constexpr float kSlideDistance = 150.f;
    static constexpr float kSlideSeconds = 0.2f;

    MailCell();
    MailCell(const MailCell& other);
    ~MailCell() override;
    std::string_view TypeName() const override { return "MailCell"; }

    // Colour ids of the labels (the colour-id palette), set in the template.
    int commonNameColorId = 1;
    int commonTimeColorId = 1;
    int starNameColorId = 7;
    int starTimeColorId = 7;
    std::function<void(std::int32_t)> Click;
    // The current server time for the remaining days, set by the list; unset reads 0.
    std::function<std::uint32_t()> now;
    // Whether the list's clip shows this cell's place now, set by the list; unset, it does.
    std::function<bool()> inView;

    void Data(std::shared_ptr<MailData> record);
    const std::shared_ptr<MailData>& Data() const { return data; }
    void Selected(bool value);
    bool Selected() const { return isSelected; }
    void OnClick();
    void PlayAnimation();
    std::int32_t GetId() const;
    // Shows or hides the cell as the list means it; its object is active while it is shown
    // and not clipped.
    void Show(bool shown);
    bool Shown() const { return shown_; }
    // The list's clip hides the cell's place (or shows it again).
    void Clipped(bool clipped);
    bool Clipped() const { return clipped_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    // The template's parts, found once: a long list enables its cells on every open.
    struct Parts {
        Engine::Ref<Engine::UILabel> nameLabel;
        Engine::Ref<Engine::UILabel> time;
        Engine::Ref<Engine::UISprite> image;
        Engine::Ref<Engine::GameObject> redSprite;
        Engine::Ref<Engine::GameObject> selectSprite;
        Engine::Ref<Engine::GameObject> starSprite;
    };
    const Parts& Found();
    void Refresh();
    void Apply();
    static void ShowPart(const Engine::Ref<Engine::GameObject>& part, bool shown);

    bool _isOnEnable = false;
    std::shared_ptr<MailData> data;
    bool isSelected = true;
    bool shown_ = false;
    bool clipped_ = false;
    bool partsFound_ = false;
    Parts parts_;
};

} // namespace Vek::Core
