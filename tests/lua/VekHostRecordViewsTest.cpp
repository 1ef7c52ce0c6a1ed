// The host API's view calls on records the scripts hold (the hero pick card and the
// item icon's pop-in), and the signed-in player's own record.

#include "LuaBridgeFixture.h"
#include "core/ModuleContext.h"
#include "core/ModuleRoot.h"
#include "engine/lua/LuaError.h"
#include "engine/lua/LuaRecord.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UILabel.h"
#include "heroes/core/HeroInfo.h"
#include "heroes/window/PickHeroPVPAnimation.h"
#include "items/core/ItemKinds.h"
#include "lua/VekHostRecordBindings.h"
#include "lua/VekHostRecordViews.h"
#include "player/account/UserData.h"
#include "player/farmview/FarmHarvestResult.h"
#include "widgets/icons/CommonPlayer.h"
#include "widgets/icons/ItemIcon.h"

namespace Vek::Module {
namespace {

// A record of any kind the tests hand the scripts.
template <class T>
Engine::LuaValue RecordValue(std::shared_ptr<T> value, const char* typeName) {
    // T is deduced from the argument, so a pointer to a derived class has to be converted to the
    // record's base type by the caller, as the item tests do with Inventory::Item. The type name
    // passed along must be the one that belongs to that type.
    return Engine::LuaValue(Engine::MakeLuaRecord(std::move(value), typeName));
}

// Hands scene objects and records to scripts and checks what the view calls do to the components
// on those objects. DoString takes only text, so C++ values enter through a small Lua function
// that stores them in the globals O and R, which the chunks then name. Each Hold replaces both
// globals.
class VekHostRecordViewsTest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override {
        Start();
        Lua().DoString("function hold(o, r) O, R = o, r end");
    }
    Engine::LuaState& Lua() { return *manager.luaState(); }
    void Hold(Engine::Object* object, Engine::LuaValue record) {
        Lua().GetFunction("hold")->Call({Engine::LuaValue(Engine::LuaHostObject{object}), std::move(record)});
    }
    // A callback that never ran leaves the global nil, which counts as 0, so tests can compare
    // numbers in either case.
    double Flown() {
        const Engine::LuaValue value = Lua().GetTable("_G")->Get("flown");
        return Engine::IsNil(value) ? 0 : std::get<double>(value);
    }
};

TEST_F(VekHostRecordViewsTest, AHeroFliesOnItsCardAndTheScriptHearsTheEndOnce) {
    Engine::GameObject* object = Engine::GameObject::Create("Card");
    // The card starts inactive, so finding it active later can only come from the call.
    object->SetActive(false);
    auto* card = object->AddComponent<Hero::PickHeroPVPAnimation>();
    int ownEnds = 0;
    // The card gets its own handler before the script call, to show that the binding adds to it
    // and does not overwrite it.
    card->animationEnd = [&ownEnds] { ++ownEnds; };
    Hold(object, RecordValue(std::make_shared<Hero::HeroInfo>(), kHeroRecord));
    Lua().DoString(
        "VekHostAPI.FlyHeroAnimation(O, R, 'Hero_FullBody_H01', function() flown = (flown or 0) + 1 end)");
    EXPECT_TRUE(object->ActiveSelf()) << "activating the card starts its animation";
    // An assertion, not an expectation, because the next lines invoke the handler and an empty one
    // must not be called.
    ASSERT_TRUE(card->animationEnd);
    // The end is signalled by hand, twice. The card's own handler counts both, while the script's
    // function runs for the first alone.
    card->animationEnd();
    card->animationEnd();
    EXPECT_EQ(Flown(), 1) << "one call, then the function is released";
    EXPECT_EQ(ownEnds, 2) << "the card's own end handler stays";
}

TEST_F(VekHostRecordViewsTest, WithoutAPickCardNothingFliesAndTheFunctionIsNeverCalled) {
    Engine::GameObject* object = Engine::GameObject::Create("Plain");
    object->SetActive(false);
    Hold(object, RecordValue(std::make_shared<Hero::HeroInfo>(), kHeroRecord));
    Lua().DoString("VekHostAPI.FlyHeroAnimation(O, R, 'x', function() flown = 1 end)");
    // An object without the card component is left as it was: no activation, no error and no
    // callback, so a script cannot rely on its end function to continue.
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(Flown(), 0);
}

TEST_F(VekHostRecordViewsTest, AnIconShowsTheScriptsItemAndAMissingIconIsAScriptError) {
    Engine::GameObject* object = Engine::GameObject::Create("Icon");
    auto* icon = object->AddComponent<CommonUI::ItemIcon>();
    auto item = std::make_shared<Inventory::StackableItem>();
    Hold(object, RecordValue(std::shared_ptr<Inventory::Item>(item), kItemRecord));
    Lua().DoString("VekHostAPI.SetItemIconScal(O, R)");
    // Compares addresses: the icon must show the very item the script holds, not a copy of it.
    EXPECT_EQ(icon->MItem().get(), static_cast<CommonUI::Item*>(item.get()));
    Hold(Engine::GameObject::Create("NoIcon"),
         RecordValue(std::shared_ptr<Inventory::Item>(item), kItemRecord));
    // Unlike the hero call, a missing component is an error here.
    EXPECT_THROW(Lua().DoString("VekHostAPI.SetItemIconScal(O, R)"), Engine::LuaError);
}

TEST_F(VekHostRecordViewsTest, APopUpShowsTheScriptsItemAndWithoutEitherNothingHappens) {
    Engine::GameObject* object = Engine::GameObject::Create("Popup");
    object->SetActive(false);
    auto* label = Engine::GameObject::Create("Label", object)->AddComponent<Engine::UILabel>();
    object->AddComponent<Farmland::FarmHarvestResult>();
    auto item = std::make_shared<Inventory::StackableItem>();
    item->SetCount(6);
    // A second global is needed because the next Hold puts a different object in O, and the real
    // pop-up must stay reachable.
    Lua().DoString("function hold2(o) O2 = o end");
    Lua().GetFunction("hold2")->Call({Engine::LuaValue(Engine::LuaHostObject{object})});
    Hold(Engine::GameObject::Create("NoPopup"),
         RecordValue(std::shared_ptr<Inventory::Item>(item), kItemRecord));
    // Three incomplete calls: a pop-up without an item, an item without an object, and an item
    // with an object that has no pop-up component. All must pass quietly and leave the real pop-up
    // hidden.
    Lua().DoString(
        "VekHostAPI.SetPopupItem(O2, nil)\nVekHostAPI.SetPopupItem(nil, R)\n"
        "VekHostAPI.SetPopupItem(O, R)");
    EXPECT_FALSE(object->ActiveSelf()) << "nothing without both";
    EXPECT_TRUE(label->text().empty());
    Lua().DoString("VekHostAPI.SetPopupItem(O2, R)");
    EXPECT_TRUE(object->ActiveSelf());
    // Only the last character is checked, the item's count of 6, so whatever text precedes the
    // number is free to change.
    EXPECT_EQ(label->text().back(), '6');
}

TEST_F(VekHostRecordViewsTest, ThePlayersOwnRecordAndDataRootReadTheirFiguresOnceTheyExist) {
    Engine::TypeRegistry types;
    Core::ModuleRoot root(types);
    Core::ModuleContext context(root, types);
    // Evaluated while the module context exists but no user data is bound in it, so both fields
    // must read as nil and not raise an error. The result is stored now and asserted at the end.
    Lua().DoString("before = VekHostAPI.AccountVO == nil and VekHostAPI.userData == nil");
    const auto user = context.injectionBinder().GetOrBindSingle<Core::UserData>();
    user->Account.name = "Me";
    user->Account.level = 41;
    user->Account.vip = 3;
    user->Account.gold = 1200;
    user->serverOpenDay = 9;
    // The fields are read again after the binding appears, so the earlier nil must not have been
    // cached. Reaching the account directly or through userData has to give records that compare
    // equal in Lua.
    Lua().DoString(
        "local a = VekHostAPI.AccountVO\n"
        "figures = a.name .. ' ' .. a.level .. ' ' .. a.vip .. ' ' .. a.gold\n"
        "local u = VekHostAPI.userData\n"
        "sameAccount = u.Account == a\n"
        "day = u.serverOpenDay");
    EXPECT_EQ(Lua().GetTable("_G")->Get("before"), Engine::LuaValue(true));
    EXPECT_EQ(Lua().GetTable("_G")->Get("figures"), Engine::LuaValue(std::string("Me 41 3 1200")));
    EXPECT_EQ(Lua().GetTable("_G")->Get("sameAccount"), Engine::LuaValue(true)) << "one record, two ways";
    EXPECT_EQ(Lua().GetTable("_G")->Get("day"), Engine::LuaValue(9.0));
}

} // namespace
} // namespace Vek::Module
