#include "lua/LuaBattlePort.h"

#include "core/Debugger.h"

namespace Vek::Module {
namespace {

class NoBattles final : public ILuaBattles {
public:
    bool StartReplay(const LuaReplayOrder&) override {
        WarnOnce();
        return false;
    }
    std::optional<LuaPreviewRow> FindPreviewRow(int) override {
        WarnOnce();
        return std::nullopt;
    }
    void OpenPreview(const LuaPreviewRow&, std::uint32_t) override { WarnOnce(); }

private:
    void WarnOnce() {
        if (warned_) return;
        warned_ = true;
        Core::Debugger::LogWarning(
            "LuaBattleBridge: the battle core is not in this build; replays and scripted previews do not "
            "start");
    }
    bool warned_ = false;
};

std::shared_ptr<ILuaBattles>& Slot() {
    static std::shared_ptr<ILuaBattles> battles = std::make_shared<NoBattles>();
    return battles;
}

} // namespace

ILuaBattles& ILuaBattles::Current() { return *Slot(); }

void ILuaBattles::Install(std::shared_ptr<ILuaBattles> battles) {
    Slot() = battles ? std::move(battles) : std::make_shared<NoBattles>();
}

} // namespace Vek::Module
