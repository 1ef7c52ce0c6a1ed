/*
 * Keeps six on/off switches in step with the stored preferences. Awake wires each toggle's click
 * to its index in the table, and each show runs Updateview, which reads the preferences into
 * values_ and sets the check marks. A click then goes through OnToggleChange, which flips the
 * cached value, stores it and redraws that one mark. The table order ties everything together:
 * index i means the same switch in Toggles(), in values_ and in the click handlers.
 */
#include "social/chat/ChatSetVoicePanelView.h"

#include "data/Preferences.h"
#include "engine/log/EngineLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "social/ChatModel.h"
#include "social/chat/ChatPanelView.h"

#include <string>

namespace Vek::Module::Chat {

const std::array<ChatSetVoicePanelView::Toggle, ChatSetVoicePanelView::kToggleCount>&
ChatSetVoicePanelView::Toggles() {
    static constexpr std::array<Toggle, kToggleCount> kToggles{{
        {"uitoggle_world", ChatModel::SETTING_WORLD, "world ", "OnToggleWorldChange"},
        {"uitoggle_country", ChatModel::SETTING_COUNTRY, "country ", "OnToggleCountryChange"},
        {"uitoggle_guild", ChatModel::SETTING_GUILD, "guild ", "OnToggleGuildChange"},
        {"uitoggle_personnal", ChatModel::SETTING_PERSONNAL, "personal ", "OnTogglePersonnalChange"},
        {"uitoggle_wifiautoplay", ChatModel::SETTING_WIFIAUTOPLAY, "autoplay ", "OnToggleWifiPlayChange"},
        {"uitoggle_wifiautorecognition", ChatModel::SETTING_WIFIAUTORECOGNITION, "autorecognition ",
         "OnToggleWifiRecognitionChange"},
    }};
    return kToggles;
}

ChatSetVoicePanelView::ChatSetVoicePanelView() = default;
// The copy takes over the base's state only: services starts null and values_ all zero, until
// Awake and Updateview fill them for the new window.
ChatSetVoicePanelView::ChatSetVoicePanelView(const ChatSetVoicePanelView& other)
    : CloneableComponent(other) {}
ChatSetVoicePanelView::~ChatSetVoicePanelView() = default;

void ChatSetVoicePanelView::Awake() {
    // A services pointer set before Awake wins over the current one.
    if (!services) services = ChatViewServices::current;
    for (int i = 0; i < kToggleCount; ++i)
        if (Engine::GameObject* toggle = GetGameObject()->FindChild(Toggles()[i].path))
            Engine::UIEventListener::Get(toggle)->onClick = {
                // The index is captured by value, since i is gone by the time a click arrives.
                [this, i](Engine::GameObject*) { OnToggleChange(i); }, this, Toggles()[i].handler};
    if (Engine::GameObject* close = GetGameObject()->FindChild("closeButton"))
        Engine::UIEventListener::Get(close)->onClick = {[this](Engine::GameObject*) { Hide(); }, this,
                                                        "Hide"};
    OnDeferShow.Add([this] { Updateview(); });
    Window::Awake();
}

bool ChatSetVoicePanelView::Checked(int index) const { return values_[static_cast<std::size_t>(index)] == 0; }

void ChatSetVoicePanelView::Updateview() {
    Core::IPreferences* prefs = services ? services->prefs.get() : nullptr;
    for (int i = 0; i < kToggleCount; ++i) {
        // A key never stored reads 0, and so does every key without a preference store, so a
        // switch starts out on.
        values_[static_cast<std::size_t>(i)] = prefs ? prefs->GetInt(Toggles()[i].key, 0) : 0;
        if (Engine::GameObject* check =
                GetGameObject()->FindChild(std::string(Toggles()[i].path) + "/" + kCheckPath))
            check->SetActive(Checked(i));
    }
}

void ChatSetVoicePanelView::OnToggleChange(int index) {
    if (index < 0 || index >= kToggleCount) return;
    const Toggle& toggle = Toggles()[static_cast<std::size_t>(index)];
    std::int32_t& value = values_[static_cast<std::size_t>(index)];
    // Checked still sees the old value here: 0 (on) becomes 1 (off), and any other value becomes
    // 0.
    value = Checked(index) ? 1 : 0;
    if (Core::IPreferences* prefs = services ? services->prefs.get() : nullptr) {
        prefs->SetInt(toggle.key, value);
        prefs->Save();
    }
    // Without preferences the flip still shows, but the next Updateview sets it back to on.
    if (Engine::GameObject* check = GetGameObject()->FindChild(std::string(toggle.path) + "/" + kCheckPath))
        check->SetActive(Checked(index));
    Engine::EngineLog::Write(Engine::LogType::Info, std::string(toggle.logText) + std::to_string(value));
}

} // namespace Vek::Module::Chat
