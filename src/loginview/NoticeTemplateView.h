#pragma once
// The announcement panel as its template carries it: the parts by child path, the
// touches (check box, confirm button, notice text, the shade that fades the panel
// out), the colour effect that greys the confirm button and the fade whose end
// closes the panel.
//   Body (the faded part; its tween group ends in onAlphaHide), Body/Shade,
//   Body/NomalTitle, Body/AppleTitle, Body/CheckBG, Body/CheckBG/Tick,
//   Body/Confirm (with the colour effect), Body/Normal, Body/Normal/Content,
//   Body/Full, Body/Full/Content

#include "ui/sysmsg/SysmsgNoticePanel.h"

#include <string_view>

namespace Vek::Engine {
class UIPlayTween;
class UIWidget;
} // namespace Vek::Engine
namespace Vek::Module::Widgets {
class ColorEffect;
}

namespace Vek::Core {

class NoticeTemplateView
    : public Engine::CloneableComponent<NoticeTemplateView, Module::SysmsgNotice::SysmsgNoticePanel> {
public:
    static constexpr std::string_view kBody = "Body", kShade = "Body/Shade", kNomalTitle = "Body/NomalTitle",
                                      kAppleTitle = "Body/AppleTitle", kCheckBG = "Body/CheckBG",
                                      kCheckSp = "Body/CheckBG/Tick", kButton = "Body/Confirm",
                                      kNormal = "Body/Normal", kContent = "Body/Normal/Content",
                                      kFull = "Body/Full", kFullContent = "Body/Full/Content";

    Module::Widgets::ColorEffect* colorEffect = nullptr;

    std::string_view TypeName() const override { return "SysmsgNoticePanel"; }
    void RemapReferences(const Engine::CloneMap& map) override;
    void Bind();
    // The shade: the panel fades out, and the fade's end decides whether it closes.
    void FadeOut();

protected:
    void Awake() override;
    void OnEnable() override;
    void ShowButtonGray(bool gray) override;

private:
    // The layout for the mode, once the opening has set the panel up.
    Engine::Routine CheckViewAfterOpening();
    Engine::UIWidget* body_ = nullptr;
    Engine::UIPlayTween* fade_ = nullptr;
    bool bound_ = false;
};

} // namespace Vek::Core
