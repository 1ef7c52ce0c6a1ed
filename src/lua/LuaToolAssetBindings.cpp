/*
 * Registers the script functions and record fields for assets on a Lua state. Calls that answer at
 * once go through the manager's ToolAssets, while LoadAsset and SetHollowTextureMask pass through
 * LoadOnce to the asset manager and answer by a script callback. Scene objects are pushed as
 * objects; assets, atlases, fonts and textures travel as records tagged with a kind. The
 * registered functions keep a plain pointer to the manager, so it has to outlive their use by the
 * state.
 */
#include "lua/LuaToolAssetBindings.h"

#include "core/ModuleRoot.h"
#include "engine/lua/LuaClass.h"
#include "engine/lua/LuaRecord.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/LuaState.h"
#include "engine/render/AnimationClipFile.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextureAsset.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lua/HostArgs.h"
#include "lua/LuaAssetSource.h"
#include "lua/LuaBridgeManager.h"
#include "lua/LuaToolAssets.h"
#include "lua/VekHostAPI.h"
#include "widgets/icons/MaskComponents.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace Vek::Module {
namespace {

using Engine::LuaCall;
using K = Engine::LuaArgKind;

// A new instance of the template at `url` under the parent object; nil without either.
void AddLoaded(LuaCall& c, LuaBridgeManager& manager) {
    auto* parent = dynamic_cast<Engine::GameObject*>(c.ObjectArg(1));
    // The template is loaded before the parent is checked, so it is built and cached even when the
    // call ends in nil.
    const Engine::GameObject* loaded = manager.ToolAssets().Load(c.String(2));
    if (!parent || !loaded) return c.PushNil();
    c.Push(static_cast<Engine::Object*>(Engine::Object::Instantiate(*loaded, parent)));
}

// Loads `wanted` later; the first answer ends the wait: when it is the asset asked for,
// `use` turns it into what `callback` receives (called once); otherwise `callback` is
// released uncalled.
void LoadOnce(LuaBridgeManager& manager, const std::string& wanted, LuaFunctionPtr callback,
              std::function<Engine::LuaValue(const Engine::AssetPtr&)> use) {
    // Checked before the callback is stored, so the script gets an error at once and not a
    // callback that never comes.
    if (!manager.assetManager) throw std::runtime_error("no asset manager");
    // The slot is shared because the lambda may be copied: each copy then sees that the callback
    // has been released.
    auto held = std::make_shared<LuaFunctionPtr>(std::move(callback));
    manager.assetManager->Load(
        wanted, [wanted, held, use = std::move(use)](const std::string& name, Engine::AssetPtr object) {
            if (name != wanted) {
                // The exchange empties the slot before disposing, so a second answer under another
                // name does not dispose twice.
                if (*held) std::exchange(*held, nullptr)->Dispose();
                return;
            }
            // The object is not checked here, so `use` has to cope with a null asset.
            const Engine::LuaValue value = use(object);
            VekHostAPI::CallOnce(*held, {value});
        });
}

// The atlas the template at `url` draws its sprites from: that of its first sprite.
Engine::AtlasPtr TemplateAtlas(LuaBridgeManager& manager, const std::string& url) {
    const Engine::GameObject* loaded = manager.ToolAssets().Load(url);
    // Sprites without an atlas are passed over, so the answer comes from the first one that has
    // one; a template that does not load counts as having no sprites.
    for (const Engine::UISprite* sprite :
         loaded ? loaded->GetComponentsInChildren<Engine::UISprite>(true) : std::vector<Engine::UISprite*>{})
        if (sprite->atlas) return sprite->atlas;
    return nullptr;
}

// The typeface the template at `url` writes with: that of its first label.
Engine::FontPtr TemplateFont(LuaBridgeManager& manager, const std::string& url) {
    const Engine::GameObject* loaded = manager.ToolAssets().Load(url);
    const auto* label = loaded ? loaded->GetComponentInChildren<Engine::UILabel>(true) : nullptr;
    // The font is a new object on each call that carries only the label's typeface name, so two
    // calls for one template give separate records with equal names.
    return label ? std::make_shared<Engine::Font>(Engine::Font{label->trueTypeFont}) : nullptr;
}

// The client's default typeface, whatever name is asked for; nil before the scene root.
Engine::FontPtr DefaultFont() {
    const Core::ModuleRoot* root = Core::ModuleRoot::instance;
    // A root whose font list is still empty also gives null.
    return root && !root->fonts.empty() ? root->fonts.front() : nullptr;
}

void AddAnimationClip(LuaCall& c, LuaBridgeManager& manager) {
    auto* animation = HostArgs::ComponentAt<Engine::Animation>(c, 1);
    if (!animation) throw std::invalid_argument("argument 1 is no animation");
    const std::string url = c.String(2);
    const Engine::AssetPtr asset = manager.ToolAssets().LoadObject(url);
    const auto* clip = dynamic_cast<const Engine::AnimationClipAsset*>(asset.get());
    // The cast turns a null asset into a null clip, so a path that names nothing and an asset of
    // another kind end in the same error.
    if (!clip) throw std::invalid_argument(url + " is no animation clip");
    clip->AddTo(*animation, c.String(3));
}

// A new sprite of the atlas under `parent`, drawn above the widgets already there.
Engine::UISprite* AddSprite(Engine::GameObject& parent, Engine::AtlasPtr atlas,
                            const std::string& spriteName) {
    int depth = 0;
    // The depths are read before the new sprite exists, so it does not count itself. Widgets at 2
    // and 5 give 6; no widgets, or only one at -3, give 0, since the result starts at 0.
    for (const Engine::UIWidget* widget : parent.GetComponentsInChildren<Engine::UIWidget>(true))
        depth = std::max(depth, widget->depth() + 1);
    auto* sprite = Engine::GameObject::Create("Sprite", &parent)->AddComponent<Engine::UISprite>();
    sprite->atlas = std::move(atlas);
    sprite->spriteName = spriteName;
    sprite->depth(depth);
    // Comes after the atlas and sprite name are set, because they decide the picture whose size
    // the widget takes.
    sprite->MakePixelPerfect();
    return sprite;
}

} // namespace

void BindLuaToolAssets(Engine::LuaState& state, LuaBridgeManager& manager) {
    // The type read in each getter has to match the type its record kind is made with below:
    // Asset, UIAtlas or Font.
    state.RecordField(kAssetRecord, "name", [](LuaCall& c, const Engine::LuaRecord& r) {
        c.Push(std::string_view(Engine::LuaRecordValue<Engine::Asset>(&r)->Name()));
    });
    state.RecordField(kAtlasRecord, "name", [](LuaCall& c, const Engine::LuaRecord& r) {
        c.Push(std::string_view(Engine::LuaRecordValue<Engine::UIAtlas>(&r)->name));
    });
    state.RecordField(kFontRecord, "name", [](LuaCall& c, const Engine::LuaRecord& r) {
        c.Push(std::string_view(Engine::LuaRecordValue<Engine::Font>(&r)->name));
    });
    LuaBridgeManager* owner = &manager;
    state.Class("LuaTool")
        .Static("Load", {K::String},
                [owner](LuaCall& c) {
                    // The script gets the cached template itself, not a copy, so changes it makes
                    // show in later loads and in instances made from it. LoadAndAdd and AddChild,
                    // two names for the same work, give instances instead.
                    c.Push(static_cast<Engine::Object*>(owner->ToolAssets().Load(c.String(1))));
                })
        // Asset ids name no paths in this client: the empty path loads nothing.
        .Static("LoadByUid", {K::String},
                [owner](LuaCall& c) { c.Push(static_cast<Engine::Object*>(owner->ToolAssets().Load(""))); })
        .Static("LoadObject", {K::String},
                [owner](LuaCall& c) {
                    c.Push(Engine::MakeLuaRecord(owner->ToolAssets().LoadObject(c.String(1)), kAssetRecord));
                })
        .Static("LoadAndAdd", {K::Object, K::String}, [owner](LuaCall& c) { AddLoaded(c, *owner); })
        .Static("AddChild", {K::Object, K::String}, [owner](LuaCall& c) { AddLoaded(c, *owner); })
        .Static("LoadAndGet", {K::String, K::String},
                [owner](LuaCall& c) { c.Push(owner->ToolAssets().LoadAndGet(c.String(1), c.String(2))); })
        .Static("GetUIAtlas", {K::String},
                [owner](LuaCall& c) {
                    c.Push(Engine::MakeLuaRecord(TemplateAtlas(*owner, c.String(1)), kAtlasRecord));
                })
        .Static("GetUIFont", {K::String},
                [owner](LuaCall& c) {
                    c.Push(Engine::MakeLuaRecord(TemplateFont(*owner, c.String(1)), kFontRecord));
                })
        .Static("GetFont", {K::String},
                [](LuaCall& c) { c.Push(Engine::MakeLuaRecord(DefaultFont(), kFontRecord)); })
        .Static("AddAnimationClip", {K::Object, K::String, K::String},
                [owner](LuaCall& c) { AddAnimationClip(c, *owner); });
    state.Class("UILabel").Static("SetFont", {K::Object, K::Record}, [](LuaCall& c) {
        auto* label = HostArgs::ComponentAt<Engine::UILabel>(c, 1);
        const auto font = c.Record<Engine::Font>(2);
        if (!label) throw std::invalid_argument("argument 1 is no label");
        if (!font) throw std::invalid_argument("argument 2 is no font");
        // Only the name is copied, so the label does not depend on the font record staying alive.
        label->trueTypeFont = font->name;
    });
    state.Class("VekHostAPI")
        .Static("AddSprite", {K::Object, K::Record, K::String},
                [](LuaCall& c) {
                    auto* parent = dynamic_cast<Engine::GameObject*>(c.ObjectArg(1));
                    // A bad parent raises a script error here, unlike LuaTool.AddChild, which
                    // answers nil.
                    if (!parent) throw std::invalid_argument("argument 1 is no object");
                    c.Push(static_cast<Engine::Object*>(
                        AddSprite(*parent, c.Record<Engine::UIAtlas>(2), c.String(3))));
                })
        .Static("LoadAsset", {K::String, K::Function},
                [owner](LuaCall& c) {
                    LoadOnce(*owner, c.String(1), c.Function(2), [](const Engine::AssetPtr& asset) {
                        return Engine::LuaValue(Engine::MakeLuaRecord(asset, kAssetRecord));
                    });
                })
        .Static("SetHollowTextureMask", {K::Object, K::String, K::Function}, [owner](LuaCall& c) {
            auto* found = HostArgs::ComponentAt<CommonUI::HollowTextureMask>(c, 1);
            if (!found) throw std::invalid_argument("argument 1 is no hollow mask");
            // The mask may be destroyed before the texture arrives, so the callback holds a Ref
            // and asks it again then, not the raw pointer.
            Engine::Ref<CommonUI::HollowTextureMask> textureMask(found);
            LoadOnce(*owner, c.String(2), c.Function(3), [textureMask](const Engine::AssetPtr& asset) {
                // An asset that is no texture counts as a null texture, which is still passed to
                // the mask and to the script.
                const auto* picture = dynamic_cast<const Engine::TextureAsset*>(asset.get());
                Engine::TexturePtr texture = picture ? picture->texture() : nullptr;
                // If the mask is gone, only this step is skipped; the script callback still gets
                // the texture.
                if (CommonUI::HollowTextureMask* live = textureMask.Get()) live->Mask(texture);
                return Engine::LuaValue(Engine::MakeLuaRecord(texture, kTextureRecord));
            });
        });
}

} // namespace Vek::Module
