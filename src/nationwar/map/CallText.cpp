/*
 * Builds coloured rank texts for calls. GroupRank and NobilityRank look up a name, pass it through
 * Formatted and colour the result, the first from the colour strings and the second from the
 * colours by id.
 */
#include "nationwar/map/CallText.h"

#include "nationwar/map/NationWarRecords.h"
#include "ui/text/Localized.h"
#include "ui/text/StringUtils.h"
#include "ui/util/ColorUtil.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/PlayerNeighbours.h"

#include <algorithm>
#include <iterator>

namespace Vek::Module::NationWar::CallText {
namespace {

template <class Table>
std::string Colour(const Table& table, int index, const std::string& text) {
    // The negative case is tested before the cast, which would turn it into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(table)) return text;
    return Utils::StringUtils::AddColor(text, table[static_cast<std::size_t>(index)]);
}

} // namespace

std::string ById(int index, const std::string& text) {
    return Colour(Utils::ColorUtil::COLOR_BY_ID_String, index, text);
}

std::string ByString(int index, const std::string& text) {
    return Colour(Utils::ColorUtil::ColorStrings, index, text);
}

std::string Formatted(const std::string& value) {
    const auto text = Utils::StringUtils::Format(Utils::Text(kRankFormat), {Utils::FormatArg(value)});
    return text && !text->empty() ? *text : value;
}

// Rank 1 takes text 325 and string colour 3, rank 3 takes text 327 and colour 5. Rank 0 has an
// empty name but still goes through the format, in colour 2.
std::string GroupRank(int rank) {
    const std::string name = rank >= 1 && rank <= static_cast<int>(rankStrings.size())
                                 ? Utils::Text(rankStrings[static_cast<std::size_t>(rank - 1)])
                                 : std::string();
    return ByString(rank + 2, Formatted(name));
}

std::string NobilityRank(const NationWarCallVO& call) {
    const CommonUI::INobilityModel* nobility = CommonUI::CommonPlayer::nobilityModel;
    const auto row = nobility ? nobility->GetNobilityConfig(static_cast<std::uint32_t>(call.rank)) : nullptr;
    if (!row) return {};
    // The country picks the entry of lordName; clamping keeps it within 0 to 3, so the row needs
    // four entries.
    return ById(row->color,
                Formatted(row->lordName[static_cast<std::size_t>(std::clamp(call.countryId, 0, 3))]));
}

} // namespace Vek::Module::NationWar::CallText
