/*
 * Translates named reports into static calls on the analytics SDK's Java class.
 * callFuncWithParam() decodes the parameter, picks a branch by name and sends the fields through
 * Sdk(), converting numeric texts with Number() or Hundredths(). The one state kept between
 * reports is pending, which carries a charge from its request to its success. A text that fails to
 * convert throws BadNumber, which ends the report with a warning.
 */
#include "engine/sdk/GameAnalytics.h"

#include "engine/device/JavaBridge.h"
#include "engine/log/EngineLog.h"
#include "engine/sdk/GameUtil.h"
#include "engine/sdk/PubSDK.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>

namespace Vek::Engine {
namespace {

// Its own type lets callFuncWithParam() catch conversion failures alone, so a failing Java call
// still reaches the caller. what() holds the rejected text.
struct BadNumber : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class T>
T Number(const std::string& text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number that fits T. from_chars stops at the first character it
    // cannot use, so for an integer "12a" and "1.5" fail the end test, and a leading space or plus
    // sign fails at once.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) throw BadNumber(text);
    return value;
}

std::int64_t Hundredths(const std::string& text) {
    std::int64_t amount = Number<std::int64_t>(text);
    // Tested by division before multiplying, because signed overflow is undefined. The largest
    // amount accepted is 92233720368547758; an ordinary "6" becomes 600.
    if (amount > std::numeric_limits<std::int64_t>::max() / 100 ||
        amount < std::numeric_limits<std::int64_t>::min() / 100)
        throw BadNumber(text);
    return amount * 100;
}

void Sdk(const char* method, std::vector<JavaValue> args) {
    JavaBridge::CallStatic(GameAnalytics::SDK_CLASS, method, std::move(args));
}

std::string Get(const TextMap& map, const char* key) {
    return PubSDKUtil::DictionaryGetStringValue(key, map);
}

} // namespace

GameAnalytics& GameAnalytics::getInstance() {
    static GameAnalytics instance;
    return instance;
}

void GameAnalytics::release() { Sdk("release", {}); }

void GameAnalytics::callFuncWithParam(const std::string& name, const GameParam& param) {
    const std::string& text = param.getStringValue();
    // Only a string-map parameter is decoded. Any other type gives an empty map, and a map
    // parameter in turn has an empty text, so each branch must read the form its report is sent
    // in.
    const TextMap map = param.getCurrentType() == ParamType::kParamTypeStringMap
                            ? GameUtil::PubstringToDictionary(param.getStrMapValue())
                            : TextMap();
    try {
        if (name == "setAccount") {
            Sdk("setUser", {Get(map, "Account_Id")});
            Sdk("setLevel", {Number<int>(Get(map, "Account_Level"))});
            Sdk("setServer", {Get(map, "Server_Id")});
            Sdk("setName", {Get(map, "Account_Name")});
        } else if (name == "onChargeRequest") {
            // A second request before a success replaces the first one.
            pending = PendingCharge{Get(map, "Order_Id"), Get(map, "Currency_Amount"),
                                    Get(map, "Currency_Type"), Get(map, "Payment_Type")};
        } else if (name == "onChargeSuccess") {
            // One request pays once: a repeated success must not charge again.
            std::optional<PendingCharge> charge = std::exchange(pending, std::nullopt);
            // A success with no request, or with a field missing from it, makes no call. The
            // exchange has already emptied pending, so an incomplete or unparsable charge is used
            // up too.
            if (charge && !charge->orderId.empty() && !charge->currencyAmount.empty() &&
                !charge->currencyType.empty() && !charge->paymentType.empty())
                Sdk("chargeTo3rd", {charge->orderId, Hundredths(charge->currencyAmount), charge->currencyType,
                                    charge->paymentType});
        } else if (name == "onChargeOnlySuccess") {
            // Takes the charge from its own map and neither reads nor clears pending.
            Sdk("chargeTo3rd", {Get(map, "Order_Id"), Hundredths(Get(map, "Currency_Amount")),
                                Get(map, "Currency_Type"), Get(map, "Payment_Type")});
        } else if (name == "onReward") {
            // Rewards of other item types are ignored without a log line.
            if (Get(map, "Item_Type") == "virtualCurrency")
                Sdk("onReward", {Number<std::int64_t>(Get(map, "Item_Count")), Get(map, "Use_Reason")});
        } else if (name == "startTask") {
            Sdk("onMissionStart", {Get(map, "Task_Id"), std::string("normal")});
        } else if (name == "finishTask" || name == "finishLevel") {
            // The finish reports pass the identifier as plain text, while the start and fail
            // reports look it up in the map.
            Sdk("onMissionFinish", {text});
        } else if (name == "failTask") {
            Sdk("onMissionFail", {Get(map, "Task_Id"), Get(map, "Fail_Reason")});
        } else if (name == "startLevel") {
            Sdk("onMissionStart", {Get(map, "Level_Id"), std::string("normal")});
        } else if (name == "failLevel") {
            Sdk("onMissionFail", {Get(map, "Level_Id"), Get(map, "Fail_Reason")});
        } else if (name == "onPurchase") {
            Sdk("onItemPurchase", {Get(map, "Item_Id"), Number<int>(Get(map, "Item_Count")),
                                   Number<std::int64_t>(Get(map, "Vitural_Currency"))});
        } else if (name == "onUse") {
            Sdk("onItemUse", {Get(map, "Item_Id"), Number<int>(Get(map, "Item_Count"))});
        } else if (name == "onEvent") {
            std::string code;
            nlohmann::ordered_json rest = nlohmann::ordered_json::object();
            // Event_Code is taken out and the other pairs form the JSON payload. If a key occurs
            // twice, the later value wins.
            for (const auto& [key, value] : map) {
                if (key == "Event_Code")
                    code = value;
                else
                    rest[key] = value;
            }
            // An event with no other fields sends a default JavaValue instead of the text {}.
            JavaValue payload = rest.empty() ? JavaValue() : JavaValue(rest.dump());
            Sdk("onEventDeprecated", {code, payload});
            EngineLog::Write(LogType::Info,
                             "ZelDB onEvent " + code + " " + (rest.empty() ? std::string() : rest.dump()));
        }
    } catch (const BadNumber& error) {
        EngineLog::Write(LogType::Warning,
                         "GameAnalytics " + name + " dropped: not a number: " + error.what());
    }
}

} // namespace Vek::Engine
