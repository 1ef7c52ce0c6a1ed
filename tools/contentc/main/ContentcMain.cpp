// vek_contentc: compiles the readable content sources at build time.
//
//   vek_contentc bundle --out <config.bytes> <table.json>...
//   vek_contentc text   --out <asset>        <source>
//   vek_contentc units  --out <battle.bytes> <units.json>
//   vek_contentc windows --out <folder> <template.json>...
//       each window template checked and compiled to <folder>/<asset>.bytes, with
//       <folder>/windows.json: {"resources": [{"name": <asset>, "url": "windows/<asset>.bytes",
//       "file": "windows/<asset>.bytes"}]} for the folder copied to windows/ of the stage
//   vek_contentc guide --out <folder> NewbieGuideData.json ScenariosData.json GameVarSetting.json
//       the guide's data assets checked as the client reads them, written compact to <folder>
//   vek_contentc manifest --out <assets.json> <manifest.json>...
//       the manifests' "resources" and "bundles" lists joined; a name may appear once
//   vek_contentc scripts --out <LuaScripts.bytes> <script root>
//       every .lua file below the root packed under its lookup name (its path below the
//       root with "/" between folders, without ".lua")
//   vek_contentc texts --out <stamp> <text table> <template or table.json>...
//       every text id a window template or table source lists under "texts" is a key of
//       the text table; the stamp is written once all are
//   vek_contentc iconart --out <folder> <assets.json> <item_type.json> <item table.json>...
//       the item icons' sheet ItemIconAtlas, a picture for each item icon that assets.json
//       does not list and the horse souls' sheets SoulItemIcon<colour>, with
//       <folder>/iconart.json naming them as iconart/<file>
//   vek_contentc soundart --out <folder> <assets.json> <sounds.json> <hero table.json>
//       a WAVE file of a short tone for each sound of the sound table and two voices of
//       each hero that assets.json does not list, with <folder>/soundart.json naming them
//       as soundart/<file>

#include "IconArt.h"
#include "SoundArt.h"

#include "activities/daily/AdviceTables.h"
#include "activities/daily/DailyTables.h"
#include "activities/quests/QuestConfig.h"
#include "activities/schedule/ActControlConfig.h"
#include "activities/shop/events/SnatchTables.h"
#include "activities/shop/events/WorshipTables.h"
#include "activities/shop/firework/FireworkTables.h"
#include "activities/shop/race/RaceTables.h"
#include "activities/shop/store/ShopTables.h"
#include "activities/shop/vip/VipCsv.h"
#include "activities/shop/vip/VipTables.h"
#include "activities/signin/RegisterTables.h"
#include "activities/timed/OpenActTables.h"
#include "battle/core/data/TypeHelper.h"
#include "battle/core/model/BattleTables.h"
#include "battle/core/scene/BattleTemplate.h"
#include "data/config/DataConfigRows.h"
#include "guide/data/GuideData.h"
#include "guild/model/GuildTables.h"
#include "heroes/barracks/BarrackTechTables.h"
#include "heroes/core/HeroTableRows.h"
#include "heroes/formation/FormationTables.h"
#include "heroes/lordskills/MasterSkillTables.h"
#include "heroes/treasure/PreciousTables.h"
#include "hud/HudTableRows.h"
#include "items/accessories/AccessoryTableRows.h"
#include "items/core/ItemTables.h"
#include "items/equipment/EquipmentTableRows.h"
#include "items/gemrefine/GemRefineTables.h"
#include "items/horses/HorseTableRows.h"
#include "items/legendeq/LegendEqTables.h"
#include "items/seals/SealTableRows.h"
#include "lua/LuaFileSources.h"
#include "nationwar/tables/NationWarTables.h"
#include "player/city/CityTableCsv.h"
#include "player/city/CityTableRows.h"
#include "player/farm/FarmTables.h"
#include "player/lord/ImperialDecreeManager.h"
#include "proto/ConfigInfo.h"
#include "proto/ConfigInfoList.h"
#include "proto/PropConfigLoader.h"
#include "proto/RandomNameConfig.h"
#include "pve/bosses/BossTables.h"
#include "pve/campaign/DungeonTables.h"
#include "pve/dragonhunt/DragonHuntModel.h"
#include "pve/herosoul/HSDupModel.h"
#include "pve/tower/TowerTables.h"
#include "pve/trial/TrialTables.h"
#include "pve/trialdup/TrialDupTables.h"
#include "pve/triones/TrionesTables.h"
#include "pvp/arena/ContestTables.h"
#include "pvp/nobility/NobilityTables.h"
#include "pvp/siege/tables/SiegeTables.h"
#include "social/HarmonyTreeBuilder.h"
#include "social/SocialInjectables.h"
#include "tools/contentc/ContentCompiler.h"
#include "tools/contentc/JsonToWire.h"
#include "tools/contentc/TextIds.h"
#include "ui/template/UiConfigRows.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/icons/ImageSizeConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;
using namespace Vek;

namespace {

// Binary mode hands over the bytes as they are on disk, carriage returns included, which is why
// TextTableKeys strips them itself. An empty file comes back as an empty string, and its reader
// decides whether that is an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Tools::Content::ContentError(path.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bytes go to a temporary file beside the target, which is then renamed over it. A failure
// noticed before the rename therefore leaves the previous output as it was, with the .tmp file
// possibly left next to it.
void WriteFile(const fs::path& path, std::string_view bytes) {
    // A bare file name has an empty parent path, so there is no folder to create.
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    fs::path temp = path;
    // Appending to the path keeps its own extension: config.bytes is written as config.bytes.tmp.
    // Staying in the same folder also keeps the rename on one file system.
    temp += ".tmp";
    {
        // The inner scope closes the stream before the rename. Without it, buffered bytes might
        // not be on disk yet, and some platforms refuse to rename a file that is still open.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw Tools::Content::ContentError(path.string() + ": cannot be written");
    }
    fs::rename(temp, path);
}

// Exit code 2 stands for a call of the wrong shape, apart from the 1 that main returns when a
// source fails.
int Usage() {
    std::cerr << "usage: vek_contentc bundle|text|units|battleworld|windows|guide|manifest|scripts|texts|"
                 "iconart|soundart "
                 "--out <file or "
                 "folder> <source>...\n";
    return 2;
}

// Every row class the client's tables use, and the readers of those with a text form.
const std::vector<Core::RowClassInfo>& RowClasses() {
    // Built on the first call, which only the bundle mode makes, and kept until the program ends,
    // so the returned reference stays valid.
    static const std::vector<Core::RowClassInfo> rows = [] {
        std::vector<Core::RowClassInfo> all;
        // The lists are joined in the order written here, and a class named by two lists would
        // stand in the result twice. A new group of tables takes part in bundles only once its
        // function is added. All the functions must return the same type, because the loop deduces
        // one type for the whole braced list.
        for (auto list : {Core::DataConfigRowClasses(),
                          Module::UI::UiConfigRowClasses(),
                          Utils::HudTableRowClasses(),
                          Module::CommonUI::WidgetTableRowClasses(),
                          Module::Inventory::ItemTableRowClasses(),
                          Module::Horse::HorseTableRowClasses(),
                          Module::Inventory::EquipmentTableRowClasses(),
                          Module::Inventory::AccessoryTableRowClasses(),
                          Module::Seal::SealTableRowClasses(),
                          Module::LegendEquip::LegendEqTableRowClasses(),
                          Module::GemRefine::GemRefineTableRowClasses(),
                          Module::Vip::VipTableRowClasses(),
                          Module::Hero::HeroTableRowClasses(),
                          Module::Chat::SocialConfigRowClasses(),
                          Module::Battle::BattleTableRowClasses(),
                          Module::ImperialCity::CityTableRowClasses(),
                          Module::Farmland::FarmTableRowClasses(),
                          Module::LordInfo::LordTableRowClasses(),
                          Module::Worship::WorshipTableRowClasses(),
                          Module::Snatch::SnatchTableRowClasses(),
                          Module::UIFormation::FormationRowClasses(),
                          Module::BarrackTech::BarrackTechRowClasses(),
                          Module::PreciousRowClasses(),
                          Module::MasterSkill::MasterSkillRowClasses(),
                          Module::Activity::ScheduleTableRowClasses(),
                          Module::Activity::QuestTableRowClasses(),
                          Module::Activity::SignInTableRowClasses(),
                          Module::Activity::AdviceTableRowClasses(),
                          Module::Activity::TimedActivityTableRowClasses(),
                          Module::Shop::ShopTableRowClasses(),
                          Module::Guild::GuildTableRowClasses(),
                          Module::Dungeon::DungeonTableRowClasses(),
                          Module::Trial::TrialTableRowClasses(),
                          Module::TrialDup::TrialDupTableRowClasses(),
                          Module::Activity::DailyTableRowClasses(),
                          Module::HorseRacing::RaceTableRowClasses(),
                          Module::Firework::FireworkTableRowClasses(),
                          Module::TowerTableRowClasses(),
                          Module::Triones::TrionesTableRowClasses(),
                          Module::BossTableRowClasses(),
                          Module::NationWar::NationWarTableRowClasses(),
                          Module::DragonHunt::DragonHuntTableRowClasses(),
                          Module::HeroSoulDup::HSDupTableRowClasses(),
                          Module::NationWar::SiegeTableRowClasses(),
                          Module::NationWar::ContestTableRowClasses(),
                          Module::NationWar::NobilityTableRowClasses()})
            all.insert(all.end(), list.begin(), list.end());
        return all;
    }();
    return rows;
}

// Tables that are one whole message instead of a list of rows.
const std::vector<const Core::PB::MessageDescriptor*>& MessageTables() {
    // Also built once on first use. It holds pointers rather than copies, so each descriptor named
    // here has to outlive the list.
    static const std::vector<const Core::PB::MessageDescriptor*> tables = [] {
        std::vector<const Core::PB::MessageDescriptor*> all{&Core::PB::RandomNameConfig::kDescriptor,
                                                            &Core::PB::PropConfigLoader::kDescriptor};
        for (const Core::PB::MessageDescriptor* table : Module::Inventory::ItemMessageTables())
            all.push_back(table);
        return all;
    }();
    return tables;
}

// Pairs a row class's full name with the function that makes its rows from text. Most names come
// from the class's own ConfigRow, so they follow a rename; the one written as a literal has to be
// kept in step by hand.
constexpr Tools::Content::TextTableReader kTextReaders[] = {
    {Core::ConfigRow<Core::PB::MenuConfig>::fullName, &Module::UI::MenuRowsFromText},
    {"Vek.Module.Harmony.HarmonyNodeItem", &Module::Harmony::HarmonyRowsFromWordList},
    {Core::ConfigRow<Core::PB::VipConfig>::fullName, &Module::Vip::VipRowsFromCsvText},
    {Core::ConfigRow<Core::PB::ImperialCityStructureInfoConfig>::fullName,
     &Module::ImperialCity::InfoRowsFromCsvText},
    {Core::ConfigRow<Core::PB::ImperialCityStructureLevelConfig>::fullName,
     &Module::ImperialCity::LevelRowsFromCsvText},
};

// Each template is compiled and written in turn, and windows.json is written last from the names
// gathered on the way. If a template fails, earlier .bytes files may already be new while
// windows.json is still the old one. With no templates it is still written, with an empty list.
void CompileWindows(const fs::path& folder, const std::vector<fs::path>& sources) {
    nlohmann::json resources = nlohmann::json::array();
    std::map<std::string, std::string> sourceOf;
    for (const fs::path& source : sources) {
        std::string where = source.filename().string();
        std::string asset, error;
        std::string bytes = Module::UI::CompileWindowTemplate(ReadFile(source), where, &asset, &error);
        // Empty output is the sign of failure here, and the reason is then in error.
        if (bytes.empty()) throw Tools::Content::ContentError(error);
        // The asset name comes out of the template, not from its file name, so two differently
        // named files can collide. The second would overwrite the first one's .bytes file; the map
        // remembers which source made each asset so the error can name both.
        auto [it, fresh] = sourceOf.emplace(asset, where);
        if (!fresh)
            throw Tools::Content::ContentError(where + ": the template " + asset + " is already made by " +
                                               it->second);
        WriteFile(folder / (asset + ".bytes"), bytes);
        // The listed path starts with windows/ although the file was written straight into folder:
        // an asset called Shop is written to folder/Shop.bytes and listed as windows/Shop.bytes.
        std::string file = "windows/" + asset + ".bytes";
        resources.push_back({{"name", asset}, {"url", file}, {"file", file}});
    }
    WriteFile(folder / "windows.json", nlohmann::json{{"resources", resources}}.dump(1));
}

// Entries are copied whole, with whatever other fields they have, in the order of the sources and
// then of the entries.
void JoinManifests(const fs::path& out, const std::vector<fs::path>& sources) {
    // Both lists exist from the start, so the joined file has them even when no source does.
    nlohmann::json joined = {{"resources", nlohmann::json::array()}, {"bundles", nlohmann::json::array()}};
    // One map covers both lists, so a resource and a bundle may not share a name either, not even
    // within a single manifest. Entries without a name count as having the empty one, which makes
    // a second such entry a duplicate.
    std::map<std::string, std::string> sourceOf;
    for (const fs::path& source : sources) {
        std::string where = source.filename().string();
        auto manifest = nlohmann::json::parse(ReadFile(source), nullptr, false);
        // Malformed JSON parses to a discarded value, which is not an object and so is refused
        // here as well.
        if (!manifest.is_object())
            throw Tools::Content::ContentError(source.string() + ": not a manifest object");
        for (const char* list : {"resources", "bundles"}) {
            for (const auto& entry : manifest.value(list, nlohmann::json::array())) {
                std::string name = entry.value("name", std::string());
                auto [it, fresh] = sourceOf.emplace(name, where);
                if (!fresh)
                    throw Tools::Content::ContentError(where + ": the asset \"" + name + "\" is listed by " +
                                                       it->second + " too");
                joined[list].push_back(entry);
            }
        }
    }
    WriteFile(out, joined.dump(1));
}

// The table is read once and its keys serve every source.
void CheckTexts(const fs::path& stamp, const fs::path& table, const std::vector<fs::path>& sources) {
    const std::set<std::string> keys = Tools::Content::TextTableKeys(ReadFile(table));
    std::string problems;
    for (const fs::path& source : sources) {
        // The folder is kept in front of the file name so that files of the same name can be told
        // apart: content/hud/menu.json is reported as hud/menu.json.
        const std::string where = source.parent_path().filename().string() + "/" + source.filename().string();
        auto document = nlohmann::json::parse(ReadFile(source), nullptr, false);
        // Only unreadable JSON is refused at this point. A valid document that is not an object
        // has no "texts" and passes through CheckTextIds.
        if (document.is_discarded()) throw Tools::Content::ContentError(where + ": not valid JSON");
        try {
            Tools::Content::CheckTextIds(document, keys, where);
        } catch (const Tools::Content::ContentError& error) {
            // The error is kept instead of ending the run, so one build reports the problems of
            // all sources, one per line. Invalid JSON is not gathered this way and stops the loop
            // at once.
            problems += (problems.empty() ? "" : "\n") + std::string(error.what());
        }
    }
    if (!problems.empty()) throw Tools::Content::ContentError(problems);
    // Reached only when no source had a problem. After a failure the stamp keeps its old time or
    // does not exist, so a build that goes by it runs the check again.
    WriteFile(stamp, "checked\n");
}

// Each script is stored under a key that leaves out the extension, together with its name and its
// text. For a file ui/Main.lua below the root the key is ui/Main and the name is ui/Main.lua.
void PackScripts(const fs::path& out, const fs::path& root) {
    Module::LuaFileSources sources;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The extension is compared exactly, so a file ending in .LUA is passed over.
        if (!entry.is_regular_file() || entry.path().extension() != ".lua") continue;
        fs::path relative = entry.path().lexically_relative(root);
        // The name has to be taken before the next line, because replace_extension changes
        // relative itself. generic_string gives forward slashes on every platform, which keeps the
        // keys the same wherever the pack is built.
        const std::string name = relative.generic_string();
        const std::string key = relative.replace_extension().generic_string();
        sources.Sources[key] = Module::FileSourcesInfo{name, ReadFile(entry.path())};
    }
    // Init.lua must lie directly in the root; one in a folder ui would have the key ui/Init and
    // not count. This also stops an empty or wrong root from being packed.
    if (!sources.Sources.count("Init")) throw Tools::Content::ContentError(root.string() + ": no Init.lua");
    WriteFile(out, sources.Encode());
}

// The guide's data assets, each read as the client reads it (a text it would refuse
// fails the build) and written compact under its own name.
void CompileGuide(const fs::path& folder, const std::vector<fs::path>& sources) {
    using Reader = bool (*)(const std::string&, std::string&);
    // Keyed by file name without extension. The readers return different types, so each lambda
    // reduces its result to whether there is one, and having no captures lets it convert to the
    // plain function pointer Reader.
    static const std::map<std::string, Reader> kReaders = {
        {"NewbieGuideData",
         [](const std::string& text, std::string& error) {
             return Module::NewbieGuide::ReadNewbieGuideData(text, error).has_value();
         }},
        {"ScenariosData",
         [](const std::string& text, std::string& error) {
             return Module::Scenarios::ReadScenariosData(text, error).has_value();
         }},
        {"GameVarSetting",
         [](const std::string& text, std::string& error) {
             return Core::ReadGameVarSetting(text, error).has_value();
         }},
    };
    for (const fs::path& source : sources) {
        // The stem of data/GameVarSetting.json is GameVarSetting, which picks the reader and also
        // names the output, so a renamed source is refused.
        const std::string name = source.stem().string();
        const auto reader = kReaders.find(name);
        if (reader == kReaders.end())
            throw Tools::Content::ContentError(source.filename().string() + ": no guide asset of that name");
        const std::string text = ReadFile(source);
        std::string error;
        if (!reader->second(text, error))
            throw Tools::Content::ContentError(source.filename().string() + ": " + error);
        // The reader's result was only a verdict, so the text is parsed again to be rewritten.
        // This parse throws on bad JSON, and main reports that like any other failure.
        auto document = nlohmann::json::parse(text);
        // Drops a "comment" at the top level only, and does nothing if there is none. Since this
        // follows the reader's check, the reader sees the text with its comment.
        document.erase("comment");
        WriteFile(folder / (name + ".json"), document.dump());
    }
}

} // namespace

// The arguments are the mode, the word --out, the output path and then the sources. Each branch
// also tests how many sources its mode takes, so a known mode with the wrong number falls through
// to Usage like an unknown one. The result is 0 on success, 1 when a step throws and 2 for a wrong
// call.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Windows may be compiled from no template at all: the list is then empty.
    const bool sourcesOptional = !args.empty() && args[0] == "windows";
    // The size is tested first, so args[1] is read only when it exists. The same test makes
    // args[2] and the start of the sources valid below.
    if (args.size() < (sourcesOptional ? 3u : 4u) || args[1] != "--out") return Usage();
    const std::string& mode = args[0];
    fs::path out = args[2];
    std::vector<fs::path> sources(args.begin() + 3, args.end());
    try {
        if (mode == "bundle") {
            Tools::Content::ContentCompiler compiler(RowClasses(), kTextReaders, MessageTables());
            Core::PB::Bytes bytes = compiler.CompileBundle(sources);
            // The view only points into bytes, which must live until WriteFile returns.
            WriteFile(out, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        } else if (mode == "windows") {
            CompileWindows(out, sources);
        } else if (mode == "guide" && !sources.empty()) {
            CompileGuide(out, sources);
        } else if (mode == "manifest") {
            JoinManifests(out, sources);
        } else if (mode == "scripts" && sources.size() == 1) {
            PackScripts(out, sources[0]);
        } else if (mode == "texts" && !sources.empty()) {
            // The first source is the text table, and the rest are the documents to check against
            // it. With the table alone, the stamp is written without any document being read.
            CheckTexts(out, sources[0], {sources.begin() + 1, sources.end()});
        } else if (mode == "iconart" && sources.size() >= 3) {
            // At least three sources are needed: the asset list, the item types and one or more
            // item tables.
            Tools::Content::DrawIconArt(out, sources[0], sources[1], {sources.begin() + 2, sources.end()});
        } else if (mode == "soundart" && sources.size() == 3) {
            // The three sources are told apart by position alone, so their order on the command
            // line matters.
            Tools::Content::DrawSoundArt(out, sources[0], sources[1], sources[2]);
        } else if (mode == "text" && sources.size() == 1) {
            WriteFile(out, Tools::Content::ContentCompiler::CompileText(ReadFile(sources[0])));
        } else if (mode == "battleworld" && sources.size() == 1) {
            // The battle template: read as the client reads it, so a template the client
            // would refuse fails the build; written without its comment.
            auto source = nlohmann::json::parse(ReadFile(sources[0]), nullptr, false);
            // Parsing was told not to throw, so malformed text has to be caught here, before
            // FromJson gets the value.
            if (source.is_discarded())
                throw Tools::Content::ContentError(sources[0].string() + ": not valid JSON");
            Module::Battle::BattleTemplate checked;
            std::string problem;
            // Only the verdict and the message in problem are used. What gets written is the JSON
            // itself, not the filled template.
            if (!Module::Battle::BattleTemplate::FromJson(source, checked, problem))
                throw Tools::Content::ContentError(sources[0].filename().string() + ": " + problem);
            source.erase("comment");
            WriteFile(out, source.dump());
        } else if (mode == "units" && sources.size() == 1) {
            // The battle data's classes, with the type codes the client reads them by.
            const Module::Battle::TypeHelper& battle = Module::Battle::TypeHelper::Shared();
            std::vector<const Core::PB::MessageDescriptor*> twins = Module::Battle::TypeHelper::TwinClasses();
            // The classes refer to battle through the lambda's reference and the types pointer, so
            // battle has to stay alive until CompileUnits is done.
            Tools::Content::UnitClasses classes{
                .twins = twins,
                .codeOf = [&battle](std::string_view twin) { return battle.CodeOfTwin(twin); },
                .types = &battle.Types()};
            auto source = nlohmann::json::parse(ReadFile(sources[0]), nullptr, false);
            if (source.is_discarded())
                throw Tools::Content::ContentError(sources[0].string() + ": not valid JSON");
            Core::PB::Bytes bytes = Tools::Content::ContentCompiler::CompileUnits(
                source, classes, sources[0].filename().string());
            WriteFile(out, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
        } else {
            return Usage();
        }
    } catch (const std::exception& error) {
        // ContentError, JSON errors and file system errors all derive from std::exception, so each
        // ends as one message on the error stream and exit code 1 for the build to stop on.
        std::cerr << "vek_contentc: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
