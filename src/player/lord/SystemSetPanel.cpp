/*
 * Drives a settings tab whose music and sound switches act on the audio manager and whose push
 * rows come from LordPorts. Awake wires the buttons once and hides the row template; each show
 * then runs initData, which redraws the switches and replaces all rows. A tapped row updates its
 * own state, stores it through SystemSetPersist and then tells LordPorts. Panel and rows share one
 * LordServices pointer, and its absence is tolerated throughout.
 */
#include "player/lord/SystemSetPanel.h"

#include "core/Debugger.h"
#include "data/AudioClipManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UILabel.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"
#include "player/lord/LordServices.h"
#include "player/lord/SystemSetPersist.h"

namespace Vek::Module::LordInfo {
namespace {

void OnClick(Engine::GameObject* button, std::function<void()> action, Engine::Component* owner,
             const char* name) {
    // A button the layout lacks is skipped, so callers can pass the result of FindChild unchecked.
    if (button)
        Engine::UIEventListener::Get(button)->onClick = {
            [action = std::move(action)](Engine::GameObject*) { action(); }, owner, name};
}

void SetShown(Engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

Core::AudioClipManager* Audio(LordServices* services) {
    if (services && services->audio) return services->audio;
    // A static local is initialised once, so the warning is logged on the first miss and not at
    // every show or tap.
    static const bool told = [] {
        Core::Debugger::LogWarning(
            "SystemSetPanel: no audio manager; the music and sound switches change nothing");
        return true;
    }();
    (void)told;
    return nullptr;
}

} // namespace

SystemSetPanel::SystemSetPanel() = default;
SystemSetPanel::SystemSetPanel(const SystemSetPanel& other) : CloneableComponent(other) {}
SystemSetPanel::~SystemSetPanel() = default;

Engine::GameObject* SystemSetPanel::Child(const char* path) const { return GetGameObject()->FindChild(path); }

void SystemSetPanel::Awake() {
    // Services assigned before Awake are kept; the shared current set is only the fallback.
    if (!services) services = LordServices::current;
    itemTemplate_ = Child("ItemTemplate");
    itemParent_ = Child("Items");
    // The template stays in the scene as the source for clones, so it is hidden here and addItem
    // activates each copy.
    if (itemTemplate_) itemTemplate_->SetActive(false);
    OnClick(
        Child("MusicOn"), [this] { setMusic(); }, this, "setMusic");
    OnClick(
        Child("MusicOff"), [this] { setMusic(); }, this, "setMusic");
    OnClick(
        Child("SoundOn"), [this] { setVoice(); }, this, "setVoice");
    OnClick(
        Child("SoundOff"), [this] { setVoice(); }, this, "setVoice");
    OnClick(
        Child("LogOut"), [this] { OnLogOut(); }, this, "OnLogOut");
    OnClick(
        Child("Achievement"), [this] { OnAchievement(); }, this, "OnAchievement");
    OnShow.Add([this] { initData(); });
    MView::Awake();
}

void SystemSetPanel::initData() {
    Core::AudioClipManager* audio = Audio(services);
    // With no audio manager both switches are drawn as on, that is, not muted.
    setMusicBtn(audio && audio->musicMute());
    setVoiceBtn(audio && audio->soundMute());
    SetShown(Child("Achievement"), true);
    SetShown(Child("LogOut"), false);
    SetShown(Child("Extra2"), false);
    // The old rows go first; otherwise each show would add a second set on top of them.
    destroyItem();
    const std::vector<PushVO> entries = LordPorts::Current().pushList();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        addItem(entries[static_cast<std::size_t>(i)], i);
}

void SystemSetPanel::setMusicBtn(bool muted) {
    SetShown(Child("MusicOn"), !muted);
    SetShown(Child("MusicOff"), muted);
}

void SystemSetPanel::setVoiceBtn(bool muted) {
    SetShown(Child("SoundOn"), !muted);
    SetShown(Child("SoundOff"), muted);
}

void SystemSetPanel::setMusic() {
    Core::AudioClipManager* audio = Audio(services);
    if (!audio) return;
    audio->set_musicMute(!audio->musicMute());
    // The buttons are drawn from what the manager reports after the change, not from the value
    // asked for.
    setMusicBtn(audio->musicMute());
}

void SystemSetPanel::setVoice() {
    Core::AudioClipManager* audio = Audio(services);
    if (!audio) return;
    audio->set_soundMute(!audio->soundMute());
    setVoiceBtn(audio->soundMute());
}

void SystemSetPanel::OnLogOut() { LordPorts::Current().logout(); }

void SystemSetPanel::OnAchievement() {
    Core::PlatformManager* platform = services ? services->platform.get() : nullptr;
    // The cast gives null when the platform's service is of another kind, and the tap then does
    // nothing.
    if (auto* service = platform ? dynamic_cast<Core::PlatformService*>(platform->service.get()) : nullptr)
        service->OpenGooAchievementView();
}

void SystemSetPanel::destroyItem() {
    for (SystemSetItem* item : items_) Engine::Object::Destroy(item->GetGameObject());
    // The pointers are dropped together with their rows, so Items() does not list destroyed
    // objects.
    items_.clear();
}

void SystemSetPanel::addItem(const PushVO& entry, int index) {
    if (!itemTemplate_ || !itemParent_) return;
    Engine::GameObject* row = Engine::Object::Instantiate(*itemTemplate_, itemParent_);
    row->SetActive(true);
    // Even indices fill the left column and odd ones the right, two to a row: index 3 lands at x
    // 212, y -79, and index 4 at x 0, y -158.
    row->SetLocalPosition({index % 2 == 1 ? kColumnX : 0.f, kRowY * static_cast<float>(index / 2), 0.f});
    auto* item = row->GetComponent<SystemSetItem>();
    // The template may already carry the component; adding another would leave two on one row.
    if (!item) item = row->AddComponent<SystemSetItem>();
    item->services = services;
    item->setData(entry);
    items_.push_back(item);
}

void SystemSetItem::setData(const PushVO& push) {
    entry = push;
    if (Engine::GameObject* title = GetGameObject()->FindChild("Title"))
        if (auto* label = title->GetComponent<Engine::UILabel>()) label->text(push.title);
    OnClick(
        GetGameObject()->FindChild("On"), [this] { BtnClick(); }, this, "BtnClick");
    OnClick(
        GetGameObject()->FindChild("Off"), [this] { BtnClick(); }, this, "BtnClick");
    checkState(push.isOn);
}

void SystemSetItem::checkState(bool on) {
    state = on;
    SetShown(GetGameObject()->FindChild("Off"), !on);
    SetShown(GetGameObject()->FindChild("On"), on);
}

// The new state goes to the buttons, the row's entry and the stored map before pushChanged is
// called, so a listener that reads them back sees the new value. The call is made even when there
// is nowhere to store the switch.
void SystemSetItem::BtnClick() {
    checkState(!state);
    entry.isOn = state;
    if (SystemSetPersist* persist = services ? services->systemSetPersist.get() : nullptr) {
        // Save writes the whole map, so the stored switches are loaded first; a map with only this
        // activity would replace all the others.
        if (!persist->persist) persist->Load();
        (*persist->persist)[entry.activityId] = state;
        persist->Save();
    }
    LordPorts::Current().pushChanged();
}

} // namespace Vek::Module::LordInfo
