#pragma once
// The happenings page of the member window: asks for the happenings whenever it is
// shown and shows each message's happenings as lines, newest first.

#include "guild/model/GuildRecentFormater.h"
#include "ui/framework/MView.h"

#include <string>
#include <vector>

namespace Vek::Core::PB {
class S_Guild_Happenings_0x489;
}

namespace Vek::Module::Guild {

struct GuildViewServices;

class GuildRecentPanel : public Engine::CloneableComponent<GuildRecentPanel, UI::MView> {
public:
    static constexpr int kDonateValueConst = 207, kHonorValueConst = 208;
    static constexpr float kLineHeight = 40;

    GuildRecentPanel() = default;
    GuildRecentPanel(const GuildRecentPanel& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildRecentPanel"; }

    GuildViewServices* services = nullptr;

    void InitData(const Core::PB::S_Guild_Happenings_0x489& message);
    const std::vector<std::string>& Lines() const { return lines_; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    GuildRecentFormater Formatter() const;
    std::vector<std::int32_t> donate_value;
    std::vector<std::int32_t> honor_value;
    std::vector<std::string> lines_;
};

} // namespace Vek::Module::Guild
