#pragma once
// The happenings page of the member window: asks for the happenings whenever it is
// shown and shows each message's happenings as lines, newest first.

#include "guild/model/GuildRecentFormater.h"
#include "ui/framework/MView.h"
#include "widgets/controls/ProxyList.h"

#include <any>
#include <string>
#include <vector>

namespace Vek::Core::PB {
class S_Guild_Happenings_0x489;
}

namespace Vek::Module::Guild {

struct GuildViewServices;

// One line of the happenings: shows the text its list cell carries.
class GuildRecentItem : public Engine::CloneableComponent<GuildRecentItem> {
public:
    std::string_view TypeName() const override { return "GuildRecentItem"; }

protected:
    void Awake() override;

private:
    void Show(const std::any& source);
};

// The recycling list of the lines, newest first; its proxies make their lines from the
// hidden "line" child and are named Line0, Line1, ... in list order.
class GuildRecentList : public Engine::CloneableComponent<GuildRecentList, Widgets::SimpleProxyList> {
public:
    std::string_view TypeName() const override { return "GuildRecentList"; }

protected:
    void Configure() override;
    void UpdateCells() override;
};

class GuildRecentPanel : public Engine::CloneableComponent<GuildRecentPanel, UI::MView> {
public:
    static constexpr int kDonateValueConst = 207, kHonorValueConst = 208;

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
