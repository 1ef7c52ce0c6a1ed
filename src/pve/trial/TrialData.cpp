/*
 * Turns the elite layout's JSON into TrialData, refusing the whole text at the first malformed
 * entry; the open levels and layers stay empty for the caller to fill.
 */
#include "pve/trial/TrialData.h"

#include <nlohmann/json.hpp>

namespace Vek::Module::Trial {

std::optional<TrialData> ParseTrialData(std::string_view text) {
    // With exceptions off, broken JSON comes back as a discarded value, which the object check
    // below turns away.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto list = json.find("trialEliteList");
    if (list == json.end() || !list->is_array()) return std::nullopt;
    TrialData data;
    for (const auto& node : *list) {
        if (!node.is_object()) return std::nullopt;
        TrialElite& elite = data.trialEliteList.emplace_back();
        if (const auto describe = node.find("describe"); describe != node.end() && describe->is_string())
            elite.describe = describe->get<std::string>();
        const auto positions = node.find("topBtnPos");
        // An entry without positions is still kept, since the list is read by index and dropping
        // one would shift those after it.
        if (positions == node.end() || !positions->is_array()) continue;
        for (const auto& p : *positions) {
            if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() || !p[2].is_number())
                return std::nullopt;
            elite.topBtnPos.push_back({p[0].get<float>(), p[1].get<float>(), p[2].get<float>()});
        }
    }
    return data;
}

} // namespace Vek::Module::Trial
