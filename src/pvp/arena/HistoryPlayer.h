#pragma once
// One champion of the hall of past champions: the name and the stint on both the lord
// figure and the placeholder card, the country flag, and the figure itself for a real
// champion (a country below the placeholders' first).

#include "ui/framework/MView.h"

#include <memory>

namespace Vek::Module::CommonUI {
class CommonPlayer;
}

namespace Vek::Module::NationWar {

class HistoryPlayer : public Engine::CloneableComponent<HistoryPlayer, UI::MView> {
public:
    static constexpr std::uint32_t kFirstPlaceholderFaction = 21;

    HistoryPlayer() = default;
    HistoryPlayer(const HistoryPlayer& other) : CloneableComponent(other) {}
    std::string_view TypeName() const override { return "HistoryPlayer"; }

    // Stores the record (none: the avatar hides) and redraws.
    void source(std::shared_ptr<CommonUI::CommonPlayer> player);
    const std::shared_ptr<CommonUI::CommonPlayer>& source() const { return source_; }
    void UpdateView();
    // A touched real champion plays its press clip.
    void OnPlayerClick();

private:
    std::shared_ptr<CommonUI::CommonPlayer> source_;
};

} // namespace Vek::Module::NationWar
