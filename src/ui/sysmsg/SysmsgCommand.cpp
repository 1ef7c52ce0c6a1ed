#include "ui/sysmsg/SysmsgCommand.h"

#include "core/BitUtils.h"
#include "core/Debugger.h"
#include "ui/sysmsg/SysmsgTable.h"

#include <optional>

namespace Vek::Core {

namespace {
constexpr int kChannelCount = 4;
}

void SysmsgCommand::Execute() {
    if (!services) return;
    const auto top = static_cast<std::uint32_t>(messageId) >> 24;
    messageId &= 0xFFFFFF;
    const Module::Sysmsg::SysmsgTable* table = services->table ? services->table() : nullptr;
    const Module::Sysmsg::MessageData* row = table ? table->Get(messageId) : nullptr;
    if (!row) {
        Debugger::LogError("not find SystemMessage where id=" + std::to_string(messageId));
        return;
    }
    if (services->playerLevel && row->level > services->playerLevel()) return;

    if (row->type == 1 || row->type == 2) {
        if (services->showAlert)
            services->showAlert(row->Format(args), action, action2, messageId, row->type == 2, false);
        return;
    }
    // Formatted once: a tip and its chat lines show the same text and a bad text is
    // reported once.
    std::optional<std::string> text;
    auto formatted = [&]() -> const std::string& {
        if (!text) text = row->Format(args);
        return *text;
    };
    bool shown = false;
    if (row->isWaring) {
        if (services->showWarningTip) services->showWarningTip(formatted());
        shown = true;
    }
    if (row->chatFix != 0) {
        shown = true;
        std::uint32_t channels = row->chatFix;
        if (top != 0) {
            // The top byte names one channel, 1 to 4; anything else would wrap into
            // another channel's bit, so it is refused.
            channels = top <= kChannelCount ? Utils::BitUtils::BitSet(0u, static_cast<int>(top) - 1) : 0;
            if (channels == 0)
                Debugger::LogWarning("sysmsg channel byte " + std::to_string(top) +
                                     " is not 1 to 4, id=" + std::to_string(messageId));
        }
        if (channels != 0 && services->insertChat)
            services->insertChat(SysmsgVO::CreateInstance(messageId, channels, formatted(), row->preStr));
    }
    if (!shown) Debugger::LogWarning("not find matching type where id=" + std::to_string(messageId));
}

} // namespace Vek::Core
