// The scripts' asset tools: templates by path, their instances under objects, their
// components by type name, and assets handed to a script function later.

#include "LuaBridgeFixture.h"
#include "core/ModuleRoot.h"
#include "engine/inject/TypeRegistry.h"
#include "engine/lua/LuaError.h"
#include "engine/render/AnimationClipFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Font.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/template/WindowTemplateBuilder.h"
#include "widgets/icons/MaskComponents.h"

namespace Vek::Module {
namespace {

// Each part serves a check below: the root's label gives the text and the font, and the child's
// sprite names the atlas. The root has no sprite and there is no scroll view, so lookups can also
// be tried that must search deeper or fail.
const char* kCellTemplate = R"({
  "prefab": "UI/Common/Cell",
  "root": {"name": "Cell", "components": [{"type": "UILabel", "text": "cell", "trueTypeFont": "DejaVu Serif"}],
           "children": [{"name": "Icon", "components": [{"type": "UISprite", "width": 8, "height": 8, "atlas": "Common"}]}]}
})";

// Runs scripts against the bridge with assets held in memory. Scripts reach the C++ object under
// test through the global P, and leave their results in globals that the tests read back.
class LuaToolAssetsTest : public Testing::LuaBridgeFixture {
protected:
    void SetUp() override {
        std::string error;
        // An empty result means the template did not compile; the assertion then stops the test
        // and prints the reason. Cell is stored under its bare name and the next two under their
        // whole paths, so both keys that LoadNow tries are used.
        assets->now["Cell"] = UI::CompileWindowTemplate(kCellTemplate, "Cell.json", nullptr, &error);
        ASSERT_FALSE(assets->now["Cell"].empty()) << error;
        assets->now["ui/broken/Junk"] = "no template";
        assets->now["ui/raw/Notes"] = "some text";
        Start();
        // Gives C++ a way to set P: a test calls use again to point the scripts at another object.
        Lua().DoString("function use(p) P = p end");
        parent = Engine::GameObject::Create("Grid");
        Lua().GetFunction("use")->Call({Engine::LuaValue(Engine::LuaHostObject{parent})});
    }
    Engine::LuaState& Lua() { return *manager.luaState(); }
    Engine::LuaValue Global(const std::string& name) { return Lua().GetTable("_G")->Get(name); }
    Engine::GameObject* parent = nullptr;
};

TEST_F(LuaToolAssetsTest, ATemplateLoadsOnceByItsListedNameAndItsInstancesHangUnderTheParent) {
    // Load only answers the template, while LoadAndAdd and AddChild each hang an instance under P.
    // The missing path and the broken template must give nil without raising an error, or the rest
    // of the script would not run.
    Lua().DoString(
        "first = LuaTool.Load('ui/common/Cell')\n"
        "same = LuaTool.Load('ui/common/Cell') == first\n"
        "added = LuaTool.LoadAndAdd(P, 'ui/common/Cell')\n"
        "child = LuaTool.AddChild(P, 'ui/common/Cell')\n"
        "missing = LuaTool.LoadAndAdd(P, 'ui/common/Nothing') == nil\n"
        "broken = LuaTool.Load('ui/broken/Junk') == nil\n"
        "byUid = LuaTool.LoadByUid('3f2a') == nil");
    EXPECT_EQ(Global("same"), Engine::LuaValue(true));
    // Two children from two adding calls: neither plain loading nor the failed LoadAndAdd left
    // anything under the parent.
    ASSERT_EQ(parent->ChildCount(), 2u);
    EXPECT_EQ(parent->Child(0)->Name(), "Cell");
    EXPECT_NE(parent->Child(0)->FindChild("Icon"), nullptr) << "the instance carries the template's children";
    for (const char* name : {"missing", "broken", "byUid"})
        EXPECT_EQ(Global(name), Engine::LuaValue(true)) << name;
}

TEST_F(LuaToolAssetsTest, ATemplatesComponentIsFoundByItsTypeName) {
    // Asking for the GameObject type answers the template itself, the same object that Load gives.
    // The notes asset is named by its path because LoadNow names a text after the key that found
    // it.
    Lua().DoString(
        "labelText = UILabel.GetText(LuaTool.LoadAndGet('ui/common/Cell', 'UILabel'))\n"
        "whole = LuaTool.LoadAndGet('ui/common/Cell', 'UnityEngine.GameObject') == "
        "LuaTool.Load('ui/common/Cell')\n"
        "none = LuaTool.LoadAndGet('ui/common/Cell', 'UIScrollView') == nil\n"
        "notes = LuaTool.LoadObject('ui/raw/Notes').name");
    EXPECT_EQ(Global("labelText"), Engine::LuaValue(std::string("cell")));
    EXPECT_EQ(Global("whole"), Engine::LuaValue(true));
    EXPECT_EQ(Global("none"), Engine::LuaValue(true));
    EXPECT_EQ(Global("notes"), Engine::LuaValue(std::string("ui/raw/Notes")))
        << "an asset that is no template";
}

TEST_F(LuaToolAssetsTest, ASpriteOfATemplatesAtlasIsAddedAboveTheWidgetsThere) {
    // The existing sprite's depth of 3 gives the new one something to lie above: it must come out
    // at 3 + 1 = 4.
    Engine::GameObject::Create("Back", parent)->AddComponent<Engine::UISprite>()->depth(3);
    Lua().DoString(
        "local atlas = LuaTool.GetUIAtlas('ui/common/Cell')\n"
        "atlasName = atlas.name\n"
        "VekHostAPI.AddSprite(P, atlas, 'icon_gold')\n"
        "noAtlas = LuaTool.GetUIAtlas('ui/raw/Notes') == nil");
    // The atlas comes from the sprite on the Icon child, since the root carries only a label.
    EXPECT_EQ(Global("atlasName"), Engine::LuaValue(std::string("Common")));
    EXPECT_EQ(Global("noAtlas"), Engine::LuaValue(true));
    ASSERT_EQ(parent->ChildCount(), 2u);
    const auto* added = parent->Child(1)->GetComponent<Engine::UISprite>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->spriteName, "icon_gold");
    ASSERT_TRUE(added->atlas);
    EXPECT_EQ(added->atlas->name, "Common");
    EXPECT_EQ(added->depth(), 4);
    // Without a parent object the call raises an error in the script rather than doing nothing.
    EXPECT_THROW(Lua().DoString("VekHostAPI.AddSprite(nil, nil, 'x')"), Engine::LuaError);
}

TEST_F(LuaToolAssetsTest, ALaterAssetReachesItsFunctionOnceAndAnotherNameEndsTheWait) {
    // Only Tex is given content. Gone is left out, so the held source answers its load with a null
    // asset.
    assets->assets["Tex"] = "pixels";
    // The functions store the text nil in place of a nil value, because assigning nil past the end
    // of a Lua table adds no entry and the failed load would go uncounted.
    Lua().DoString(
        "heard = {}\n"
        "VekHostAPI.LoadAsset('Tex', function(a) heard[#heard + 1] = a and a.name or 'nil' end)\n"
        "VekHostAPI.LoadAsset('Gone', function(a) heard[#heard + 1] = a and a.name or 'nil' end)");
    // The held source only queues a load, so no function can have run before DeliverAll.
    EXPECT_EQ(Lua().GetTable("heard")->Length(), 0) << "nothing before the answer";
    assets->DeliverAll();
    const auto heard = Lua().GetTable("heard");
    ASSERT_EQ(heard->Length(), 2);
    EXPECT_EQ(heard->Get(1), Engine::LuaValue(std::string("Tex")));
    EXPECT_EQ(heard->Get(2), Engine::LuaValue(std::string("nil"))) << "a failed load hands nil";
}

TEST_F(LuaToolAssetsTest, AHollowMaskTakesTheLoadedTextureAndAnythingElseLeavesItEmpty) {
    auto picture = std::make_shared<Engine::Texture2D>(4, 4);
    // Entries of objects are answered before texts, so Hole arrives as a real texture asset while
    // Words arrives as text.
    assets->objects["Hole"] = std::make_shared<Engine::TextureAsset>("Hole", picture);
    assets->assets["Words"] = "no picture";
    Engine::GameObject* object = Engine::GameObject::Create("Masked");
    auto* mask = object->AddComponent<CommonUI::HollowTextureMask>();
    // Moves P from the grid to the object that has the mask.
    Lua().GetFunction("use")->Call({Engine::LuaValue(Engine::LuaHostObject{object})});
    Lua().DoString(
        "heard = {}\n"
        "VekHostAPI.SetHollowTextureMask(P, 'Hole', function(t) heard[#heard + 1] = t ~= nil end)");
    assets->DeliverAll();
    // The mask must hold the very texture inside the asset, compared by pointer. It is checked
    // before the second load, which replaces it.
    EXPECT_EQ(mask->Mask(), picture);
    // Starting from a filled mask shows that a wrong kind of asset clears the old picture instead
    // of leaving it. The function is still called, with nil.
    Lua().DoString(
        "VekHostAPI.SetHollowTextureMask(P, 'Words', function(t) heard[#heard + 1] = t ~= nil end)");
    assets->DeliverAll();
    EXPECT_EQ(mask->Mask(), nullptr) << "an asset that is no texture sets an empty mask";
    const auto heard = Lua().GetTable("heard");
    ASSERT_EQ(heard->Length(), 2);
    EXPECT_EQ(heard->Get(1), Engine::LuaValue(true));
    EXPECT_EQ(heard->Get(2), Engine::LuaValue(false));
    Lua().DoString("function use(p) P = p end");
    // P goes back to the grid, which has no mask component. The error has to come from the call
    // itself, as no load is delivered afterwards.
    Lua().GetFunction("use")->Call({Engine::LuaValue(Engine::LuaHostObject{parent})});
    EXPECT_THROW(Lua().DoString("VekHostAPI.SetHollowTextureMask(P, 'Hole', nil)"), Engine::LuaError)
        << "no mask on the object";
}

TEST_F(LuaToolAssetsTest, TheDefaultFontIsTheSameWhateverTheNameAndATemplatesFontIsItsLabels) {
    Engine::TypeRegistry types;
    auto* root = Engine::GameObject::Create("Root")->AddComponent<Core::ModuleRoot>(types);
    // Asked while the root's font list is still empty. The fonts are set only afterwards and are
    // found then, so the first failed answer must not be remembered.
    Lua().DoString("noRoot = LuaTool.GetFont('any') == nil");
    EXPECT_EQ(Global("noRoot"), Engine::LuaValue(true)) << "a root without fonts";
    root->fonts = {std::make_shared<Engine::Font>(Engine::Font{"DejaVu Sans Mono"})};
    auto* label = Engine::GameObject::Create("Caption", parent)->AddComponent<Engine::UILabel>();
    // The font name passed to GetFont makes no difference, not even when empty: the root's font is
    // the answer. GetUIFont instead reads the label of the template, and gives nil for an asset
    // that is not a template.
    Lua().DoString(
        "same = LuaTool.GetFont('Arial') == LuaTool.GetFont('')\n"
        "defaultName = LuaTool.GetFont('Arial').name\n"
        "cellFont = LuaTool.GetUIFont('ui/common/Cell').name\n"
        "noFont = LuaTool.GetUIFont('ui/raw/Notes') == nil\n"
        "UILabel.SetFont(GameObject.FindChild(P, 'Caption'), LuaTool.GetUIFont('ui/common/Cell'))");
    EXPECT_EQ(Global("same"), Engine::LuaValue(true));
    EXPECT_EQ(Global("defaultName"), Engine::LuaValue(std::string("DejaVu Sans Mono")));
    EXPECT_EQ(Global("cellFont"), Engine::LuaValue(std::string("DejaVu Serif")));
    EXPECT_EQ(Global("noFont"), Engine::LuaValue(true));
    // SetFont was given the label's GameObject and a font, and the label keeps the font's name.
    EXPECT_EQ(label->trueTypeFont, "DejaVu Serif");
    EXPECT_THROW(Lua().DoString("UILabel.SetFont(GameObject.FindChild(P, 'Caption'), nil)"),
                 Engine::LuaError);
}

TEST_F(LuaToolAssetsTest, AClipLoadedByPathJoinsTheAnimationUnderTheGivenName) {
    // Three names are kept apart here: the asset is stored as pop, asked for as ui/fx/pop, and
    // joins the animation as pop_in.
    assets->objects["pop"] = Engine::AnimationClipFile::Read("pop", R"({"length": 0.75})");
    // The component exists before the script calls AddAnimation, which must answer this one;
    // otherwise the clip would land elsewhere and the count below would be 0.
    auto* animation = parent->AddComponent<Engine::Animation>();
    Lua().DoString("LuaTool.AddAnimationClip(LuaTool.AddAnimation(P), 'ui/fx/pop', 'pop_in')");
    ASSERT_EQ(animation->clips.count("pop_in"), 1u);
    EXPECT_FLOAT_EQ(animation->clips.at("pop_in"), 0.75f);
    // In turn an asset that is no clip, a path with nothing behind it, and no animation to add to.
    for (const char* bad : {"LuaTool.AddAnimationClip(LuaTool.AddAnimation(P), 'ui/raw/Notes', 'x')",
                            "LuaTool.AddAnimationClip(LuaTool.AddAnimation(P), 'ui/fx/none', 'x')",
                            "LuaTool.AddAnimationClip(nil, 'ui/fx/pop', 'x')"})
        EXPECT_THROW(Lua().DoString(bad), Engine::LuaError) << bad;
    // The refused calls must not leave an entry behind under the name they were given.
    EXPECT_EQ(animation->clips.count("x"), 0u);
}

} // namespace
} // namespace Vek::Module
