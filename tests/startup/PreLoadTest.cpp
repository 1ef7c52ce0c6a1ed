/*
 * Checks the order in which a pre-load requests its templates, builds the home city in advance,
 * reports its finish and opens the loading window. FakeHost stands in for the asset and window
 * managers and can answer a load inside the request or later, when the test asks. The host and the
 * finish signal's listener write to one journal, so the expectations compare complete sequences.
 */
#include "engine/bundle/Asset.h"
#include "startup/AppSignals.h"
#include "startup/PreLoadManager.h"
#include "tests/core/LogCapture.h"
#include "ui/framework/MenuConfigTable.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <set>

using namespace Vek;
using namespace Vek::Core;
using namespace Vek::Core::Testing;

namespace {

using Journal = std::vector<std::string>;

Module::UI::MenuConfig Row(int menuId, std::string prefab, bool preload) {
    Module::UI::MenuConfig row;
    row.menuId = menuId;
    row.prefabName = std::move(prefab);
    row.isPreLoad = preload;
    return row;
}

// The asset and window managers: assets answer at once when `held`, otherwise when
// the test calls Answer; names in `missing` fail to load.
class FakeHost final : public IPreloadHost {
public:
    explicit FakeHost(Journal& journal) : journal_(journal) {}

    Module::UI::IMenuConfigSource* MenuConfigs() override { return &table; }
    std::shared_ptr<AssetList> LoadList(const std::string& tag, AssetCells cells, bool,
                                        std::function<void()> done, bool) override {
        journal_.push_back("LoadList " + tag + " " + std::to_string(cells->size()));
        // Stored before answering, because Answer looks the load up by its index.
        loads.push_back({cells, std::move(done)});
        // An empty request is answered at once even when `held` is false, as there is nothing to
        // wait for. The null result tells the caller that no load is still running.
        if (held || cells->empty()) {
            Answer(loads.size() - 1);
            return nullptr;
        }
        return std::make_shared<AssetList>();
    }
    bool HasWindow(int menuId) const override { return windows.count(menuId) > 0; }
    void OpenMenu(int menuId, Module::UI::Parameters parameters) override {
        std::string line = "OpenMenu " + std::to_string(menuId);
        for (const std::any& parameter : *parameters) {
            // The pointer form of any_cast gives null on a type mismatch instead of throwing, so
            // each parameter can be tried against several types. The type has to match exactly,
            // here a shared_ptr to ILoadList.
            if (const bool* flag = std::any_cast<bool>(&parameter))
                line += *flag ? " true" : " false";
            else if (std::any_cast<std::shared_ptr<ILoadList>>(&parameter))
                line += " list";
        }
        journal_.push_back(line);
    }
    bool BuildHomeCity(const Engine::AssetPtr& windowTemplate, const Module::UI::MenuConfig& row) override {
        journal_.push_back("BuildHomeCity " + windowTemplate->Name() + " " + std::to_string(row.menuId));
        // From now on HasWindow reports this window as existing.
        windows.insert(row.menuId);
        return true;
    }

    void Answer(std::size_t load) {
        // The pair is copied, so a callback that starts another load and makes `loads` grow cannot
        // invalidate what is used here.
        auto [cells, done] = loads.at(load);
        for (AssetCell& cell : *cells) {
            Engine::AssetPtr object;
            // A missing name leaves the object null, and its callback still runs; `done` follows
            // only after every cell was answered.
            if (!missing.count(cell.name)) object = std::make_shared<Engine::TextAsset>(cell.name, "");
            cell.cb(cell.name, object);
        }
        done();
    }

    Module::UI::MenuConfigTable table;
    bool held = false;
    std::set<std::string> missing;
    // Ids of the windows that exist, put in by a test or by BuildHomeCity.
    std::set<int> windows;
    // Requests in the order they were made; the position is the index that Answer takes.
    std::vector<std::pair<AssetCells, std::function<void()>>> loads;

private:
    Journal& journal_;
};

// The journal is declared before the host because the host is constructed with a reference to it
// and must not outlive it.
struct PreLoad {
    Journal journal;
    LogCapture log;
    std::shared_ptr<FakeHost> host = std::make_shared<FakeHost>(journal);
    PreLoadManager manager;

    PreLoad() {
        manager.host = host;
        manager.finishSignal = std::make_shared<PreLoadFinishSignal>();
        manager.finishSignal->AddListener([this] {
            // Records the manager's state at the moment of the signal: "Finished true" shows that
            // the flag was already set when listeners ran.
            journal.push_back(std::string("Finished ") + (manager.IsPreLoadFinish() ? "true" : "false"));
        });
        // Two of the three rows are marked for pre-loading, hence "LoadList preload 2" in the
        // expectations.
        host->table.Add(Row(15, "ImperialCityPanel", true));
        host->table.Add(Row(30, "BagPanel", true));
        host->table.Add(Row(40, "ShopPanel", false));
    }
};

// With held assets the answers arrive inside LoadList, so building and finishing come before
// StartPreLoad opens window 21. No load is left to follow, so the window gets only the flag.
TEST(PreLoad, HeldTemplatesFinishInsideTheStartBeforeTheLoadingWindowWhichGetsNoList) {
    PreLoad p;
    p.host->held = true;
    p.manager.StartPreLoad();
    EXPECT_EQ(p.journal, (Journal{"LoadList preload 2", "BuildHomeCity ImperialCityPanel 15", "Finished true",
                                  "OpenMenu 21 false"}));
    EXPECT_TRUE(p.log.Contains("Instantiate ImperialCityPanelView Finish"));
    EXPECT_TRUE(p.log.Contains("PreLoad Finish !!!"));
}

// The window opens first and receives the running list. Answer(0) later builds the home city and
// then finishes, without opening the window again.
TEST(PreLoad, TemplatesStillLoadingAreHandedToTheLoadingWindowAndFinishWhenTheyAnswer) {
    PreLoad p;
    p.manager.StartPreLoad();
    EXPECT_EQ(p.journal, (Journal{"LoadList preload 2", "OpenMenu 21 false list"}));
    EXPECT_FALSE(p.manager.IsPreLoadFinish());
    p.host->Answer(0);
    EXPECT_EQ(p.journal, (Journal{"LoadList preload 2", "OpenMenu 21 false list",
                                  "BuildHomeCity ImperialCityPanel 15", "Finished true"}));
}

TEST(PreLoad, NothingMarkedForPreLoadingFinishesAtOnce) {
    PreLoad p;
    // Replaces the rows added by the constructor; the only row left is not marked, so the request
    // has 0 cells.
    p.host->table = Module::UI::MenuConfigTable();
    p.host->table.Add(Row(40, "ShopPanel", false));
    p.manager.StartPreLoad();
    EXPECT_EQ(p.journal, (Journal{"LoadList preload 0", "Finished true", "OpenMenu 21 false"}));
}

TEST(PreLoad, TheHomeCityIsNotBuiltInAdvanceWhenItsTemplateFailsOrItsWindowExists) {
    // Each function prepares one reason not to build. Both cases still load 2 templates and
    // finish, so neither a failed template nor an existing window may hold up the login.
    const std::pair<const char*, void (*)(FakeHost&)> cases[] = {
        {"template fails", [](FakeHost& host) { host.missing.insert("ImperialCityPanel"); }},
        {"window exists", [](FakeHost& host) { host.windows.insert(15); }},
    };
    for (const auto& [name, arrange] : cases) {
        SCOPED_TRACE(name);
        PreLoad p;
        p.host->held = true;
        arrange(*p.host);
        p.manager.StartPreLoad();
        EXPECT_EQ(p.journal, (Journal{"LoadList preload 2", "Finished true", "OpenMenu 21 false"}));
    }
}

// Load 0 belongs to the first start and load 1 to the second. Answering 0 must leave no trace, or
// a stale answer could finish the new pre-load before its own templates have arrived.
TEST(PreLoad, AnswersOfAnEarlierPreLoadAreDroppedOnceANewOneStarted) {
    PreLoad p;
    p.manager.StartPreLoad();
    p.manager.StartPreLoad();
    p.journal.clear();
    p.host->Answer(0);
    EXPECT_TRUE(p.journal.empty()) << "the first login's answers neither build nor finish";
    EXPECT_FALSE(p.manager.IsPreLoadFinish());
    p.host->Answer(1);
    EXPECT_EQ(p.journal, (Journal{"BuildHomeCity ImperialCityPanel 15", "Finished true"}));
}

// No host is set, so nothing could ever answer a load. The finish therefore has to come inside
// StartPreLoad itself.
TEST(PreLoad, WithoutAssetAndWindowManagersThePreLoadStillFinishes) {
    LogCapture log;
    PreLoadManager manager;
    bool finished = false;
    manager.finishSignal = std::make_shared<PreLoadFinishSignal>();
    manager.finishSignal->AddListener([&] { finished = true; });
    manager.StartPreLoad();
    EXPECT_TRUE(finished);
    EXPECT_TRUE(manager.IsPreLoadFinish());
}

} // namespace
