/*
 * Drives the start-up panel: a line of text, a progress bar and a background scaled to cover the
 * view. Every entry that shows something binds the widgets first, and bound_ makes repeated calls
 * harmless. The background is tried again with each new line of text until a picture has been set.
 * While assets update, Update polls the host each frame for the text and the bar, and two flags
 * keep the start and end reports to one each until OnShow clears them.
 */
#include "loginview/RevisionUpdatePanel.h"

#include "core/Debugger.h"
#include "data/MainLoading.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "loginview/LoginTexts.h"
#include "loginview/LoginViewHost.h"
#include "loginview/ViewParts.h"
#include "ui/text/DateTimeUtils.h"

#include <cmath>
#include <cstdio>

namespace Vek::Core {

using namespace ViewParts;

namespace {

std::string LocalDateTimeText(std::int64_t unixNow) {
    Utils::DateTime t = Utils::DateTimeUtils::ConvertIntDatetime(double(unixNow));
    char text[32];
    // The remainders bound each field's digits, so a normal date takes 19 characters plus the
    // terminator and fits the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year % 10000, t.month % 100,
                  t.day % 100, t.hour % 100, t.minute % 100, t.second % 100);
    return text;
}

} // namespace

void ShowLoginBackground(Engine::UITexture* background, bool nostalgic, bool reportMissing) {
    if (!background) return;
    const std::string name =
        nostalgic ? RevisionUpdatePanel::kNostalgicBackground : RevisionUpdatePanel::kClassicBackground;
    if (auto texture = ILoginViewHost::Current().Texture(name))
        background->mainTexture = std::move(texture);
    else if (reportMissing)
        Debugger::LogError("Texture is NULL : " + name);
    Engine::GameObject* object = background->GetGameObject();
    // The first child follows the edition even when the texture could not be had.
    if (object && object->ChildCount() > 0) object->Child(0)->SetActive(!nostalgic);
}

void RevisionUpdatePanel::Bind() {
    if (bound_) return;
    bound_ = true;
    Engine::GameObject* self = GetGameObject();
    label_ = Find<Engine::UILabel>(self, kLabel);
    bar_ = Child(self, kBar);
    fill_ = Find<Engine::UIWidget>(self, kBarFill);
    background_ = Find<Engine::UITexture>(self, kBackground);
    // The authored width is taken before SetBar first changes it. Read later, it would be the
    // shortened width, and a full bar would no longer fill its frame.
    fullWidth_ = fill_ ? fill_->width() : 0;
    if (background_) backgroundSize_ = {float(background_->width()), float(background_->height())};
}

void RevisionUpdatePanel::Awake() { OnShow(); }

void RevisionUpdatePanel::OnShow() {
    // Bind has to come before SetBar, which needs the fill widget and its full width.
    Bind();
    SetBar(0.f);
    reportedStart_ = reportedEnd_ = false;
    ShowBackground();
}

void RevisionUpdatePanel::ShowBackground() {
    if (!background_ || background_->mainTexture) return;
    // The window shows from the flow's first state on, before the asset list names the
    // pictures: until then it keeps its plain colour and takes the picture at a later
    // line. The login panel reports a picture that is missing.
    LoginData* login = ILoginViewHost::Current().Login();
    // With no login data yet, the classic picture is chosen.
    ShowLoginBackground(background_, login && login->isNostalgic, false);
    LayoutBackground();
}

void RevisionUpdatePanel::SetLabelWithoutProgressBar(const std::string& text) {
    Bind();
    ShowBackground();
    SetText(label_, text);
    SetActive(bar_, false);
}

void RevisionUpdatePanel::SetLabelWithProgressBar(const std::string& text) {
    Bind();
    ShowBackground();
    SetText(label_, text);
    SetActive(bar_, true);
}

void RevisionUpdatePanel::SetBar(float fraction) { ViewParts::SetBar(fill_, fullWidth_, fraction); }

std::string RevisionUpdatePanel::DownloadText(long long updatedBytes, long long totalBytes) {
    // Whole-number division drops the partial kilobyte: 1536 of 10240 bytes reads "1/10KB".
    return LoginText(kDownloadingText) + std::to_string(updatedBytes / 1024) + "/" +
           std::to_string(totalBytes / 1024) + "KB";
}

void RevisionUpdatePanel::LayoutBackground() {
    if (!background_) return;
    Engine::GameObject* self = GetGameObject();
    Engine::Vector2 view{};
    const auto* panel = self->GetComponent<Engine::UIPanel>();
    const auto* root = self->GetComponentInParent<Engine::UIRoot>();
    if (panel && panel->hasClipping()) {
        auto sides = panel->GetSides(root ? root->GetGameObject() : nullptr);
        // Sides 0 and 2 give the horizontal extent, 1 and 3 the vertical. Adding magnitudes equals
        // the distance as long as the origin lies between the two sides: x of -480 and 480 gives
        // 960.
        view = {std::fabs(sides[0].x) + std::fabs(sides[2].x), std::fabs(sides[1].y) + std::fabs(sides[3].y)};
    } else if (root) {
        view = root->ViewSize();
    } else {
        view = Engine::UIRoot::ScreenSize();
    }
    // The picture's own size; before the picture arrives, the plain colour's authored size.
    const Engine::Texture2D* texture = background_->mainTexture.get();
    const Engine::Vector2 size =
        texture ? Engine::Vector2{float(texture->width()), float(texture->height())} : backgroundSize_;
    // A size of zero has no shape to keep and could not be scaled up to cover anything.
    if (size.x <= 0 || size.y <= 0) return;
    const float scale = Module::Loading::CoverScale(view.x, view.y, size.x, size.y);
    // One scale for both axes keeps the proportions: 1000 by 600 at 1.25 becomes 1250 by 750.
    background_->SetDimensions(int(std::lround(size.x * scale)), int(std::lround(size.y * scale)));
}

void RevisionUpdatePanel::Update() {
    ILoginViewHost& host = ILoginViewHost::Current();
    if (!host.AssetsUpdating()) return;
    const int total = host.TotalBundles();
    // A negative total means there is no count to show, so the bar is emptied and neither the text
    // nor the reports are touched.
    if (total < 0) {
        SetBar(0.f);
        return;
    }
    const int updated = host.UpdatedBundles();
    SetText(label_, DownloadText(host.UpdatedBytes(), host.TotalBytes()));
    // The bar counts bundles while the text counts bytes, so the two can differ. 3 of 12 bundles
    // give 0.25, and a total of zero gives an empty bar instead of a division by zero.
    SetBar(total == 0 ? 0.f : float(updated) / float(total));
    if (host.IsDevMode()) return;
    // The start once; the end once, when every bundle is in.
    if (!reportedStart_) {
        reportedStart_ = true;
        host.CustomEvent(kAnalyticsEvent,
                         {{"count", std::to_string(total)}, {"start", LocalDateTimeText(host.UnixNow())}});
    } else if (updated == total && !reportedEnd_) {
        reportedEnd_ = true;
        host.CustomEvent(kAnalyticsEvent,
                         {{"count", std::to_string(total)}, {"end", LocalDateTimeText(host.UnixNow())}});
    }
}

} // namespace Vek::Core
