/*
 * Holds the attribute rows in static slots that Initialize replaces as a whole, together with what
 * is derived from them. The list of displayable ids is computed at once, while the explanation
 * text is built by the first PropsDescribe call and cached. Lookups by id check installation and
 * range before indexing.
 */
#include "player/props/PropConfig.h"

#include "core/Debugger.h"
#include "player/props/PropId.h"
#include "proto/PropConfig.h"
#include "ui/text/Localized.h"

#include <algorithm>

namespace Vek::Module::Props {

namespace {
// Ids of the localized texts put before an attribute's name and between the name and its
// explanation.
constexpr int kDescribePrefixText = 163;
constexpr int kDescribeSeparatorText = 380;
} // namespace

PropConfig::Slots PropConfig::_propConfigs;
bool PropConfig::_installed = false;
std::vector<int> PropConfig::_propSorts;
std::string PropConfig::_propsDescribe;
// Kept apart from the text itself, so that an empty result also counts as built.
bool PropConfig::_describeBuilt = false;

void PropConfig::Initialize(const Slots& slots) {
    _propConfigs = slots;
    _installed = true;
    _propSorts.clear();
    for (const Row& row : _propConfigs)
        if (row && row->priority() > 0) _propSorts.push_back(row->id());
    std::sort(_propSorts.begin(), _propSorts.end());
    // The cached text belongs to the old rows; clearing both text and flag makes the next request
    // build it again from the new ones.
    _propsDescribe.clear();
    _describeBuilt = false;
}

bool PropConfig::Initialized() { return _installed; }

PropConfig::Row PropConfig::GetInstance(int id) {
    if (!_installed) {
        Core::Debugger::LogError("PropConfig Uninitialized!");
        return nullptr;
    }
    if (!PropId::InRange(id)) {
        Core::Debugger::LogError("Bad propId " + std::to_string(id));
        return nullptr;
    }
    return _propConfigs[std::size_t(id)];
}

std::vector<PropConfig::Row> PropConfig::FindPropConfigs(const std::function<bool(const Row&)>& predicate) {
    std::vector<Row> found;
    // The predicate runs before the null check, so it must cope with an empty slot; accepting one
    // adds nothing to the result.
    for (const Row& row : _propConfigs)
        if (predicate(row) && row) found.push_back(row);
    // Rows given as priority/id 2/9, 1/20 and 2/4 come out as 1/20, 2/4, 2/9.
    std::stable_sort(found.begin(), found.end(), [](const Row& a, const Row& b) {
        if (a->priority() != b->priority()) return a->priority() < b->priority();
        return a->id() < b->id();
    });
    return found;
}

const std::string& PropConfig::PropsDescribe() {
    if (_describeBuilt) return _propsDescribe;
    const auto rows = FindPropConfigs([](const Row& row) { return row && row->hasDescribe(); });
    const Utils::Localized& texts = Utils::Localized::Instance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        _propsDescribe += "[d7bd70]" + texts.Replace(kDescribePrefixText) + rows[i]->name() +
                          texts.Replace(kDescribeSeparatorText) + "[-]" + "[e88d21]" + rows[i]->describe() +
                          "[-]";
        // The line break goes between entries only, so the text does not end with one.
        if (i + 1 < rows.size()) _propsDescribe += "\n";
    }
    _describeBuilt = true;
    return _propsDescribe;
}

const std::vector<int>& PropConfig::PropSorted() { return _propSorts; }

} // namespace Vek::Module::Props
