/*
 * Lets Lua scripts create, look up, read and refill the client's items, heroes, attributes and
 * battles. Objects cross into Lua as records tagged with a type name; BindFields gives those names
 * their readable fields, and the other binders add the "VekHostAPI" calls that make records or
 * take them back. Attribute lists are refilled by one path: the text is parsed and resolved in
 * PropsOf, Refill replaces the content silently, and a notification follows. Bad arguments mostly
 * throw std::invalid_argument, while a missing factory or battle manager throws
 * std::runtime_error.
 */
#include "lua/VekHostRecordBindings.h"

#include "battle/core/record/BattleVO.h"
#include "battle/core/service/BattleManager.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/core/HeroManager.h"
#include "heroes/core/HeroVO.h"
#include "heroes/core/UserHeroData.h"
#include "items/core/Item.h"
#include "items/core/ItemFactory.h"
#include "items/jewels/JewelItem.h"
#include "lua/HostArgs.h"
#include "lua/LuaPropsBridge.h"
#include "player/props/Prop.h"
#include "player/props/PropList.h"
#include "player/props/PropStatic.h"
#include "proto/Codec.h"
#include "proto/S_Battle_Request_0x210.h"

#include <span>
#include <stdexcept>
#include <vector>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using Engine::LuaRecord;
using HostArgs::Int;
using K = Engine::LuaArgKind;

using HeroPtr = std::shared_ptr<Hero::HeroInfo>;
using ListPtr = Hero::HeroVO::ListPtr;

// The script-fed attribute lists of a hero's growth record, each with the host call that
// refills it and the field the scripts read it by.
struct HeroPropList {
    const char* change;
    const char* field;
    // A pointer to member names the list without a hero, so one row serves both the field reader
    // and the refill call for whichever hero the script passes.
    ListPtr Hero::HeroVO::*list;
};

// Rows may be renamed or added at the end, but the third one must stay at index 2, because
// BindProps picks the list of its three-argument call by that position. The array has static
// storage, which the lambdas that capture a row by reference rely on.
constexpr HeroPropList kHeroPropLists[] = {
    {"ChangeGoldHeroProps", "goldHeroModelProps", &Hero::HeroVO::goldHeroModelProps},
    {"ChangeVioletHeroProps", "violetHeroModelProps", &Hero::HeroVO::violetHeroModelProps},
    {"ChangeBuquHeroProps", "buqusProps", &Hero::HeroVO::buqusProps},
    {"ChangeCarmotHeroProps", "carmotHeroModelProps", &Hero::HeroVO::carmotHeroModelProps},
    {"ChnageDarkHeroProps", "darkHeroProps", &Hero::HeroVO::darkHeroProps},
};

// Returns a reference to the list inside the hero's growth record. The local shared pointer is
// gone on return, so the reference holds only as long as the hero keeps that same list.
Props::PropList& HeroList(const HeroPtr& hero, const HeroPropList& entry) {
    // A hero without a growth record and one whose list pointer is null end in the same error,
    // which names the script field.
    const ListPtr list = hero->heroVO ? (*hero->heroVO).*entry.list : nullptr;
    if (!list) throw std::invalid_argument(std::string("the hero has no ") + entry.field);
    return *list;
}

// The attribute entries of the numbers, all found before anything changes.
Props::PropArray PropsOf(const std::string& propsKeys) {
    // Filled by the parser with the piece it could not read, so that the error can quote it.
    std::string badPiece;
    const auto numbers = LuaPropsBridge::ParseAttributeNumbers(propsKeys, &badPiece);
    if (!numbers) throw std::invalid_argument("\"" + badPiece + "\" is no attribute number");
    Props::PropArray props;
    for (int number : *numbers) {
        // One unknown number rejects the whole text: if the first two of three numbers resolve and
        // the third does not, the two entries gathered so far are dropped with the local array.
        auto prop = Props::PropStatic::ToProp(number);
        if (!prop) throw std::invalid_argument("no attribute entry of number " + std::to_string(number));
        props.push_back(std::move(prop));
    }
    return props;
}

// Empties the list and appends the entries, all without notifying.
void Refill(Props::PropList& list, const Props::PropArray& props) {
    // Clearing first makes this a replacement: a list of five entries refilled with two ends with
    // two, not seven. The caller must notify afterwards, or listeners keep showing the old values.
    list.Clear();
    list.Add(props, false);
}

// The instance is looked up at each call, so the bindings can be registered before the factory
// exists; a script that calls too early gets the exception.
Inventory::ItemFactory& Items() {
    if (!Inventory::ItemFactory::instance) throw std::runtime_error("no item factory");
    return *Inventory::ItemFactory::instance;
}

Battle::BattleManager& RecordBattles() {
    if (!Battle::BattleManager::instance) throw std::runtime_error("no battle service");
    return *Battle::BattleManager::instance;
}

// A battle request as the scripts hold it: the raw body of the server's reply.
std::shared_ptr<const Core::PB::S_Battle_Request_0x210> BattleRequest(const LuaCall& c, int index) {
    // The text must stay in this local while decoding runs, since the span below only points into
    // it. The span takes its length from size(), so zero bytes inside the body do not cut it
    // short.
    const std::string body = c.String(index);
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    Core::PB::DecodeResult result;
    std::shared_ptr<const Core::PB::S_Battle_Request_0x210> message =
        Core::PB::DecodeAs<Core::PB::S_Battle_Request_0x210>(bytes, &result);
    // A null message means the decode failed; the reason is in the result and goes into the error
    // text, so callers can count on a message that is not null.
    if (!message)
        throw std::invalid_argument("the battle request does not decode: " +
                                    std::string(Core::PB::DecodeErrorText(result.error)));
    return message;
}

// Binds getters only, each run when a script reads the field, so a record shows the current state
// of its object. Ids and counts are pushed as double, which holds whole numbers exactly up to 2 to
// the power of 53.
void BindFields(Engine::LuaState& state) {
    const auto item = [](const LuaRecord& r) { return Engine::LuaRecordValue<Inventory::Item>(&r); };
    state.RecordField(kItemRecord, "id",
                      [item](LuaCall& c, const LuaRecord& r) { c.Push(double(item(r)->ItemId())); });
    state.RecordField(kItemRecord, "count",
                      [item](LuaCall& c, const LuaRecord& r) { c.Push(double(item(r)->Count())); });
    state.RecordField(kItemRecord, "name",
                      [item](LuaCall& c, const LuaRecord& r) { c.Push(std::string_view(item(r)->Name())); });
    state.RecordField(kItemRecord, "uid",
                      [item](LuaCall& c, const LuaRecord& r) { c.Push(double(item(r)->UniqueId())); });

    const auto hero = [](const LuaRecord& r) { return Engine::LuaRecordValue<Hero::HeroInfo>(&r); };
    state.RecordField(kHeroRecord, "id",
                      [hero](LuaCall& c, const LuaRecord& r) { c.Push(double(hero(r)->config.id())); });
    state.RecordField(kHeroRecord, "uid",
                      [hero](LuaCall& c, const LuaRecord& r) { c.Push(double(hero(r)->uid())); });
    state.RecordField(kHeroRecord, "name", [hero](LuaCall& c, const LuaRecord& r) {
        c.Push(std::string_view(hero(r)->config.name()));
    });
    for (const HeroPropList& entry : kHeroPropLists)
        state.RecordField(kHeroRecord, entry.field, [hero, &entry](LuaCall& c, const LuaRecord& r) {
            const HeroPtr owner = hero(r);
            // A hero without a growth record answers nil here, whereas the refill calls throw for
            // the same hero.
            c.Push(owner->heroVO ? Engine::MakeLuaRecord((*owner->heroVO).*entry.list, kPropListRecord)
                                 : nullptr);
        });

    const auto prop = [](const LuaRecord& r) { return Engine::LuaRecordValue<Props::Prop>(&r); };
    state.RecordField(kPropRecord, "id",
                      [prop](LuaCall& c, const LuaRecord& r) { c.Push(double(prop(r)->id())); });
    state.RecordField(kPropRecord, "value",
                      [prop](LuaCall& c, const LuaRecord& r) { c.Push(prop(r)->pvalue()); });
    // The size is taken at the time of reading, so a script that keeps a list record sees the new
    // count after a refill.
    state.RecordField(kPropListRecord, "count", [](LuaCall& c, const LuaRecord& r) {
        c.Push(double(Engine::LuaRecordValue<Props::PropList>(&r)->props().size()));
    });
}

void BindItems(Engine::LuaClass& api) {
    // The two MakeItem forms differ in their argument kinds: a single argument of whatever kind is
    // read as a 64-bit number, and two numbers go to the two-argument factory call.
    api.Static("MakeItem", {K::Any},
               [](LuaCall& c) {
                   c.Push(Engine::MakeLuaRecord(Items().MakeItem(HostArgs::U64(c, 1)), kItemRecord));
               })
        .Static("MakeItem", {K::Number, K::Number},
                [](LuaCall& c) {
                    c.Push(Engine::MakeLuaRecord(Items().MakeItem(Int(c, 1), Int(c, 2)), kItemRecord));
                })
        .Static(
            "GetJewelItemProps", {K::Record, K::Function},
            [](LuaCall& c) {
                // The script's record is only known to be an item, so the cast decides whether it
                // is a jewel; for other items it yields null and the call throws.
                const auto jewel = std::dynamic_pointer_cast<Inventory::JewelItem>(
                    HostArgs::RecordAt<Inventory::Item>(c, 1, "jewel"));
                if (!jewel) throw std::invalid_argument("argument 1 is no jewel");
                auto propBackFun = c.Function(2);
                // Tested before the loop, so for such a jewel the script's function is not called
                // at all.
                if (jewel->SignPromotProp() < 1)
                    throw std::invalid_argument("the jewel has no promoted attributes");
                const Props::PropArray props = jewel->TotalPromotedProps();
                const Inventory::JewelItem::Flags opened = jewel->PromotedPropOpened();
                // The flags set the number of calls, not the attributes. With three flags and two
                // attributes the function runs three times: slots 0 and 1 get their entry and
                // flag, slot 2 gets nil and its flag.
                for (std::size_t slot = 0; slot < opened.size() && propBackFun; ++slot)
                    propBackFun->Call({Engine::LuaValue(slot < props.size()
                                                            ? Engine::MakeLuaRecord(props[slot], kPropRecord)
                                                            : nullptr),
                                       Engine::LuaValue(opened[slot])});
                // The function is used only during this call, so its Lua reference is released
                // here and not left for later.
                if (propBackFun) propBackFun->Dispose();
            })
        .Static("GetJewelItemBaseProp", {K::Record, K::Number}, [](LuaCall& c) {
            // Softer than GetJewelItemProps: an item that is no jewel, or a jewel without base
            // attributes, answers nil and does not throw.
            const auto jewel = std::dynamic_pointer_cast<Inventory::JewelItem>(c.Record<Inventory::Item>(1));
            const Props::PropArray* base = jewel ? jewel->BaseProp() : nullptr;
            const int index = Int(c, 2);
            // The index counts from 0, unlike Lua's own lists. With two base attributes 0 and 1
            // give an entry, while -1 and 2 give nil. The sign is tested before the cast to an
            // unsigned type.
            if (!base || index < 0 || std::size_t(index) >= base->size()) return c.PushNil();
            c.Push(Engine::MakeLuaRecord((*base)[std::size_t(index)], kPropRecord));
        });
}

void BindHeroes(Engine::LuaClass& api) {
    api.Static("GetHeroInfo", {K::Number},
               [](LuaCall& c) {
                   c.Push(Engine::MakeLuaRecord(Hero::HeroManager::createHero(Int(c, 1), true), kHeroRecord));
               })
        .Static("findHero", {K::Number},
                [](LuaCall& c) {
                    const Hero::UserHeroData* heroes = Hero::UserHeroData::instance;
                    // The conversion can fail, and a number that does not convert to an unsigned
                    // 32-bit uid then answers nil without a search.
                    const auto uid = Engine::NumberAs<std::uint32_t>(c.Number(1));
                    c.Push(heroes && uid ? Engine::MakeLuaRecord(heroes->Find(*uid), kHeroRecord) : nullptr);
                })
        .Static("getReinforceHero", {K::Function}, [](LuaCall& c) {
            // Filters the user's heroes with a Lua predicate. Without hero data or without a
            // predicate the script still gets a list, an empty one, so it can loop over the answer
            // without a nil test.
            Hero::UserHeroData* heroes = Hero::UserHeroData::instance;
            const auto predicate = c.Function(1);
            std::vector<std::shared_ptr<LuaRecord>> passed;
            if (heroes && predicate) {
                // The predicate sees each hero as the scripts see heroes; a record is made per call.
                const Hero::UserHeroData::HeroList all = heroes->GetAll(true);
                for (const HeroPtr& hero : all) {
                    auto record = Engine::MakeLuaRecord(hero, kHeroRecord);
                    const Engine::LuaValue answer = predicate->CallForValue({Engine::LuaValue(record)});
                    // Only the boolean true accepts a hero. Lua itself would treat 1 or a text as
                    // true, but here such an answer, like nil, leaves the hero out.
                    const bool* accepted = std::get_if<bool>(&answer);
                    // The record the predicate saw is the one that goes into the answer; heroes
                    // keep the order of GetAll.
                    if (accepted && *accepted) passed.push_back(std::move(record));
                }
            }
            c.Push(passed);
        });
}

void BindProps(Engine::LuaClass& api) {
    api.Static("GetPropByKey", {K::Number},
               [](LuaCall& c) {
                   c.Push(Engine::MakeLuaRecord(Props::PropStatic::ToProp(Int(c, 1)), kPropRecord));
               })
        .Static("changeProps", {K::Record, K::String}, [](LuaCall& c) {
            ChangeProps(*HostArgs::RecordAt<Props::PropList>(c, 1, "attribute list"), c.String(2));
        });
    // Gives each table row a call that takes a hero and a text of numbers. The row is captured by
    // reference, which works because the table outlives the lambdas.
    for (const HeroPropList& entry : kHeroPropLists)
        api.Static(entry.change, {K::Record, K::String}, [&entry](LuaCall& c) {
            ChangeProps(HeroList(HostArgs::RecordAt<Hero::HeroInfo>(c, 1, "hero"), entry), c.String(2));
        });
    // The step-up lines hand their own entries on top of the numbered ones; each appended
    // entry notifies by itself, then the list notifies once more.
    api.Static("ChangeBuquHeroProps", {K::Record, K::String, K::Table}, [](LuaCall& c) {
        // Index 2 is the "buqusProps" row. The loop above already bound the same name with two
        // arguments; the table as third argument tells this form apart.
        Props::PropList& list = HeroList(HostArgs::RecordAt<Hero::HeroInfo>(c, 1, "hero"), kHeroPropLists[2]);
        Props::PropArray extra;
        // The script's own entries are collected before the list is touched, so a wrong element
        // throws while the old content is still in place.
        for (const LuaRecord* element : c.RecordElements(3)) {
            auto prop = Engine::LuaRecordValue<Props::Prop>(element);
            if (!prop) throw std::invalid_argument("argument 3 holds something that is no attribute entry");
            extra.push_back(std::move(prop));
        }
        // PropsOf runs before Refill clears anything, so a bad number also leaves the list as it
        // was. The numbered entries come first and the script's entries follow them.
        Refill(list, PropsOf(c.String(2)));
        list.Add(extra, true);
        list.NotifyChange();
    });
}

void BindBattles(Engine::LuaClass& api) {
    api.Static("CreatePVEBattle", {K::Table, K::Number, K::String},
               [](LuaCall& c) {
                   std::vector<int> enemeyLegionIds;
                   for (double id : c.Numbers(1)) {
                       // A number that does not convert to int stops the call before the request
                       // is decoded or a battle is made.
                       const auto legion = Engine::NumberAs<int>(id);
                       if (!legion) throw std::invalid_argument("argument 1 holds no legion id");
                       enemeyLegionIds.push_back(*legion);
                   }
                   c.Push(Engine::MakeLuaRecord(
                       RecordBattles().CreatePVEBattle(enemeyLegionIds, Int(c, 2), BattleRequest(c, 3), 0),
                       kBattleRecord));
               })
        .Static("CreatePvPBattle", {K::String}, [](LuaCall& c) {
            // The request is decoded as an argument of the battle call, so a body that fails to
            // decode throws before CreatePvPBattle is entered.
            c.Push(
                Engine::MakeLuaRecord(RecordBattles().CreatePvPBattle(BattleRequest(c, 1)), kBattleRecord));
        });
}

} // namespace

void ChangeProps(Props::PropList& list, const std::string& propsKeys) {
    Refill(list, PropsOf(propsKeys));
    // Comes after the refill, so listeners that read the list find the complete new content, not
    // the emptied one.
    list.NotifyChange();
}

// Field getters belong to the record type names, the calls to the class, so both are needed before
// a script can use what a call returns. The battle record gets no field here; these calls just
// hand it out.
void BindVekHostRecordAPI(Engine::LuaState& state) {
    BindFields(state);
    Engine::LuaClass& api = state.Class("VekHostAPI");
    BindItems(api);
    BindHeroes(api);
    BindProps(api);
    BindBattles(api);
}

} // namespace Vek::Module
