// The analytics operations of the platform service: typed reports through the
// analytics bridge, and custom events posted as JSON to the event address.

#include "core/Debugger.h"
#include "engine/http/HttpClient.h"
#include "engine/scene/Component.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/GameUtil.h"
#include "engine/sdk/Guid.h"
#include "platform/PlatformManager.h"
#include "platform/PlatformService.h"

#include <nlohmann/json.hpp>

#include <exception>

namespace Vek::Core {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Decides whether a report is dropped. With textReport set only the text is tested and the map is
// ignored; otherwise one empty value is enough. The keys are not tested. For a failed charge with
// order "A1" and an empty reason, the second pair answers true and the whole report is dropped,
// order id included.
bool AnyEmpty(const Pairs& map, const std::string& text, bool textReport) {
    if (textReport) return text.empty();
    for (const auto& [key, value] : map)
        if (value.empty()) return true;
    return false;
}

// A coroutine that posts one event and waits for the answer. Its parameters are taken by value
// because the caller's strings may be gone by the time it resumes; the values then live in the
// coroutine itself. The name is used for the log only.
Engine::Routine SendZelDBEvent(std::shared_ptr<Engine::IHttpClient> http, std::string url, std::string body,
                               std::string name) {
    std::shared_ptr<Engine::IHttpRequest> request =
        http->PostRaw(url, std::move(body), {{"Content-Type", "application/json"}});
    // A named awaitable: temporaries in a co_await expression are not safe across the wait.
    Engine::WaitUntil finished{[request] { return request->IsDone(); }};
    // The predicate holds its own reference to the request, so the request outlives the wait.
    co_await finished;
    // The error text alone chooses the branch; the status code is just logged. A failed event is
    // not sent again.
    if (!request->Error().empty())
        Debugger::LogError("ZelDB Event send failed: " + name + ", Error: " + request->Error() +
                           ", Response Code: " + std::to_string(request->StatusCode()));
    else
        Debugger::Log("ZelDB Event sent successfully: " + name +
                      ", Response Code: " + std::to_string(request->StatusCode()));
}

} // namespace

// The shared path of the typed reports. An empty map selects the text form, so a caller fills
// either the text or the map: SetFinishTaskAnalytic passes the task id and an empty map,
// SetFailTaskAnalytic an empty text and two pairs.
void PlatformService::Report(const char* operation, const char* report, const std::string& text,
                             const Pairs& map) {
    // These tests come before the log line, so a report with an empty value leaves no trace in the
    // log.
    if (ProxyConf::type != SDKType::SDK || AnyEmpty(map, text, map.empty())) return;
    Debugger::Log(std::string("PlatformService ") + operation);
    // The road is asked after logging, so the log line shows that the operation was requested, not
    // that the SDK received it.
    if (Road() != SdkRoad::Publisher) return;
    try {
        Engine::GameAnalytics::getInstance().callFuncWithParam(
            report, map.empty() ? Engine::GameParam(text) : Engine::GameParam(map));
    } catch (const std::exception& error) {
        // A standard exception from the bridge ends here, so a failed report does not interrupt
        // the game code that made it.
        Debugger::LogException(std::string("PlatformService ") + operation, error);
    }
}

// Numbers arrive as text, so a level of "0" is a value and passes, while an unknown gender or age
// given as an empty string drops the whole report.
void PlatformService::SetAccountAnalytic(const std::string& accountId, const std::string& accountName,
                                         const std::string& accountType, const std::string& accountLevel,
                                         const std::string& accountage, const std::string& accountOperate,
                                         const std::string& accountGender, const std::string& serverId) {
    // The keys are part of the data handed to the bridge; renaming one changes what is reported,
    // whatever the parameter is called.
    Report("SetAccountAnalytic", "setAccount", {},
           {{"Account_Id", accountId},
            {"Account_Name", accountName},
            {"Account_Type", accountType},
            {"Account_Level", accountLevel},
            {"Account_Age", accountage},
            {"Account_Operate", accountOperate},
            {"Account_Gender", accountGender},
            {"Server_Id", serverId}});
}

void PlatformService::SetTopupRequestAnalytic(const std::string& orderId, const std::string& productName,
                                              const std::string& currencyAmount,
                                              const std::string& currencyType, const std::string& yapmentType,
                                              const std::string& virtualCurrencyAmount) {
    // The product and the amounts travel here, since SetTopupSuccessAnalytic sends nothing but the
    // order id.
    Report("SetTopupRequestAnalytic", "onChargeRequest", {},
           {{"Order_Id", orderId},
            {"Product_Name", productName},
            {"Currency_Amount", currencyAmount},
            {"Currency_Type", currencyType},
            {"Payment_Type", yapmentType},
            {"Virtual_Currency_Amount", virtualCurrencyAmount}});
}

void PlatformService::SetTopupSuccessAnalytic(const std::string& orderId) {
    // The empty map makes Report send the order id as plain text instead of as a keyed value.
    Report("SetTopupSuccessAnalytic", "onChargeSuccess", orderId, {});
}

void PlatformService::SetTopupFailAnalytic(const std::string& orderId, const std::string& failReason) {
    Report("SetTopupFailAnalytic", "onChargeFail", {}, {{"Order_Id", orderId}, {"Fail_Reason", failReason}});
}

void PlatformService::SetTopupOnlySuccessAnalytic(const std::string& orderId, const std::string& productName,
                                                  const std::string& currencyAmount,
                                                  const std::string& currencyType,
                                                  const std::string& yapmentType,
                                                  const std::string& virtualCurrencyAmount) {
    // Carries the same six keys as onChargeRequest, so a change to one list usually concerns the
    // other too.
    Report("SetTopupOnlySuccessAnalytic", "onChargeOnlySuccess", {},
           {{"Order_Id", orderId},
            {"Product_Name", productName},
            {"Currency_Amount", currencyAmount},
            {"Currency_Type", currencyType},
            {"Payment_Type", yapmentType},
            {"Virtual_Currency_Amount", virtualCurrencyAmount}});
}

void PlatformService::SetCurrencyConsumeAnalytic(const std::string& itemId, const std::string& itemType,
                                                 const std::string& itemCount,
                                                 const std::string& vituralCurrency,
                                                 const std::string& currencyType) {
    Report("SetCurrencyConsumeAnalytic", "onPurchase", {},
           {{"Item_Id", itemId},
            {"Item_Type", itemType},
            {"Item_Count", itemCount},
            {"Vitural_Currency", vituralCurrency},
            {"Currency_Type", currencyType}});
}

void PlatformService::SetItemUseAnalytic(const std::string& itemId, const std::string& itemType,
                                         const std::string& itemCount, const std::string& useReason) {
    Report(
        "SetItemUseAnalytic", "onUse", {},
        {{"Item_Id", itemId}, {"Item_Type", itemType}, {"Item_Count", itemCount}, {"Use_Reason", useReason}});
}

void PlatformService::SetItemRewardAnalytic(const std::string& itemId, const std::string& itemType,
                                            const std::string& itemCount, const std::string& useReason) {
    // Same keys as SetItemUseAnalytic; only the report name tells the bridge whether the items
    // were gained or used.
    Report(
        "SetItemRewardAnalytic", "onReward", {},
        {{"Item_Id", itemId}, {"Item_Type", itemType}, {"Item_Count", itemCount}, {"Use_Reason", useReason}});
}

void PlatformService::SetStartLevelAnalytic(const std::string& levelId, const std::string& idx) {
    // The idx value goes out under the key Seq_Num.
    Report("SetStartLevelAnalytic", "startLevel", {}, {{"Level_Id", levelId}, {"Seq_Num", idx}});
}

void PlatformService::SetFinishLevelAnalytic(const std::string& levelId) {
    Report("SetFinishLevelAnalytic", "finishLevel", levelId, {});
}

void PlatformService::SetFailLevelAnalytic(const std::string& levelId, const std::string& failReason) {
    Report("SetFailLevelAnalytic", "failLevel", {}, {{"Level_Id", levelId}, {"Fail_Reason", failReason}});
}

void PlatformService::SetStartTaskAnalytic(const std::string& taskId, const std::string& questType) {
    Report("SetStartTaskAnalytic", "startTask", {}, {{"Task_Id", taskId}, {"Task_Type", questType}});
}

void PlatformService::SetFinishTaskAnalytic(const std::string& taskId) {
    Report("SetFinishTaskAnalytic", "finishTask", taskId, {});
}

void PlatformService::SetFailTaskAnalytic(const std::string& taskId, const std::string& failReason) {
    Report("SetFailTaskAnalytic", "failTask", {}, {{"Task_Id", taskId}, {"Fail_Reason", failReason}});
}

void PlatformService::SetCustomEventAnalytic(
    const std::string& eventId, const std::optional<std::map<std::string, std::string>>& values) {
    // A missing map drops the event, but an empty one passes. The log line holds the event id and
    // none of the values.
    if (ProxyConf::type != SDKType::SDK || eventId.empty() || !values) return;
    Debugger::Log("PlatformService SetCustomEventAnalytic : " + eventId);
}

void PlatformService::SetLogErrorAnalytic(const std::string& errorId, const std::string& message) {
    if (ProxyConf::type != SDKType::SDK || errorId.empty() || message.empty()) return;
    Debugger::Log("PlatformService SetLogErrorAnalytic : " + errorId + " " + message);
}

void PlatformService::SetCaptureUncaughtException(bool enabled) {
    // Asks for the road instead of testing the SDK mode alone. The flag is logged and stored
    // nowhere.
    if (Road() == SdkRoad::Publisher)
        Debugger::Log(std::string("PlatformService SetCaptureUncaughtException : ") +
                      (enabled ? "True" : "False"));
}

// Builds the body without sending or checking anything: empty ids are written as empty strings.
// The ordered JSON type keeps members in insertion order, so the caller's properties come first,
// in the map's key order, and the standard ones follow.
std::string PlatformService::BuildZelDBEvent(
    const std::string& accountId, const std::string& eventCode,
    const std::optional<std::map<std::string, std::string>>& properties) {
    nlohmann::ordered_json props = nlohmann::ordered_json::object();
    // A missing map and an empty one give the same result: only the standard members.
    if (properties)
        for (const auto& [key, value] : *properties) props[key] = value;
    // The standard members replace caller properties of the same name.
    props["os"] = "Android";
    props["app_version"] = appVersion;
    props["device_model"] = deviceModel;
    props["os_version"] = osVersion;
    // A new id is made on each call, so two bodies built from the same arguments differ here.
    props["event_uuid"] = Engine::NewGuid();
    props["servertype"] = Nostalgic() ? "怀旧服" : "经典服";
    nlohmann::ordered_json event = nlohmann::ordered_json::object();
    event["client_id"] = ZELDB_CLIENT_ID;
    event["device_id"] = deviceId;
    event["user_id"] = accountId;
    event["type"] = "track";
    event["name"] = eventCode;
    event["properties"] = std::move(props);
    // The arguments ask for compact text with non-ASCII characters left as UTF-8. The replace
    // handler substitutes invalid bytes, for example in a caller's property; the default handler
    // would throw, and SetEventAnalytic does not catch.
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Unlike the typed reports, an event with an empty account id or code is not dropped here.
void PlatformService::SetEventAnalytic(const std::string& accountId, const std::string& eventCode,
                                       const std::optional<std::map<std::string, std::string>>& properties) {
    if (ProxyConf::type != SDKType::SDK) return;
    Debugger::Log("PlatformService SetEventAnalytic ZelDB onEvent via Server API");
    if (Road() != SdkRoad::Publisher) return;
    // Tested before the body is built, so a build without an event address does no JSON work.
    if (eventUrl.empty() || !http) {
        Debugger::Log("PlatformService SetEventAnalytic : no event address; " + eventCode + " not sent");
        return;
    }
    // The body is fixed now, so later changes to the device fields do not affect an event already
    // on its way.
    std::string body = BuildZelDBEvent(accountId, eventCode, properties);
    // The routine gets its own copies of the client reference, address and event code, which
    // leaves eventCode usable in the warning below. With no host, or when the host returns an
    // invalid handle, the event is lost: nothing queues it for later.
    if (eventHost &&
        eventHost->StartRoutine(SendZelDBEvent(http, eventUrl, std::move(body), eventCode)).Valid())
        return;
    Debugger::LogWarning("PlatformService SetEventAnalytic : no active host for the event routine; " +
                         eventCode + " not sent");
}

} // namespace Vek::Core
