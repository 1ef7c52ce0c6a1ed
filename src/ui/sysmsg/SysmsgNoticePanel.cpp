#include "ui/sysmsg/SysmsgNoticePanel.h"

#include "core/Debugger.h"
#include "engine/log/EngineLog.h"
#include "ui/text/Localized.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::SysmsgNotice {

namespace {

using Utils::Localized;

// Reads the record from the body: nothing for a JSON null, an error for text that
// is no JSON object.
std::optional<Core::SysmsgNoticeVO> ParseNotice(const std::string& body, bool& unreadable) {
    unreadable = false;
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !(json.is_object() || json.is_null())) {
        unreadable = true;
        return std::nullopt;
    }
    if (json.is_null()) return std::nullopt;
    Core::SysmsgNoticeVO vo;
    if (auto it = json.find("err"); it != json.end() && it->is_string()) vo.err = it->get<std::string>();
    if (auto it = json.find("content"); it != json.end() && it->is_string())
        vo.content = it->get<std::string>();
    return vo;
}

bool StartsWithIgnoreCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

} // namespace

bool IsWebAddress(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithIgnoreCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

SysmsgNoticePanel::SysmsgNoticePanel(unsigned seed) : rand(seed) {}

void SysmsgNoticePanel::UpdateView(std::vector<std::string> urlList, bool fullVersion, bool iserotSAMode,
                                   std::function<void()> onClose) {
    ++generation_;
    requestNum = 0;
    urls = std::move(urlList);
    iserotSACheck = iserotSAMode;
    isFullVersion = fullVersion;
    act = std::move(onClose);
    active = true;
    nomalView();
    setVisible(false);
    if (iserotSACheck)
        contentLable = Localized::Instance().Replace(kFixedText);
    else if (!urls.empty())
        coRequestServerList(urls[0]);
    else
        ShowText(Localized::Instance().Replace(std::string_view(kFallbackKey)));
    fullObjectShown = isFullVersion;
    normalObjectShown = !isFullVersion;
}

void SysmsgNoticePanel::nomalView() {
    isCheck = true;
    buttonGray = false;
    buttonTouchable = true;
    buttonX = 20;
    buttonY = -187;
}

void SysmsgNoticePanel::setVisible(bool fixedTextMode) {
    nomalTitleShown = !fixedTextMode;
    appleTitleShown = fixedTextMode;
    checkBGShown = fixedTextMode;
}

void SysmsgNoticePanel::checkView() {
    setVisible(iserotSAveRC && iserotSAveRC());
    if (!iserotSACheck) {
        nomalView();
        return;
    }
    updateBtnStatus();
    buttonX = 169;
    buttonY = -187;
    contentLable = fullcontentLable = Localized::Instance().Replace(kFixedText);
}

void SysmsgNoticePanel::updateBtnStatus() {
    buttonGray = !isCheck;
    buttonTouchable = isCheck;
    checkSpShown = isCheck;
}

void SysmsgNoticePanel::onSelectClick() {
    isCheck = !isCheck;
    updateBtnStatus();
}

void SysmsgNoticePanel::Hide() {
    if (!isCheck) return;
    if (isFullVersion) {
        std::string address = downloadAddress ? downloadAddress() : std::string();
        if (address.empty())
            Core::Debugger::LogError("PlatformManager.instance.DownloadAddress is NULL");
        else if (!IsWebAddress(address))
            Core::Debugger::LogError("download address is no web address: " + address);
        else if (openUrl)
            openUrl(address);
    } else {
        active = false;
    }
    isFullVersion = false;
    if (auto callback = std::move(act)) {
        act = nullptr;
        callback();
    }
}

void SysmsgNoticePanel::onAlphaHide() {
    if (!isFullVersion && iserotSACheck) return;
    Hide();
}

void SysmsgNoticePanel::OnClickUrl(const std::string& touchPoint) {
    std::string link = linkAtTouch ? linkAtTouch(touchPoint) : std::string();
    if (link.empty()) return;
    if (!IsWebAddress(link)) {
        Core::Debugger::LogWarning("notice link is no web address: " + link);
        return;
    }
    if (openUrl) openUrl(link);
}

void SysmsgNoticePanel::coRequestServerList(const std::string& url) {
    std::string address =
        url + (url.find('?') != std::string::npos ? "&dummy=" : "?dummy=") +
        std::to_string(std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(rand));
    Engine::EngineLog::Write(Engine::LogType::Info, "coRequestServerList notice num = " +
                                                        std::to_string(requestNum) + " surl =" + address);
    if (!http) {
        failBack();
        return;
    }
    int generation = generation_;
    http->Get(address, [this, generation](const INoticeHttp::Response& response) {
        if (generation != generation_) return;
        if (!response.ok) {
            Engine::EngineLog::Write(Engine::LogType::Warning, response.error);
            failBack();
            return;
        }
        bool unreadable = false;
        auto record = ParseNotice(response.body, unreadable);
        if (unreadable) {
            Engine::EngineLog::Write(Engine::LogType::Warning, "notice is no JSON: " + response.body);
            failBack();
            return;
        }
        if (!record) return;
        vo = record;
        ShowText(record->content.empty() ? record->err : record->content);
    });
}

void SysmsgNoticePanel::ShowText(const std::string& text) { contentLable = fullcontentLable = text; }

void SysmsgNoticePanel::failBack() {
    ++requestNum;
    if (requestNum < kMaxRequests && !urls.empty()) {
        coRequestServerList(urls[requestNum % urls.size()]);
        return;
    }
    contentLable = Localized::Instance().Replace(std::string_view(kFallbackKey));
}

} // namespace Vek::Module::SysmsgNotice
