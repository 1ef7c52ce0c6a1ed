#pragma once
// The announcement panel: fetches the notice JSON over HTTP from a list of candidate
// addresses in turn and shows its text; also the update notice that sends the player
// to the download page, and the fixed-text mode with a check box that must be ticked.

#include "core/Hook.h"
#include "engine/scene/Application.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Vek::Core {
// The fetched record: the panel shows `content`, or `err` when `content` is empty.
struct SysmsgNoticeVO {
    std::string err;
    std::string content;
};
} // namespace Vek::Core

namespace Vek::Module::SysmsgNotice {

// A plain GET; the answer comes on the main thread, at once or on a later frame.
class INoticeHttp {
public:
    struct Response {
        bool ok = false;
        std::string body;
        std::string error;
    };
    virtual ~INoticeHttp() = default;
    virtual void Get(const std::string& url, std::function<void(const Response&)> done) = 0;
};

class SysmsgNoticePanel {
public:
    static constexpr int kMaxRequests = 6;
    static constexpr int kFixedText = 438;
    static constexpr const char* kFallbackKey = "temp29";

    // What the panel reaches outside itself.
    INoticeHttp* http = nullptr;
    Core::Hook<void(const std::string& url)> openUrl{"SysmsgNoticePanel.openUrl",
                                                     Engine::Application::OpenURL}; // the browser
    Core::Hook<std::string()> downloadAddress{
        "SysmsgNoticePanel.downloadAddress"};                          // the platform's package address
    Core::Hook<bool()> iserotSAveRC{"SysmsgNoticePanel.iserotSAveRC"}; // the server list's fixed-text mode
    Core::Hook<std::string(const std::string& touchedLink)> linkAtTouch{
        "SysmsgNoticePanel.linkAtTouch"}; // the label's link lookup

    explicit SysmsgNoticePanel(unsigned seed = std::random_device{}());

    void UpdateView(std::vector<std::string> urlList, bool fullVersion, bool iserotSAMode,
                    std::function<void()> onClose);
    void checkView();
    void onSelectClick();
    void Hide();
    void onAlphaHide();
    // A touch on the notice text: the link under it opens when it is a web address.
    void OnClickUrl(const std::string& touchPoint);

    // What the panel shows.
    bool active = false;
    std::string contentLable;
    std::string fullcontentLable;
    bool nomalTitleShown = true;
    bool appleTitleShown = false;
    bool checkBGShown = false;
    bool checkSpShown = false;
    bool buttonGray = false;
    bool buttonTouchable = true;
    float buttonX = 20, buttonY = -187;
    bool fullObjectShown = false;
    bool normalObjectShown = true;

    std::optional<Core::SysmsgNoticeVO> vo;
    bool isFullVersion = false;
    bool isCheck = true;
    bool iserotSACheck = false;
    int requestNum = 0;
    std::vector<std::string> urls;

private:
    void nomalView();
    void setVisible(bool fixedTextMode);
    void updateBtnStatus();
    void coRequestServerList(const std::string& url);
    void failBack();
    void ShowText(const std::string& text);

    std::function<void()> act;
    std::mt19937 rand;
    int generation_ = 0; // answers of an earlier opening are dropped
};

// Web addresses only: an empty or non-web link never reaches the browser.
bool IsWebAddress(const std::string& url);

} // namespace Vek::Module::SysmsgNotice
