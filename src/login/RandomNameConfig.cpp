/*
 * Fills the name table from encoded bytes, which come either from a configuration entry or from a
 * text asset; both ways meet in ParseBytes. Done() tells that an attempt has finished, not that
 * names are present.
 */
#include "login/RandomNameConfig.h"

#include "core/Debugger.h"
#include "data/AssetManager.h"
#include "engine/bundle/Asset.h"
#include "proto/Codec.h"
#include "proto/ConfigInfo.h"
#include "proto/RandomNameConfig.h"

namespace Vek::Core {

namespace {

std::vector<NameItem> Items(const std::vector<PB::NameItem>& list) {
    std::vector<NameItem> items;
    items.reserve(list.size());
    for (const PB::NameItem& item : list) items.push_back({item.name(), item.weight()});
    return items;
}

} // namespace

bool RandomNameConfig::ParseBytes(std::span<const std::uint8_t> bytes) {
    // Set before decoding, so a blob that fails also counts as finished and a caller polling
    // Done() does not wait on it.
    done_ = true;
    PB::RandomNameConfig message;
    if (!PB::Decode(message, bytes)) {
        Debugger::LogError(
            "RandomNameConfig: the table \"random_name\" does not decode; random names stay empty");
        return false;
    }
    // Nothing is assigned before the decode has succeeded, so a failed reload keeps the earlier
    // lists and totals.
    firstNames = Items(message.firstNames);
    secondMales = Items(message.secondMales);
    secondFemales = Items(message.secondFemales);
    totalWeightFirst = message.totalWeightFirst();
    totalWeightMale = message.totalWeightMale();
    totalWeightFemale = message.totalWeightFemale();
    titleMales = Items(message.titleMales);
    titleFemales = Items(message.titleFemales);
    totalTitleMale = message.totalTitleMale();
    totalTitleFemale = message.totalTitleFemale();
    return true;
}

void RandomNameConfig::ParseBinary(const PB::ConfigInfo& info) {
    static const PB::Bytes kNone;
    // An entry without content goes through ParseBytes as empty bytes, so the table is still
    // marked done.
    ParseBytes(info.content() ? *info.content() : kNone);
}

void RandomNameConfig::Load(AssetManager& assets) {
    const std::weak_ptr<int> alive = alive_;
    assets.Load(std::string(kAssetName), false, [this, alive](const std::string&, Engine::AssetPtr asset) {
        // The answer may come after the table is destroyed; this check has to precede every use of
        // the captured this.
        if (alive.expired()) return;
        const auto text = std::dynamic_pointer_cast<Engine::TextAsset>(asset);
        if (!text) {
            Debugger::LogWarning("RandomNameConfig: no asset \"random_name\"");
            done_ = true;
            return;
        }
        const std::string& bytes = text->bytes();
        ParseBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    });
}

} // namespace Vek::Core
