// Analytics reports become SDK calls; the text encodings they travel in.

#include "SdkFixture.h"

#include "engine/scene/GameObject.h"
#include "engine/sdk/Game.h"
#include "engine/sdk/GameAnalytics.h"
#include "engine/sdk/GameUtil.h"

namespace Vek::Engine {
namespace {

using Args = std::vector<JavaValue>;
using Text = std::string;
using AnalyticsBridgeTest = SdkFixture;

// Taking a TextMap lets the case tables pass nested braces, which are then read as map entries
// instead of being matched against the GameParam constructors.
GameParam Map(const TextMap& map) { return GameParam(map); }

// A result needs both code and msg; with either one absent the whole map is empty, not partly
// filled. The msg value may hold line breaks, "=" and "&": in "code=5&msg=a&msg=b" the second
// "&msg=b" stays part of the value. An "&info=" after the message does become an entry of its own.
TEST(GameUtilTest, ResultTextSplitsAtTheFirstMsgAndKeepsTheRestVerbatim) {
    struct Case {
        std::string text;
        std::map<std::string, std::string> parts;
    };
    const Case cases[] = {
        {"code=2&msg=ok", {{"code", "2"}, {"msg", "ok"}}},
        {"code=2&msg=", {{"code", "2"}, {"msg", ""}}},
        {"code=5&msg=a&msg=b", {{"code", "5"}, {"msg", "a&msg=b"}}},
        {"code=5&msg=line1\nline2&x=y", {{"code", "5"}, {"msg", "line1\nline2&x=y"}}},
        {"code=2&msg={\"a\":\"b=c\"}&info=extra",
         {{"code", "2"}, {"msg", "{\"a\":\"b=c\"}"}, {"info", "extra"}}},
        {"code=2", {}},
        {"msg=ok", {}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(GameUtil::stringToDictionary(c.text), c.parts) << c.text;
    EXPECT_TRUE(GameUtil::stringToDictionary(std::nullopt).empty());
}

TEST(GameUtilTest, TextMapsSurviveSeparatorsInTheirValues) {
    // These values hold the separators themselves. "a=b%26" also contains something that looks
    // like an escape, so it comes back unchanged only if the encoding keeps a literal percent sign
    // apart from its own escapes.
    const TextMap map{{"Order_Id", "o&1"}, {"Fail_Reason", "a=b%26"}, {"Empty", ""}};
    EXPECT_EQ(GameUtil::dictionaryToString(TextMap{{"a", "1"}, {"b", "2"}}), "a=1&b=2");
    EXPECT_EQ(GameUtil::PubstringToDictionary(GameUtil::dictionaryToString(map)), map);
    // A piece without "=" is dropped, and the pairs on both sides of it are still read.
    EXPECT_EQ(GameUtil::PubstringToDictionary(std::string("a=1&junk&b=2")),
              (TextMap{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(GameUtil::dictionaryToString(std::nullopt), "");
    EXPECT_EQ(GameUtil::StringToList(GameUtil::ListToString(std::vector<Text>{"x", "y"})),
              (std::vector<Text>{"x", "y"}));
    // Empty text is a list of no elements, not a list with one empty element.
    EXPECT_TRUE(GameUtil::StringToList(Text()).empty());
}

// Each row sends one report and lists the exact SDK calls it must cause, in order. An empty list
// means that the report is dropped without a call.
TEST_F(AnalyticsBridgeTest, ReportsBecomeTheirSdkCalls) {
    struct Case {
        const char* report;
        GameParam param;
        std::vector<std::pair<Text, Args>> calls;
    };
    // Amounts are multiplied by 100 on the way: "30" is sent as 3000. A number that cannot be read
    // drops only the call that needs it, so level "twelve" loses setLevel while setUser is still
    // made, and onUse with count "x" makes no call. onReward passes on virtualCurrency but not
    // item. For onEvent, Event_Code becomes the first argument and the other entries become JSON;
    // with no other entries the second argument is a default JavaValue.
    const Case cases[] = {
        {"setAccount",
         Map({{"Account_Id", "001134_9"},
              {"Account_Name", "Ann"},
              {"Account_Level", "12"},
              {"Server_Id", "3"}}),
         {{"setUser", {Text("001134_9")}},
          {"setLevel", {12}},
          {"setServer", {Text("3")}},
          {"setName", {Text("Ann")}}}},
        {"setAccount", Map({{"Account_Id", "u"}, {"Account_Level", "twelve"}}), {{"setUser", {Text("u")}}}},
        {"onChargeOnlySuccess",
         Map({{"Order_Id", "o"},
              {"Currency_Amount", "30"},
              {"Currency_Type", "CNY"},
              {"Payment_Type", "001134"}}),
         {{"chargeTo3rd", {Text("o"), std::int64_t(3000), Text("CNY"), Text("001134")}}}},
        {"onReward",
         Map({{"Item_Type", "virtualCurrency"}, {"Item_Count", "50"}, {"Use_Reason", "quest"}}),
         {{"onReward", {std::int64_t(50), Text("quest")}}}},
        {"onReward", Map({{"Item_Type", "item"}, {"Item_Count", "50"}}), {}},
        {"startTask",
         Map({{"Task_Id", "t1"}, {"Task_Type", "x"}}),
         {{"onMissionStart", {Text("t1"), Text("normal")}}}},
        {"finishLevel", GameParam("7"), {{"onMissionFinish", {Text("7")}}}},
        {"failLevel",
         Map({{"Level_Id", "l"}, {"Fail_Reason", "dead"}}),
         {{"onMissionFail", {Text("l"), Text("dead")}}}},
        {"onPurchase",
         Map({{"Item_Id", "i"}, {"Item_Count", "2"}, {"Vitural_Currency", "90"}}),
         {{"onItemPurchase", {Text("i"), 2, std::int64_t(90)}}}},
        {"onUse", Map({{"Item_Id", "i"}, {"Item_Count", "x"}}), {}},
        {"onEvent",
         Map({{"Event_Code", "e1"}, {"k", "v"}}),
         {{"onEventDeprecated", {Text("e1"), Text(R"({"k":"v"})")}}}},
        {"onEvent", Map({{"Event_Code", "e1"}}), {{"onEventDeprecated", {Text("e1"), JavaValue()}}}},
        {"noSuchReport", Map({{"a", "b"}}), {}},
    };
    for (const Case& c : cases) {
        // Without this, the calls recorded for earlier rows would be counted in this one.
        JavaBridge::Reset();
        GameAnalytics::getInstance().callFuncWithParam(c.report, c.param);
        std::vector<std::pair<Text, Args>> made;
        // Only method and arguments are compared; the target class of the call is not.
        for (const JavaCall& call : JavaBridge::Calls()) made.emplace_back(call.method, call.args);
        EXPECT_EQ(made, c.calls) << c.report << " " << c.param.getStrMapValue();
    }
}

TEST_F(AnalyticsBridgeTest, AChargeRequestPaysOnceOnTheNextSuccess) {
    GameAnalytics& analytics = GameAnalytics::getInstance();
    // This expects no call, so no charge request may be pending in the shared analytics instance
    // when the test begins.
    analytics.callFuncWithParam("onChargeSuccess", GameParam("o0"));
    EXPECT_TRUE(JavaBridge::Calls().empty()) << "no request yet";

    analytics.callFuncWithParam("onChargeRequest", Map({{"Order_Id", "o1"},
                                                        {"Product_Name", "Gems"},
                                                        {"Currency_Amount", "6"},
                                                        {"Currency_Type", "CNY"},
                                                        {"Payment_Type", "001134"}}));
    EXPECT_TRUE(JavaBridge::Calls().empty());
    // The argument of a success is not used: order, amount and currency come from the stored
    // request, so "6" is charged as 600 for o1. The first success uses the request up, and the
    // second finds nothing to charge.
    analytics.callFuncWithParam("onChargeSuccess", GameParam("ignored"));
    analytics.callFuncWithParam("onChargeSuccess", GameParam("ignored"));
    auto charges = JavaBridge::CallsTo(GameAnalytics::SDK_CLASS, "chargeTo3rd");
    // An ASSERT, because the next line indexes charges[0] and must not run on an empty result.
    ASSERT_EQ(charges.size(), 1u) << "a repeated success must not charge twice";
    EXPECT_EQ(charges[0].args, (Args{Text("o1"), std::int64_t(600), Text("CNY"), Text("001134")}));
}

TEST(GameParamTest, EachValueKeepsItsOwnType) {
    EXPECT_EQ(GameParam().getCurrentType(), ParamType::kParamTypeNull);
    EXPECT_EQ(GameParam(std::int32_t(7)).getIntValue(), 7);
    EXPECT_EQ(GameParam(true).getCurrentType(), ParamType::kParamTypeBool);
    EXPECT_EQ(GameParam(2.5f).getFloatValue(), 2.5f);
    // A literal must not decay to the boolean form.
    const GameParam literal("7");
    // Overload resolution prefers the built-in conversion from pointer to bool over the
    // user-defined one to std::string, so a literal stays text only if GameParam handles it
    // explicitly.
    EXPECT_EQ(literal.getCurrentType(), ParamType::kParamTypeString);
    EXPECT_EQ(literal.getStringValue(), "7");
    const GameParam map(TextMap{{"a", "1"}, {"b", "x&y"}});
    EXPECT_EQ(map.getCurrentType(), ParamType::kParamTypeStringMap);
    // getStrMapValue returns encoded text, so the map has to be decoded before "x&y" can be
    // compared.
    EXPECT_EQ(GameUtil::PubstringToDictionary(map.getStrMapValue()), (TextMap{{"a", "1"}, {"b", "x&y"}}));
    // Reading a value as another type yields an empty result, not an error.
    EXPECT_TRUE(map.getStringValue().empty());
}

TEST_F(AnalyticsBridgeTest, AnalyticsStartsWithTheChannelTagAndPluginQueriesStayOffTheDevice) {
    JavaBridge::Answer(JavaBridge::ActivityTarget, "getChannelTag", Text("tt_ads"));
    Game& game = Game::getInstance();
    game.initZelDB();
    // The tag has to be fetched before the init call, since it is that call's only argument.
    EXPECT_EQ(JavaBridge::Trace(),
              (std::vector<Text>{"activity.getChannelTag",
                                 Text(Game::ZELDB_ACTIVITY_CLASS) + "." + Game::ZELDB_INIT_METHOD}));
    EXPECT_EQ(JavaBridge::Calls().back().args, Args{Text("tt_ads")});

    // Forgets the two start-up calls, so that the final check for no calls covers just the lines
    // from here on.
    JavaBridge::Reset();
    game.init("key", "secret", "private", "https://login");
    game.loadALLPlugin();
    game.setIsAnaylticsEnabled(true);
    // One check for all the queries: it fails as soon as one of them returns true. Analytics
    // reports itself as disabled even after being switched on.
    EXPECT_FALSE(game.isAnaylticsEnabled() || game.isUserPluginExist() || game.isYAPPluginExist() ||
                 game.isAnalyticsPluginExist() || game.isPushPluginExist() || game.isAdTrackingPluginExist());
    // The joined text is empty only if each of the three parts is.
    EXPECT_EQ(game.getChannelId() + game.getCustomParam() + game.getFrameworkVersion(), "");
    EXPECT_TRUE(JavaBridge::Calls().empty());
}

TEST_F(AnalyticsBridgeTest, ActionResultsAreRegisteredForTheComponentsObjectByName) {
    GameObject* object = GameObject::Create("PlatformManager");
    const Component* component = object->AddComponent<Component>();
    // The component serves only to find its object: the name registered is that of the object,
    // next to the action type as an int and the method to call.
    GameUtil::registerActionCallback(User, *component, "UserExternalCall");
    EXPECT_EQ(JavaBridge::CallsTo(GameUtil::ACTION_RESULT_CLASS, "registerActionResultCallback").at(0).args,
              (Args{int(User), Text("PlatformManager"), Text("UserExternalCall")}));
}

} // namespace
} // namespace Vek::Engine
