/*
 * Runs the notice panel from opening to close. UpdateView clears what the previous opening left,
 * then shows the fixed text, starts a request coroutine or, with no address, shows the fallback
 * text. A failed request goes to failBack, which starts the next attempt until the limit is
 * reached. isCheck gates Hide, which ends the opening by handing control to the close callback.
 * www and request_ belong to the current attempt and are shared between UpdateView, failBack and
 * the coroutine.
 */
#include "ui/sysmsg/SysmsgNoticePanel.h"

#include "core/Debugger.h"
#include "engine/http/HttpClient.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "platform/PlatformManager.h"
#include "ui/text/Localized.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <limits>

namespace Vek::Module::SysmsgNotice {

namespace {

using Utils::Localized;

// Reads the record from the body: nothing for a JSON null, an error for text that
// is no JSON object.
std::optional<Core::SysmsgNoticeVO> ParseNotice(const std::string& body, bool& unreadable) {
    unreadable = false;
    // The false argument turns exceptions off, so bad text comes back as a discarded value that
    // the next test catches.
    nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
    if (json.is_discarded() || !(json.is_object() || json.is_null())) {
        unreadable = true;
        return std::nullopt;
    }
    if (json.is_null()) return std::nullopt;
    Core::SysmsgNoticeVO vo;
    // A field that is missing or not a string stays empty, where a plain get would throw on the
    // wrong type.
    if (auto it = json.find("err"); it != json.end() && it->is_string()) vo.err = it->get<std::string>();
    if (auto it = json.find("content"); it != json.end() && it->is_string())
        vo.content = it->get<std::string>();
    return vo;
}

// Only the text is folded, so the prefix must be lower case already. The cast matters because
// std::tolower is undefined for negative char values.
bool StartsWithIgnoreCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

void SetShown(Engine::Component* part, bool shown) {
    if (Engine::GameObject* object = part ? part->GetGameObject() : nullptr) object->SetActive(shown);
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(Engine::UILabel* label, const std::string& text) {
    if (label) label->text(text);
}

} // namespace

bool IsWebAddress(const std::string& url) {
    // Something has to follow the scheme: the bare 7 characters of the first one are refused, an
    // eighth is enough. Upper-case schemes pass too.
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithIgnoreCase(url, scheme) && url.size() > scheme.size()) return true;
    return false;
}

SysmsgNoticePanel::SysmsgNoticePanel(unsigned seed) : rand(seed) {}

// A copy of the template keeps its parts (remapped below) and makes its own generator.
SysmsgNoticePanel::SysmsgNoticePanel(const SysmsgNoticePanel& other)
    : CloneableComponent(other),
      nomalTitle(other.nomalTitle),
      appleTitle(other.appleTitle),
      checkBG(other.checkBG),
      checkSp(other.checkSp),
      btnSp(other.btnSp),
      fullObject(other.fullObject),
      normalObject(other.normalObject),
      contentLable(other.contentLable),
      fullcontentLable(other.fullcontentLable),
      http(other.http),
      rand(std::random_device{}()) {}

SysmsgNoticePanel::~SysmsgNoticePanel() = default;

// Without this a copy would keep pointing at the template's widgets. http is no scene part and
// stays as copied.
void SysmsgNoticePanel::RemapReferences(const Engine::CloneMap& map) {
    nomalTitle = map.Map(nomalTitle);
    appleTitle = map.Map(appleTitle);
    checkBG = map.Map(checkBG);
    checkSp = map.Map(checkSp);
    btnSp = map.Map(btnSp);
    fullObject = map.Map(fullObject);
    normalObject = map.Map(normalObject);
    contentLable = map.Map(contentLable);
    fullcontentLable = map.Map(fullcontentLable);
}

void SysmsgNoticePanel::UpdateView(std::vector<std::string> urlList, bool fullVersion, bool iserotSAMode,
                                   std::function<void()> onClose) {
    requestNum = 0;
    urls = std::move(urlList);
    iserotSACheck = iserotSAMode;
    isFullVersion = fullVersion;
    act = std::move(onClose);
    // An earlier opening's request is over: its answer must not fill this one.
    StopRoutine(request_);
    // Must come after StopRoutine: the routine's wait holds the bare request pointer that the
    // reset below frees.
    if (www) www->Dispose();
    www.reset();
    vo.reset();
    SetShown(GetGameObject(), true);
    nomalView();
    setVisible(false);
    // The fixed text wins even when addresses were passed, and then no request is made.
    if (iserotSACheck)
        SetText(contentLable, Localized::Instance().Replace(kFixedText));
    else if (!urls.empty())
        request_ = StartRoutine(coRequestServerList(urls[0]));
    else
        SetText(contentLable, Localized::Instance().Replace(std::string_view(kFallbackKey)));
    SetShown(fullObject, isFullVersion);
    SetShown(normalObject, !isFullVersion);
}

// Setting isCheck here is what lets Hide work in the modes without a check box.
void SysmsgNoticePanel::nomalView() {
    isCheck = true;
    ShowButtonGray(false);
    SetButton(true, kNormalButtonX);
}

// Exactly one of the two titles is shown. The tick itself, checkSp, is left to updateBtnStatus.
void SysmsgNoticePanel::setVisible(bool fixedTextMode) {
    SetShown(nomalTitle, !fixedTextMode);
    SetShown(appleTitle, fixedTextMode);
    SetShown(checkBG, fixedTextMode);
}

// Titles and box background follow the platform's answer, while button and text follow
// iserotSACheck, so UpdateView has to have set that flag first. Outside the fixed-text mode the
// fetched text is left alone.
void SysmsgNoticePanel::checkView() {
    const Core::PlatformManager* platform = Core::PlatformManager::instance;
    setVisible(platform && platform->IserotSAveRC());
    if (!iserotSACheck) {
        nomalView();
        return;
    }
    updateBtnStatus();
    SetButton(isCheck, kCheckButtonX);
    const std::string text = Localized::Instance().Replace(kFixedText);
    SetText(contentLable, text);
    SetText(fullcontentLable, text);
}

// Keeps three things in step with isCheck: the grey look, the button's collider and the tick.
// Disabling the collider stops touches on the button, in addition to the test in Hide.
void SysmsgNoticePanel::updateBtnStatus() {
    ShowButtonGray(!isCheck);
    if (Engine::GameObject* button = btnSp ? btnSp->GetGameObject() : nullptr)
        if (auto* collider = button->GetComponent<Engine::UICollider>()) collider->SetEnabled(isCheck);
    SetShown(checkSp, isCheck);
}

void SysmsgNoticePanel::SetButton(bool touchable, float x) {
    Engine::GameObject* button = btnSp ? btnSp->GetGameObject() : nullptr;
    if (!button) return;
    if (auto* collider = button->GetComponent<Engine::UICollider>()) collider->SetEnabled(touchable);
    button->SetLocalPosition({x, kButtonY, 0});
}

void SysmsgNoticePanel::ShowButtonGray(bool) {}

void SysmsgNoticePanel::onSelectClick() {
    isCheck = !isCheck;
    updateBtnStatus();
}

void SysmsgNoticePanel::Hide() {
    // While the box is unticked the panel neither closes nor runs the callback.
    if (!isCheck) return;
    if (isFullVersion) {
        const Core::PlatformManager* platform = Core::PlatformManager::instance;
        const std::string address = platform ? platform->DownloadAddress().value_or("") : std::string();
        if (address.empty())
            Core::Debugger::LogError("PlatformManager.instance.DownloadAddress is NULL");
        else if (!IsWebAddress(address))
            Core::Debugger::LogError("download address is no web address: " + address);
        else
            Engine::Application::OpenURL(address);
    } else {
        SetShown(GetGameObject(), false);
    }
    // The update notice stays on screen after its branch; with the flag cleared, the next Hide
    // takes the other branch and deactivates the panel.
    isFullVersion = false;
    // Moved out and cleared before the call, so the callback runs once per opening, and one that
    // calls UpdateView again can store a new act without it being wiped here.
    if (auto callback = std::move(act)) {
        act = nullptr;
        callback();
    }
}

void SysmsgNoticePanel::onAlphaHide() {
    // In the fixed-text mode this path is ignored, unless the full version is showing, so the
    // player has to go through Hide itself.
    if (!isFullVersion && iserotSACheck) return;
    Hide();
}

void SysmsgNoticePanel::OnClickUrl(const Engine::Vector3& worldPoint) {
    std::string link = contentLable ? contentLable->GetUrlAtPosition(worldPoint) : std::string();
    if (link.empty()) return;
    if (!IsWebAddress(link)) {
        Core::Debugger::LogWarning("notice link is no web address: " + link);
        return;
    }
    Engine::Application::OpenURL(link);
}

// The url is taken by value because the coroutine goes on after its caller has returned, when a
// reference into urls could be stale.
Engine::Routine SysmsgNoticePanel::coRequestServerList(std::string url) {
    // The random number makes it unlikely that an HTTP cache answers with an old notice. An
    // address with a query is extended: "list?a=1" becomes "list?a=1&dummy=42".
    const std::string address =
        url + (url.find('?') != std::string::npos ? "&dummy=" : "?dummy=") +
        std::to_string(std::uniform_int_distribution<int>(0, std::numeric_limits<int>::max())(rand));
    Engine::EngineLog::Write(Engine::LogType::Info, "coRequestServerList notice num = " +
                                                        std::to_string(requestNum) + " surl =" + address);
    // On a retry www still holds the failed request, which is disposed before it is replaced.
    if (www) www->Dispose();
    // Without a client a failed request takes the place of a real one, so the code below needs no
    // null test.
    www = http ? http->Get(address) : Engine::MakeFailedRequest("no HTTP client for the notice");
    co_await Engine::WaitUntil([request = www.get()] { return request->IsDone(); });
    if (!www->Error().empty()) {
        Engine::EngineLog::Write(Engine::LogType::Warning, www->Error());
        // failBack may start a routine that replaces www, so nothing may use the request after it.
        failBack();
        co_return;
    }
    bool unreadable = false;
    auto record = ParseNotice(www->Text(), unreadable);
    if (unreadable) {
        Engine::EngineLog::Write(Engine::LogType::Warning, "notice is no JSON: " + www->Text());
        failBack();
        co_return;
    }
    // A JSON null counts as an answer: no retry follows and the labels keep their text.
    if (!record) co_return;
    vo = record;
    ShowText(record->content.empty() ? record->err : record->content);
}

void SysmsgNoticePanel::ShowText(const std::string& text) {
    SetText(contentLable, text);
    SetText(fullcontentLable, text);
}

// requestNum counts the failures of this opening. With two addresses, the first try uses index 0
// and failures 1 to 5 retry at 1, 0, 1, 0, 1; the sixth reaches kMaxRequests and shows the
// fallback text. The empty test also keeps the modulo from dividing by zero.
void SysmsgNoticePanel::failBack() {
    ++requestNum;
    if (requestNum < kMaxRequests && !urls.empty()) {
        request_ = StartRoutine(coRequestServerList(urls[requestNum % urls.size()]));
        return;
    }
    SetText(contentLable, Localized::Instance().Replace(std::string_view(kFallbackKey)));
}

} // namespace Vek::Module::SysmsgNotice
