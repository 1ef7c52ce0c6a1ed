#pragma once
// The start-up panel on the scene root: one line of text, with or without a progress
// bar, over the login background. While the asset update runs it shows the kilobytes
// downloaded and the share of bundles done, and reports the update's start and end
// to the analytics.

#include "engine/scene/Component.h"
#include "engine/scene/Vector.h"

#include <string>
#include <string_view>

namespace Vek::Engine {
class UILabel;
class UITexture;
class UIWidget;
} // namespace Vek::Engine

namespace Vek::Core {

class RevisionUpdatePanel : public Engine::CloneableComponent<RevisionUpdatePanel> {
public:
    static constexpr std::string_view kLabel = "Label", kBar = "Bar", kBarFill = "Bar/Fill",
                                      kBackground = "BG";
    static constexpr int kDownloadingText = 305;
    static constexpr const char* kClassicBackground = "Res/common/texture/Login/T_Login_BG";
    static constexpr const char* kNostalgicBackground =
        "Nostalgic/Res/common/texture/Login/Nostalgic_T_Login_BG";
    static constexpr const char* kAnalyticsEvent = "RevisionUpdate";

    // The panel shown afresh: its bar empty, the update's analytics to report again and
    // the background of the edition the client runs now. Runs when the panel wakes and
    // when the version check shows it.
    void OnShow();
    void SetLabelWithoutProgressBar(const std::string& text);
    void SetLabelWithProgressBar(const std::string& text);
    void SetBar(float fraction);
    // "<text 305><updated KB>/<total KB>KB".
    static std::string DownloadText(long long updatedBytes, long long totalBytes);
    // Fits the background over the panel's view (or the screen), keeping its shape.
    void LayoutBackground();

    std::string_view TypeName() const override { return "RevisionUpdatePanel"; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Bind();
    // The edition's background picture, once it can be had.
    void ShowBackground();
    Engine::UILabel* label_ = nullptr;
    Engine::GameObject* bar_ = nullptr;
    Engine::UIWidget* fill_ = nullptr;
    Engine::UITexture* background_ = nullptr;
    // The background's authored size, which the plain colour covers the view from.
    Engine::Vector2 backgroundSize_{};
    int fullWidth_ = 0;
    bool bound_ = false;
    bool reportedStart_ = false;
    bool reportedEnd_ = false;
};

// Shows a background texture of the edition the client runs, with its first child
// (the classic logo) only in the classic edition; a texture that cannot be had is an
// error when `reportMissing`.
void ShowLoginBackground(Engine::UITexture* background, bool nostalgic, bool reportMissing = true);

} // namespace Vek::Core
