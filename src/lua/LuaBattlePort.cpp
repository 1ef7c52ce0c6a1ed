#include "lua/LuaBattlePort.h"

#include "core/Hook.h"

namespace Vek::Module {
namespace {

class NoBattles final : public ILuaBattles {
public:
    bool StartReplay(const LuaReplayOrder&) override {
        mark_.Answered();
        return false;
    }
    std::optional<LuaPreviewRow> FindPreviewRow(int) override {
        mark_.Answered();
        return std::nullopt;
    }
    void OpenPreview(const LuaPreviewRow&, std::uint32_t) override { mark_.Answered(); }

private:
    // Replays and scripted previews do not start.
    Core::HookStandIn mark_{"Lua.battles"};
};

std::shared_ptr<ILuaBattles>& Slot() {
    // Created on first use, so the port works even when called while other static objects are
    // still being set up.
    static std::shared_ptr<ILuaBattles> battles = std::make_shared<NoBattles>();
    return battles;
}

} // namespace

ILuaBattles& ILuaBattles::Current() { return *Slot(); }

void ILuaBattles::Install(std::shared_ptr<ILuaBattles> battles) {
    Slot() = battles ? std::move(battles) : std::make_shared<NoBattles>();
}

} // namespace Vek::Module
