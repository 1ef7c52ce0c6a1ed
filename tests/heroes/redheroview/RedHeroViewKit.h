/*
 * Gives the red-hero view tests a small world: in-memory tables, a roster with one owned hero, a
 * manager, localized texts and an active scene. The fixture's constructor publishes its roster and
 * manager through process-wide pointers and ports, and its destructor takes them back, so neither
 * may be used after a test ends. Derived fixtures build their view trees with MakeViewNode and
 * Node, set progress through Model(), and read the result with LitStars.
 */
#pragma once
// Shared by the red-hero view tests: hero 3 red with training line 1 (modules 1 to 3)
// and growth line 1 (modules 1 and 2), gift line 1 (three sections of one-level gifts, see
// AddGiftTree), four spells "spell <id>", every module of three stars named
// "star <module>.<index>" and of colour 1 (module 2: colour 9), the hero owned with uid 7, and views built
// with three star-map templates whose stars hold selection and activation objects.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "heroes/redhero/RedHeroManager.h"
#include "heroes/redhero/RedHeroModel.h"
#include "heroes/redheroview/RedHeroViewPorts.h"
#include "heroes/redheroview/StarMap.h"
#include "heroes/window/HeroViewKit.h"
#include "tests/heroes/core/HeroTestKit.h"
#include "ui/text/Localized.h"

#include <string>
#include <vector>

namespace Vek::Module::Hero::Testing {

class RedHeroViewFixture : public HeroTablesFixture {
protected:
    // Must not exceed 10, because a star's uuid keeps its index in the last decimal digit.
    static constexpr int kStarsPerModule = 3;
    static constexpr std::uint32_t kHeroUid = 7;

    RedHeroViewFixture()
        : HeroTablesFixture([](Core::Testing::BundleBuilder& bundle) { AddRedLines(bundle); }) {
        // Done before the hero is created, since Model() dereferences the red-hero model found on
        // that hero without a check.
        RedHeroModel::Plug();
        UserHeroData::instance = &roster;
        manager.userHeroData = &roster;
        // One text per line as id, semicolon, text; {0} takes a value, so text 743 reads "Module
        // 2" for module 2.
        Utils::Localized::Instance().ReadToDic(
            Utils::Localized::path, 0, std::string("206;Not yet\n832;Done\n743;Module {0}\n87;x\n224;:\n"));
        scene.MakeActive();
        hero = HeroInfo::CreateOwned(3, kHeroUid, false);
        roster.AddHero(hero);
        // Drops whatever ports were set before, so a test starts with the manager port alone and
        // adds the others it needs.
        RedHeroViewPorts::Current() = {};
        RedHeroViewPorts::Current().manager = [this] { return &manager; };
    }
    ~RedHeroViewFixture() override {
        // The manager port captured this fixture, so it has to go before the fixture does.
        RedHeroViewPorts::Current() = {};
        roster.Clear();
        UserHeroData::instance = nullptr;
        HeroGrowthLines::makeRedHero = nullptr;
    }
    // Static because it runs while the base class is being constructed, when this fixture's own
    // members do not exist yet.
    static void AddRedLines(Core::Testing::BundleBuilder& bundle) {
        PB::RedHeroConfig red;
        red.heroId(3);
        red.trainLine(1);
        red.growLine(1);
        red.giftLine(1);
        std::vector<PB::RedHeroGrowupConfig> stars;
        auto add = [&stars](unsigned type, int modules) {
            for (int module = 1; module <= modules; ++module)
                for (int index = 0; index < kStarsPerModule; ++index) {
                    PB::RedHeroGrowupConfig row;
                    row.type(type);
                    // Module 2, index 1 gives 10021. The type is not part of the number, so
                    // training and growth rows overlap in uuid.
                    row.uuid(10000 + module * 10 + index);
                    row.name("star " + std::to_string(module) + "." + std::to_string(index));
                    // Colour 9 lies beyond the three skies the window test installs, which makes
                    // module 2 the case for the upper limit.
                    row.color(module == 2 ? 9 : 1);
                    stars.push_back(std::move(row));
                }
        };
        add(1, 3);
        add(2, 2);
        std::vector<PB::RedHeroSpellConfig> spells(4);
        for (unsigned id = 1; id <= 4; ++id) {
            spells[id - 1].id(id);
            spells[id - 1].titleName("spell " + std::to_string(id));
        }
        bundle.Table("redhero", OneRow(std::move(red)))
            .Table("redhero_growup", stars)
            .Table("redhero_gift", GiftTree())
            .Table("redhero_spell", spells);
    }
    // Sections 1 and 2: gift 2k-1 at (k-1, 1) above its child, the gate 2k at (k-1, 2);
    // section 3: the gate 5 at (2, 2), child of gate 4 on its left.
    static std::vector<PB::RedHeroGiftConfig> GiftTree() {
        struct Gift {
            int uuid, section, x, y, parent;
        };
        // Read {4, 2, 1, 2, 3} as gift 4 of section 2 at (1, 2), child of gift 3; a parent of 0
        // means none.
        const Gift gifts[] = {
            {1, 1, 0, 1, 0}, {2, 1, 0, 2, 1}, {3, 2, 1, 1, 0}, {4, 2, 1, 2, 3}, {5, 3, 2, 2, 4}};
        std::vector<PB::RedHeroGiftConfig> rows;
        for (const Gift& gift : gifts) {
            PB::RedHeroGiftConfig row;
            row.line(1);
            row.uuid(gift.uuid);
            row.moduleId(static_cast<unsigned>(gift.section));
            row.level(1);
            row.xy = {gift.x, gift.y};
            // A root keeps an empty parent list rather than one that names gift 0.
            if (gift.parent != 0) row.puuid = {gift.parent};
            row.assetName("gift" + std::to_string(gift.uuid));
            row.assetType(gift.uuid == 5 ? 1 : 0);
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // Returns the live model, so tests set their progress here before they hand the hero to a view
    // or dispatch a change.
    RedHeroModel& Model() const { return *RedHeroModel::Of(*hero->heroVO); }

    // A view node with the three star-map templates and the labels and parts it names.
    static Engine::GameObject* MakeViewNode(const std::string& name, Engine::GameObject* parent,
                                            const std::vector<std::string>& labels,
                                            const std::vector<std::string>& parts) {
        using Engine::GameObject;
        GameObject* root = GameObject::Create(name, parent);
        GameObject* maps = GameObject::Create("maps", root);
        for (int layout = 0; layout < 3; ++layout) {
            GameObject* map = GameObject::Create("map" + std::to_string(layout), maps);
            GameObject* looks = GameObject::Create("looks", map);
            for (int colour = 0; colour < Constellation::kLooks; ++colour) {
                GameObject* look = GameObject::Create("look" + std::to_string(colour), looks);
                look->AddComponent<ConstellationItem>();
                GameObject::Create("selected", look);
                // Starts switched off, because LitStars takes this object's own active flag as the
                // sign of a lit star.
                GameObject::Create("activated", look)->SetActive(false);
            }
            for (int i = 0; i < kStarsPerModule; ++i)
                GameObject::Create("star" + std::to_string(i), map)->AddComponent<Constellation>()->id = i;
            // Added after the looks and stars, so they are all there when the container is
            // attached.
            map->AddComponent<ConstellationContainer>();
            map->SetActive(false);
        }
        for (const std::string& label : labels) Node(root, label)->AddComponent<Engine::UILabel>();
        for (const std::string& part : parts) Node(root, part);
        return root;
    }
    // The node at a slash path, made with its parents where missing.
    static Engine::GameObject* Node(Engine::GameObject* root, const std::string& path) {
        // Walks one name per pass. For "ui/costCell" the slash is at 2, then the end at 11, and 12
        // ends the loop. Existing children are reused, so paths with a common start share their
        // parents.
        Engine::GameObject* node = root;
        std::size_t from = 0;
        while (from <= path.size()) {
            // Without a further slash, find gives npos; the min turns that into the path's end, so
            // the last name is cut correctly.
            const std::size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            Engine::GameObject* next = node->FindChild(name);
            node = next ? next : Engine::GameObject::Create(name, node);
            from = slash + 1;
        }
        return node;
    }
    // Follows the order of the map's star list and needs each star to have its activation object.
    // It reads the object's own flag, so a hidden parent does not matter.
    static std::vector<bool> LitStars(const ConstellationContainer& map) {
        std::vector<bool> lit;
        for (const Constellation* star : map.cs) lit.push_back(star->ActivatedObj()->ActiveSelf());
        return lit;
    }

    UserHeroData roster;
    RedHeroManager manager;
    Engine::Scene scene;
    std::shared_ptr<HeroInfo> hero;
};

} // namespace Vek::Module::Hero::Testing
