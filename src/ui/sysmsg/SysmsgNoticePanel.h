#pragma once
// The announcement panel: fetches the notice JSON over HTTP from a list of candidate
// addresses in turn and shows its text; also the update notice that sends the player
// to the download page, and the fixed-text mode with a check box that must be ticked.
// It sits on a scene object of its own (the platform manager opens it), not in the
// window manager; the template's view binds the widgets below and its touches.

#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Vek::Engine {
class GameObject;
class IHttpClient;
class IHttpRequest;
class UILabel;
class UISprite;
} // namespace Vek::Engine

namespace Vek::Core {
// The fetched record: the panel shows `content`, or `err` when `content` is empty.
struct SysmsgNoticeVO {
    std::string err;
    std::string content;
};
} // namespace Vek::Core

namespace Vek::Module::SysmsgNotice {

class SysmsgNoticePanel : public Engine::CloneableComponent<SysmsgNoticePanel> {
public:
    static constexpr int kMaxRequests = 6;
    static constexpr int kFixedText = 438;
    static constexpr const char* kFallbackKey = "temp29";
    static constexpr float kNormalButtonX = 20, kCheckButtonX = 169, kButtonY = -187;

    // The template's parts; any may be missing, which shows less.
    Engine::UILabel* nomalTitle = nullptr;
    Engine::UILabel* appleTitle = nullptr;
    Engine::UISprite* checkBG = nullptr;
    Engine::UISprite* checkSp = nullptr;
    Engine::UISprite* btnSp = nullptr;
    Engine::GameObject* fullObject = nullptr;
    Engine::GameObject* normalObject = nullptr;
    Engine::UILabel* contentLable = nullptr;
    Engine::UILabel* fullcontentLable = nullptr;

    // The HTTP client its requests go through (the program sets it). The download
    // address and the fixed-text mode come from the platform manager; links open in the
    // device's browser.
    Engine::IHttpClient* http = nullptr;

    explicit SysmsgNoticePanel(unsigned seed = std::random_device{}());
    SysmsgNoticePanel(const SysmsgNoticePanel& other);
    ~SysmsgNoticePanel() override;
    std::string_view TypeName() const override { return "SysmsgNoticePanel"; }
    void RemapReferences(const Engine::CloneMap& map) override;

    void UpdateView(std::vector<std::string> urlList, bool fullVersion, bool iserotSAMode,
                    std::function<void()> onClose);
    void checkView();
    void onSelectClick();
    void Hide();
    void onAlphaHide();
    // A touch on the notice text at `worldPoint`: the link under it opens when it is a
    // web address.
    void OnClickUrl(const Engine::Vector3& worldPoint);

    std::optional<Core::SysmsgNoticeVO> vo;
    bool isFullVersion = false;
    bool isCheck = true;
    bool iserotSACheck = false;
    int requestNum = 0;
    std::vector<std::string> urls;

protected:
    // Greys the confirm button out, or gives it its normal colours back (the
    // template's colour effect).
    virtual void ShowButtonGray(bool gray);

private:
    void nomalView();
    void setVisible(bool fixedTextMode);
    void updateBtnStatus();
    void SetButton(bool touchable, float x);
    Engine::Routine coRequestServerList(std::string url);
    void failBack();
    void ShowText(const std::string& text);

    std::function<void()> act;
    std::mt19937 rand;
    std::unique_ptr<Engine::IHttpRequest> www;
    Engine::RoutineHandle request_;
};

// Web addresses only: an empty or non-web link never reaches the browser.
bool IsWebAddress(const std::string& url);

} // namespace Vek::Module::SysmsgNotice
