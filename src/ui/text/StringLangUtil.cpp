#include "ui/text/StringLangUtil.h"

#include "ui/text/Localized.h"

namespace Vek::Utils {

namespace {
std::string Text(const char* key) { return Localized::Instance().Replace(std::string_view(key)); }

std::vector<std::string> Texts(std::initializer_list<const char*> keys) {
    std::vector<std::string> texts;
    texts.reserve(keys.size());
    for (const char* key : keys) texts.push_back(Text(key));
    return texts;
}
} // namespace

const StringLangUtil& StringLangUtil::Instance() {
    static const StringLangUtil instance;
    return instance;
}

std::string StringLangUtil::STR_ALREADY_FULL_LEVEL() const { return Text("36"); }
std::string StringLangUtil::STR_LEVEL() const { return Text("459"); }
std::string StringLangUtil::HAS_EQUIP() const { return Text("460"); }
std::string StringLangUtil::NON_EQUIP() const { return Text("461"); }
std::string StringLangUtil::STR_ENHANCE() const { return Text("462"); }
std::string StringLangUtil::STR_JEWEL() const { return Text("29"); }
std::string StringLangUtil::STR_ENHANCE_LEVEL() const { return Text("463"); }
std::string StringLangUtil::STR_BASE_PROPERTY() const { return Text("464"); }
std::string StringLangUtil::STR_LEVEL_MIN() const { return Text("34"); }
std::string StringLangUtil::STR_NONE() const { return Text("378"); }
std::string StringLangUtil::STR_EQUIP_GRADE() const { return Text("465"); }
std::string StringLangUtil::STR_REBIRTH_TITLE1() const { return Text("758"); }
std::string StringLangUtil::STR_REBIRTH_TITLE2() const { return Text("759"); }
std::string StringLangUtil::STR_REBIRTH_BUTTON1() const { return Text("760"); }
std::string StringLangUtil::STR_REBIRTH_BUTTON2() const { return Text("761"); }
std::string StringLangUtil::STR_REBIRTH_INFO1() const { return Text("762"); }
std::string StringLangUtil::STR_REBIRTH_INFO2() const { return Text("763"); }
std::string StringLangUtil::STR_NON_JEWEL_EQUIPED() const { return Text("466"); }
std::string StringLangUtil::STR_GRADE() const { return Text("467"); }
std::string StringLangUtil::STR_BASE() const { return Text("468"); }
std::string StringLangUtil::STR_OWN() const { return Text("469"); }
std::string StringLangUtil::STR_PIECE() const { return Text("470"); }
std::string StringLangUtil::STR_AGATE_STEP() const { return Text("471"); }
std::string StringLangUtil::STR_DAY() const { return Text("259"); }
std::string StringLangUtil::STR_CURRENT_OWN() const { return Text("472"); }
std::string StringLangUtil::STR_EXPIRED() const { return Text("473"); }
std::string StringLangUtil::STR_FEATURE() const { return Text("474"); }
std::string StringLangUtil::STR_SKILL() const { return Text("225"); }
std::string StringLangUtil::STR_GAIN() const { return Text("344"); }
std::string StringLangUtil::STR_EXPERIENCE() const { return Text("475"); }
std::string StringLangUtil::STR_DEF_FORMATION() const { return Text("476"); }
std::string StringLangUtil::STR_ATK_FORMATION() const { return Text("477"); }
std::string StringLangUtil::STR_DEFPLUS_FORMATION() const { return Text("478"); }
std::string StringLangUtil::STR_ATKPLUS_FORMATION() const { return Text("479"); }
std::string StringLangUtil::STR_BALANCE_FORMATION() const { return Text("480"); }
std::string StringLangUtil::STR_OPEN() const { return Text("293"); }
std::string StringLangUtil::STR_ATTACK() const { return Text("215"); }
std::string StringLangUtil::STR_TRIAL() const { return Text("481"); }
std::string StringLangUtil::STR_NTH() const { return Text("116"); }
std::string StringLangUtil::STR_STAGE() const { return Text("482"); }
std::string StringLangUtil::STR_COUNTDOWN() const { return Text("483"); }
std::string StringLangUtil::STR_WIPING() const { return Text("484"); }
std::string StringLangUtil::STR_WIPE() const { return Text("279"); }
std::string StringLangUtil::STR_DOT() const { return Text("128"); }
std::string StringLangUtil::STR_DOT2() const { return Text("485"); }
std::string StringLangUtil::STR_DOT3() const { return Text("486"); }
std::string StringLangUtil::STR_DOT4() const { return Text("487"); }
std::string StringLangUtil::STR_DOT5() const { return Text("488"); }
std::string StringLangUtil::STR_PROCESS() const { return Text("489"); }
std::string StringLangUtil::STR_UNSHORTLISTED() const { return Text("490"); }
std::string StringLangUtil::STR_RANK_MIN() const { return Text("491"); }
std::string StringLangUtil::STR_MULTI_SIGN() const { return Text("87"); }
std::string StringLangUtil::STR_BREAK_HERO() const { return Text("492"); }
std::string StringLangUtil::STR_BREAK_HORSE() const { return Text("493"); }
std::string StringLangUtil::STR_BREAK_SEAL() const { return Text("494"); }
std::string StringLangUtil::STR_BREAK_EQUIP() const { return Text("495"); }
std::string StringLangUtil::STR_Melt_EQUIP() const { return Text("764"); }
std::string StringLangUtil::STR_RESTRICTION() const { return Text("496"); }
std::string StringLangUtil::STR_DO_EQUIP() const { return Text("497"); }
std::string StringLangUtil::STR_DO_ALTER() const { return Text("498"); }
std::string StringLangUtil::STR_TOTAL_BATTLEPOINT() const { return Text("499"); }
std::string StringLangUtil::STR_BATTLEPOINT() const { return Text("500"); }
std::string StringLangUtil::STR_COLON() const { return Text("46"); }
std::string StringLangUtil::STR_UN() const { return Text("501"); }
std::string StringLangUtil::STR_RATION_CURR() const { return Text("502"); }
std::string StringLangUtil::STR_HORSE_SKILL_LEFT() const { return Text("503"); }
std::string StringLangUtil::STR_HORSE_SKILL_RIGHT() const { return Text("164"); }
std::string StringLangUtil::STR_SEAL_SKILL_LEFT() const { return Text("504"); }
std::string StringLangUtil::STR_SEAL_SKILL_RIGHT() const { return Text("164"); }
std::string StringLangUtil::STR_FUNCTION_UNOPEND() const { return Text("505"); }
std::string StringLangUtil::STR_COUNT() const { return Text("362"); }
std::string StringLangUtil::STR_QUIT() const { return Text("506"); }
std::string StringLangUtil::STR_EMPTY_JEWEL_SOCKET() const { return Text("507"); }
std::string StringLangUtil::STR_RESET_TIME() const { return Text("115"); }
std::string StringLangUtil::STR_TIME_LEFT() const { return Text("765"); }
std::string StringLangUtil::STR_RESET_GOLD() const { return Text("508"); }
std::string StringLangUtil::STR_SUPPLY_GAIN() const { return Text("766"); }
std::string StringLangUtil::STR_ARMORY_GAIN() const { return Text("767"); }
std::string StringLangUtil::STR_SUPPLY() const { return Text("768"); }
std::string StringLangUtil::STR_ARMORY() const { return Text("769"); }
std::string StringLangUtil::STR_FARM_BLOCK() const { return Text("770"); }
std::string StringLangUtil::FMT_FIREWORK_PASS() const { return Text("509"); }
std::string StringLangUtil::STR_REINFORCE() const { return Text("510"); }
std::string StringLangUtil::STR_ONLINE() const { return Text("511"); }
std::string StringLangUtil::STR_AGO() const { return Text("42"); }
std::string StringLangUtil::STR_LOGIN() const { return Text("512"); }
std::string StringLangUtil::STR_HOUR() const { return Text("513"); }
std::string StringLangUtil::STR_MIN() const { return Text("514"); }
std::string StringLangUtil::STR_GUILD_CLAIM() const { return Text("515"); }
std::string StringLangUtil::STR_BATTLE_WIN() const { return Text("187"); }
std::string StringLangUtil::STR_BATTLE_LOSE() const { return Text("188"); }
std::string StringLangUtil::STR_HAD_ATTACKED() const { return Text("185"); }
std::string StringLangUtil::STR_LAVE_NUM() const { return Text("516"); }
std::string StringLangUtil::STR_ITEMGET() const { return Text("401"); }
std::string StringLangUtil::STR_TRIAL_LEVEL() const { return Text("517"); }
std::string StringLangUtil::STR_RANKLIST_BATTLEPOWER() const { return Text("518"); }
std::string StringLangUtil::STR_RANKLIST_FAMILY() const { return Text("519"); }
std::string StringLangUtil::STR_RANKLIST_HUANGCHENG() const { return Text("520"); }
std::string StringLangUtil::STR_RANKLIST_SHUGUO() const { return Text("375"); }
std::string StringLangUtil::STR_RANKLIST_WEIGUO() const { return Text("374"); }
std::string StringLangUtil::STR_RANKLIST_WUGUO() const { return Text("376"); }
std::string StringLangUtil::STR_RANKLIST_UNIQUE() const { return Text("481"); }
std::string StringLangUtil::STR_RANKLIST_ARENA() const { return Text("521"); }
std::string StringLangUtil::STR_RANKLIST_LEFT() const { return Text("163"); }
std::string StringLangUtil::STR_RANKLIST_RIGHT() const { return Text("522"); }
std::string StringLangUtil::CHAT_PINGMIN() const { return Text("418"); }
std::string StringLangUtil::CHAT_COUNTRY() const { return Text("523"); }
std::string StringLangUtil::CHAT_GUILD() const { return Text("524"); }
std::string StringLangUtil::CHAT_SYSEM() const { return Text("525"); }
std::string StringLangUtil::CHAT_PERSONNAL() const { return Text("526"); }
std::string StringLangUtil::CHAT_WEIWANG() const { return Text("336"); }
std::string StringLangUtil::CHAT_SHUWANG() const { return Text("337"); }
std::string StringLangUtil::CHAT_WUWANG() const { return Text("338"); }
std::string StringLangUtil::skill() const { return Text("252"); }
std::string StringLangUtil::start() const { return Text("163"); }
std::string StringLangUtil::end() const { return Text("164"); }
std::string StringLangUtil::NationWarFormat() const { return Text("321"); }
std::string StringLangUtil::STR_TYPE() const { return Text("527"); }
std::string StringLangUtil::STR_POTENTIAL() const { return Text("528"); }
std::string StringLangUtil::STR_LEVEL_TH() const { return Text("529"); }
std::string StringLangUtil::STR_GLOBALPVP_KINGNAME() const { return Text("848"); }
std::string StringLangUtil::HSD_ZHUAN() const { return Text("530"); }
std::string StringLangUtil::HSD_STRING() const { return Text("531"); }
std::string StringLangUtil::HSD_WEIRUBANG() const { return Text("119"); }
std::string StringLangUtil::HSD_HART() const { return Text("532"); }
std::string StringLangUtil::HSD_RANK() const { return Text("533"); }
std::string StringLangUtil::NW_TASK_TIME() const { return Text("534"); }
std::string StringLangUtil::NW_TASK_TIME2() const { return "00:00:00"; }
std::string StringLangUtil::NW_ATTACK_ME() const { return Text("535"); }
std::string StringLangUtil::NW_TAKE_CITY() const { return Text("536"); }
std::string StringLangUtil::NW_CARD_CD() const { return Text("537"); }
std::string StringLangUtil::NW_CARD_USED() const { return Text("538"); }
std::string StringLangUtil::STR_MENU_CHAT() const { return Text("539"); }
std::string StringLangUtil::STR_FARM() const { return Text("771"); }
std::string StringLangUtil::STR_FARM_TIMES() const { return Text("772"); }
std::string StringLangUtil::STR_UPGRADE_COST() const { return Text("773"); }
std::string StringLangUtil::STR_GUILD_ANNNAME() const { return Text("540"); }
std::string StringLangUtil::STR_NOBILITY_AND_NAME() const { return Text("543"); }
std::string StringLangUtil::STR_SECOND() const { return Text("544"); }
std::string StringLangUtil::STR_GUILD_REMAIN() const { return Text("545"); }
std::string StringLangUtil::STR_COST_FORMAT() const { return Text("546"); }
std::string StringLangUtil::STR_NOBILITY_KEEP() const { return Text("547"); }
std::string StringLangUtil::STR_NOBILITY_UP() const { return Text("548"); }
std::string StringLangUtil::STR_NOBILITY_DOWN() const { return Text("549"); }
std::string StringLangUtil::STR_NW_TARGET() const { return Text("550"); }
std::string StringLangUtil::STR_NW_HONOUR() const { return Text("551"); }
std::string StringLangUtil::STR_NW_SIEGE() const { return Text("552"); }
std::string StringLangUtil::STR_NW_GUARD() const { return Text("377"); }
std::string StringLangUtil::STR_Melt_BATCH() const { return Text("774"); }
std::string StringLangUtil::STR_BREAK_BATCH() const { return Text("553"); }
std::string StringLangUtil::STR_TEAM() const { return Text("558"); }
std::string StringLangUtil::STR_GUILD_ACTION_OPEN() const { return Text("559"); }
std::string StringLangUtil::STR_ASSEMBLE_EQUIP() const { return Text("560"); }
std::string StringLangUtil::STR_ASSEMBLE_HERO() const { return Text("561"); }
std::string StringLangUtil::STR_ASSEMBLE_MATERIALS() const { return Text("assemblePlus1"); }
std::string StringLangUtil::STR_ASSEMBLE_SEAL() const { return Text("562"); }
std::string StringLangUtil::STR_DOWNLOADING() const { return Text("305"); }
std::string StringLangUtil::STR_BATTLE_POINTS() const { return Text("56"); }
std::string StringLangUtil::STR_TOMORROW_LEVEL() const { return Text("563"); }
std::string StringLangUtil::STR_NOT_OPENED() const { return Text("564"); }
std::string StringLangUtil::STR_OPEN_LEVEL() const { return Text("565"); }
std::string StringLangUtil::STR_PASSED() const { return Text("566"); }
std::string StringLangUtil::FMT_DAY() const { return Text("567"); }
std::string StringLangUtil::FMT_HHSS() const { return Text("568"); }
std::string StringLangUtil::ERR_NETERROR() const { return Text("569"); }
std::string StringLangUtil::ERR_CONFIRM() const { return Text("570"); }
std::string StringLangUtil::FMT_DDHH() const { return Text("571"); }
std::string StringLangUtil::STR_RATION_COST() const { return Text("572"); }
std::string StringLangUtil::STR_SUGGEST() const { return Text("573"); }
std::string StringLangUtil::ERR_PLATINIT() const { return Text("580"); }
std::string StringLangUtil::ERR_PLATLOGIN() const { return Text("581"); }
std::string StringLangUtil::ERR_PASSWORD() const { return Text("574"); }
std::string StringLangUtil::ERR_MISSACC() const { return Text("575"); }
std::string StringLangUtil::ERR_INVALIDID() const { return Text("582"); }
std::string StringLangUtil::ERR_LOCK() const { return Text("577"); }
std::string StringLangUtil::ERR_GUESTMISS() const { return Text("583"); }
std::string StringLangUtil::ERR_PLATEXIST() const { return Text("584"); }
std::string StringLangUtil::ERR_MISC() const { return Text("585"); }
std::string StringLangUtil::ERR_UPDATE() const { return Text("586"); }
std::string StringLangUtil::ERR_SECURITY() const { return Text("587"); }
std::string StringLangUtil::ERR_MULTILOGIN() const { return Text("588"); }
std::string StringLangUtil::ERR_INVALIDCODE() const { return Text("589"); }
std::string StringLangUtil::ERR_BOUND1() const { return Text("590"); }
std::string StringLangUtil::ERR_BOUND2() const { return Text("591"); }
std::string StringLangUtil::STR_BOUND_SUCCESS() const { return Text("592"); }
std::string StringLangUtil::STR_DUNGEON_LIMIT() const { return Text("593"); }
std::string StringLangUtil::ERR_LOGIN_MAINTAIN() const { return Text("609"); }
std::string StringLangUtil::STR_TRIONES_TIMES() const { return Text("610"); }
std::string StringLangUtil::STR_TRIONES_LEVEL() const { return Text("611"); }
std::string StringLangUtil::STR_FIGHT_TIMES() const { return Text("612"); }
std::string StringLangUtil::STR_CURRENT_LEVEL() const { return Text("613"); }
std::string StringLangUtil::STR_RECONN_TIMES() const { return Text("614"); }
std::string StringLangUtil::STR_GLOBAL_PVP_POPUP() const { return Text("615"); }
std::string StringLangUtil::STR_GLOBAL_TEXT() const { return Text("616"); }
std::string StringLangUtil::STR_GLOBAL_RANK() const { return Text("174"); }
std::string StringLangUtil::STR_GLOBAL_ICONNAME() const { return Text("321"); }
std::string StringLangUtil::STR_EQUIPMENT() const { return Text("555"); }
std::string StringLangUtil::STR_HERO() const { return Text("555"); }
std::string StringLangUtil::STR_SEAL() const { return Text("555"); }
std::string StringLangUtil::STR_JEWEL_CONFINE() const { return Text("775"); }
std::string StringLangUtil::STR_SOUL_CONFINE() const { return Text("776"); }
std::string StringLangUtil::STR_HAD() const { return Text("777"); }
std::string StringLangUtil::STR_TRIALDUP_OPENLEVEL() const { return Text("147"); }
std::string StringLangUtil::STR_HEROUPGRADE_SUPPORTNUM() const { return Text("heroUpgradeSupportNum"); }

std::vector<std::string> StringLangUtil::STR_GUILD_JOBS() const { return Texts({"325", "326", "327"}); }
std::vector<std::string> StringLangUtil::TEAM_NAMES() const { return Texts({"105", "106", "107"}); }
std::vector<std::string> StringLangUtil::DIFFICULTY() const { return Texts({"838", "839", "840"}); }
std::vector<std::string> StringLangUtil::_titleNames() const { return Texts({"403", "404", "405", "403", "404", "405"}); }
std::vector<std::string> StringLangUtil::STAGE1_GROUP_NAME() const { return Texts({"150", "151", "152", "153", "154"}); }
std::vector<std::string> StringLangUtil::STAGE2_GROUP_NAME() const { return Texts({"155", "156", "157", "158", "159", "160"}); }
std::vector<std::string> StringLangUtil::STAGE3_GROUP_NAME() const { return Texts({"161", "162"}); }
std::vector<std::string> StringLangUtil::FactionName() const { return Texts({"368", "369", "370"}); }
std::vector<std::string> StringLangUtil::FactionName2() const { return Texts({"371", "372", "373"}); }
std::vector<std::string> StringLangUtil::FactionName3() const { return Texts({"374", "375", "376", "377"}); }
std::vector<std::string> StringLangUtil::FactionName4() const { return Texts({"736", "737", "738"}); }
std::vector<std::string> StringLangUtil::ColorName() const { return Texts({"451", "452", "453", "454", "455", "456", "457", "757"}); }
std::vector<std::string> StringLangUtil::CartNames() const { return Texts({"62", "63", "64", "65", "66"}); }
std::vector<std::string> StringLangUtil::CartNames2() const { return Texts({"67", "68", "69", "70", "71"}); }
std::vector<std::string> StringLangUtil::NumberText() const { return Texts({"617", "618", "619", "620", "621", "622", "623", "624", "625", "626", "627"}); }
std::vector<std::string> StringLangUtil::CHAT_CONTRY() const { return Texts({"336", "337", "338"}); }
std::vector<std::string> StringLangUtil::CHAT_CHANNEL() const { return Texts({"525", "523", "524", "526"}); }
std::vector<std::string> StringLangUtil::GUILD_JOB_NAMES() const { return Texts({"541", "325", "326", "327"}); }
std::vector<std::string> StringLangUtil::GUILD_DONATE_TYPE() const { return Texts({"542", "349"}); }
std::vector<std::string> StringLangUtil::GUILD_BUILD_STRUCT() const { return Texts({"guildStruct1", "guildStruct2", "guildStruct3", "guildStruct4"}); }
std::vector<std::string> StringLangUtil::STR_BREAK_TYPE() const { return Texts({"554", "555", "556", "557"}); }
std::vector<std::string> StringLangUtil::STR_ASSEM_TYPE() const { return Texts({"555", "554", "557"}); }
std::vector<std::string> StringLangUtil::STR_COUNTY_TEXT() const { return Texts({"371", "372", "373"}); }
std::vector<std::string> StringLangUtil::ERR_LoginError() const { return Texts({"574", "575", "576", "577", "578"}); }
std::vector<std::string> StringLangUtil::ERR_ReloginError() const { return Texts({"578", "575", "579"}); }
std::vector<std::string> StringLangUtil::STR_BATCH_EQUIP() const { return Texts({"594", "595", "596", "597"}); }
std::vector<std::string> StringLangUtil::STR_BATCH_HORSE() const { return Texts({"598", "599", "600", "601"}); }
std::vector<std::string> StringLangUtil::STR_BATCH_HERO() const { return Texts({"602", "603", "604", "605"}); }
std::vector<std::string> StringLangUtil::STR_BATCH_SEAL() const { return Texts({"606", "607", "608", "608"}); }
std::vector<std::string> StringLangUtil::STR_GLOBAL_PVP_ICONNAMES() const { return Texts({"150", "151", "152", "153", "154"}); }

} // namespace Vek::Utils
