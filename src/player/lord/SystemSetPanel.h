#pragma once
// The settings tab: music and sound switches and one push switch per scheduled
// activity, laid out in two columns and rebuilt at every show.

#include "player/lord/LordPorts.h"
#include "ui/framework/MView.h"

#include <string_view>
#include <vector>

namespace Vek::Engine {
class UILabel;
}

namespace Vek::Module::LordInfo {

struct LordServices;
class SystemSetItem;

class SystemSetPanel : public Engine::CloneableComponent<SystemSetPanel, UI::MView> {
public:
    static constexpr float kColumnX = 212.f;
    static constexpr float kRowY = -79.f;

    SystemSetPanel();
    SystemSetPanel(const SystemSetPanel& other);
    ~SystemSetPanel() override;
    std::string_view TypeName() const override { return "SystemSetPanel"; }

    LordServices* services = nullptr;

    void initData();
    void setMusic();
    void setVoice();
    void OnLogOut();
    void OnAchievement();
    void setMusicBtn(bool muted);
    void setVoiceBtn(bool muted);
    void destroyItem();
    void addItem(const PushVO& entry, int index);
    const std::vector<SystemSetItem*>& Items() const { return items_; }

protected:
    void Awake() override;

private:
    Engine::GameObject* Child(const char* path) const;

    std::vector<SystemSetItem*> items_;
    Engine::GameObject* itemTemplate_ = nullptr;
    Engine::GameObject* itemParent_ = nullptr;
};

// One push switch: the activity's title and its on and off buttons.
class SystemSetItem : public Engine::CloneableComponent<SystemSetItem> {
public:
    std::string_view TypeName() const override { return "SystemSetItem"; }

    LordServices* services = nullptr;
    PushVO entry;
    bool state = true;

    void setData(const PushVO& push);
    void checkState(bool on);
    void BtnClick();
};

} // namespace Vek::Module::LordInfo
