#pragma once
// The guild-war announcement window (menu 211): the guild's war announcement, read-only
// for members below vice leader, editable and sendable for the officers above.

#include "engine/inject/Signal.h"
#include "ui/framework/Window.h"

#include <string>

namespace Vek::Module::GuildWar {

struct GuildWarViews;

class GWNoticeView : public Engine::CloneableComponent<GWNoticeView, UI::Window> {
public:
    static constexpr int kMenuId = 211;
    static constexpr int kRulePage = 4;
    static constexpr std::uint32_t kEditingJob = 2;

    GWNoticeView() = default;
    GWNoticeView(const GWNoticeView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GWNoticeView"; }

    GuildWarViews* views = nullptr;

    void updateNotice(bool isTrue, bool isMyself);
    void sendAnnounce();
    void onRuleClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowText();
    Engine::ListenerId noticeListener_ = 0;
};

} // namespace Vek::Module::GuildWar
