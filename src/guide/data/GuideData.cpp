/*
 * Turns JSON texts into typed records for the guide, the scenarios and the device tiers. Each
 * public reader passes a lambda to ReadDocument, which parses the text and runs it; the lambda
 * builds its lists with Rows and fills each record through Field, EnumField and Ints. The helpers
 * report bad data by throwing, and ReadDocument turns that into an error text and an empty result.
 * One bad record therefore rejects the whole document, while absent keys keep the defaults of the
 * structs.
 */
#include "guide/data/GuideData.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string_view>

namespace Vek {
namespace {

using Json = nlohmann::json;

// A field of a record: absent keeps the default; present, it must have the kind asked.
template <class T>
void Field(const Json& record, const char* key, T& out) {
    const auto it = record.find(key);
    if (it == record.end()) return;
    // The bool case must come first because bool is also an arithmetic type. A present null fails
    // these checks, as it is not the same as an absent key. A fraction passes for an int field and
    // is cut: 2.7 becomes 2.
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::invalid_argument(std::string(key) + " is no boolean");
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!it->is_number()) throw std::invalid_argument(std::string(key) + " is no number");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw std::invalid_argument(std::string(key) + " is no text");
    }
    out = it->get<T>();
}

template <class E>
void EnumField(const Json& record, const char* key, E& out, int last) {
    // Starts from the current value, so an absent key keeps the default.
    int value = static_cast<int>(out);
    Field(record, key, value);
    // Checked before the cast, so no undeclared value gets into the enum. The caller's last must
    // equal the enum's highest value and be raised when the enum grows.
    if (value < 0 || value > last) throw std::invalid_argument(std::string(key) + " is out of range");
    out = static_cast<E>(value);
}

const Json& List(const Json& record, const char* key) {
    // Static, because the function returns a reference that has to outlive the call.
    static const Json empty = Json::array();
    const auto it = record.find(key);
    if (it == record.end()) return empty;
    if (!it->is_array()) throw std::invalid_argument(std::string(key) + " is no list");
    return *it;
}

// Reads the document's records with `read`, naming the list and index of a bad one.
template <class Doc, class Read>
std::optional<Doc> ReadDocument(const std::string& text, std::string& error, Read read) {
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    const Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    Doc doc;
    try {
        read(document, doc);
    } catch (const std::exception& problem) {
        // The partly filled document is dropped; error is written on failure only.
        error = problem.what();
        return std::nullopt;
    }
    return doc;
}

template <class Row, class Read>
std::vector<Row> Rows(const Json& document, const char* key, Read read) {
    std::vector<Row> rows;
    int index = 0;
    for (const Json& record : List(document, key)) {
        // Needed because a key lookup on a non-object finds nothing, so a stray number would pass
        // as a row of defaults.
        if (!record.is_object())
            throw std::invalid_argument(std::string(key) + "[" + std::to_string(index) + "] is no record");
        try {
            rows.push_back(read(record));
        } catch (const std::exception& problem) {
            // Nested lists add their prefixes from the inside out, as in "configs[0]: items[1]:
            // time is no number".
            throw std::invalid_argument(std::string(key) + "[" + std::to_string(index) +
                                        "]: " + problem.what());
        }
        ++index;
    }
    return rows;
}

std::vector<int> Ints(const Json& record, const char* key) {
    std::vector<int> values;
    for (const Json& value : List(record, key)) {
        // Stricter than Field: 3.0 is stored as a floating-point number and is rejected here.
        if (!value.is_number_integer())
            throw std::invalid_argument(std::string(key) + " holds a non-integer");
        values.push_back(value.get<int>());
    }
    return values;
}

} // namespace

namespace Module::NewbieGuide {

// An object without "config" or "autoConfig" is valid and gives empty lists. Rows keep the order
// of the text, and repeated ids are not checked.
std::optional<NewbieGuideData> ReadNewbieGuideData(const std::string& text, std::string& error) {
    return ReadDocument<NewbieGuideData>(text, error, [](const Json& document, NewbieGuideData& data) {
        data.config = Rows<NewbieGuideConfig>(document, "config", [](const Json& record) {
            NewbieGuideConfig row;
            Field(record, "id", row.id);
            // Both ends are allowed, and an absent id passes as 0. The ids in autoConfig have no
            // such limit.
            if (row.id < 0 || row.id > 46) throw std::invalid_argument("id is no guide bit (0 to 46)");
            Field(record, "ScenariosId", row.ScenariosId);
            Field(record, "battleDataId", row.battleDataId);
            EnumField(record, "triggerType", row.triggerType, 2);
            Field(record, "triggerId", row.triggerId);
            // This namespace's CheckType ends at 3, while the scenarios' enum of the same name
            // ends at 4.
            EnumField(record, "checkType", row.checkType, 3);
            Field(record, "checkOpt", row.checkOpt);
            Field(record, "name", row.name);
            row.waitforOpens = Ints(record, "waitforOpens");
            return row;
        });
        data.autoConfig = Rows<AutoGuideConfig>(document, "autoConfig", [](const Json& record) {
            AutoGuideConfig row;
            Field(record, "id", row.id);
            Field(record, "name", row.name);
            Field(record, "functionOfOpen", row.functionOfOpen);
            EnumField(record, "trigger", row.trigger, 1);
            row.items = Rows<AutoGuideItemConfig>(record, "items", [](const Json& item) {
                AutoGuideItemConfig step;
                Field(item, "id", step.id);
                Field(item, "preMenuId", step.preMenuId);
                Field(item, "time", step.time);
                return step;
            });
            return row;
        });
    });
}

} // namespace Module::NewbieGuide

namespace Module::Scenarios {

// Works on two levels: each scenario reads its own items, so a bad step rejects the entire text.
std::optional<ScenariosData> ReadScenariosData(const std::string& text, std::string& error) {
    return ReadDocument<ScenariosData>(text, error, [](const Json& document, ScenariosData& data) {
        data.configs = Rows<ScenarioConfig>(document, "configs", [](const Json& record) {
            ScenarioConfig scenario;
            Field(record, "id", scenario.id);
            EnumField(record, "triggerType", scenario.triggerType, 2);
            scenario.triggerIds = Ints(record, "triggerIds");
            scenario.items = Rows<ScenarioItemConfig>(record, "items", [](const Json& item) {
                ScenarioItemConfig step;
                Field(item, "id", step.id);
                Field(item, "assetUrl", step.assetUrl);
                // Not range-checked, as the field carries seconds or, for an OpenMenu step, a menu
                // id.
                Field(item, "time", step.time);
                Field(item, "targetName", step.targetName);
                Field(item, "colorId", step.colorId);
                Field(item, "dialogue", step.dialogue);
                // The limit of 4 admits Invalid as a value from the text.
                EnumField(item, "type", step.type, 4);
                Field(item, "preMenuId", step.preMenuId);
                Field(item, "isCoreStep", step.isCoreStep);
                EnumField(item, "checkType", step.checkType, 4);
                Field(item, "checkOpt", step.checkOpt);
                Field(item, "forceOpenMenu", step.forceOpenMenu);
                Field(item, "forceParameters", step.forceParameters);
                Field(item, "audioClipKey", step.audioClipKey);
                return step;
            });
            return scenario;
        });
    });
}

} // namespace Module::Scenarios

namespace Core {

// Row order is kept, and DataManager::TierOf depends on it because the last matching row wins.
std::optional<GameVarSetting> ReadGameVarSetting(const std::string& text, std::string& error) {
    return ReadDocument<GameVarSetting>(text, error, [](const Json& document, GameVarSetting& data) {
        data.configs = Rows<GameVarConfig>(document, "configs", [](const Json& record) {
            GameVarConfig row;
            Field(record, "id", row.id);
            Field(record, "memoryM", row.memoryM);
            // Read as a plain int and not through EnumField, since device and vars are bit masks:
            // vars 3 means rmBattleAudio and rmBattleSoldier together.
            Field(record, "device", row.device);
            Field(record, "vars", row.vars);
            return row;
        });
    });
}

} // namespace Core
} // namespace Vek
