#pragma once
// The foundation window (menu 101): a name typed and cleaned as it is typed, the gold
// it costs (constant 200), and the found button that checks the name, the word filter
// and the gold before it asks the server.

#include "ui/framework/MenuType.h"
#include "ui/framework/Window.h"

#include <string>

namespace Vek::Module::Guild {

struct GuildViewServices;

class GuildFoundView : public Engine::CloneableComponent<GuildFoundView, UI::Window> {
public:
    static constexpr int kMenuId = static_cast<int>(UI::MenuType::GuildFound);
    static constexpr int kCostConst = 200;
    static constexpr int kNoNameMessage = 417, kBadWordMessage = 409, kNoGoldMessage = 406;

    GuildFoundView() = default;
    GuildFoundView(const GuildFoundView& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "GuildFoundView"; }

    GuildViewServices* services = nullptr;

    void ValidateText();
    void Confirm();
    int foundCost = 0;

protected:
    void Awake() override;

private:
    std::string start;
};

} // namespace Vek::Module::Guild
