#pragma once
// What the seal screens share: the seal manager and the inventory once the wiring set
// them, the own heroes the seal window lists, and small helpers over the named children
// of a window template.

#include "core/Hook.h"
#include "engine/scene/GameObject.h"

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vek::Core {
class UserData;
namespace PB {
class HeroConfig;
}
} // namespace Vek::Core
namespace Vek::Module::Hero {
class HeroInfo;
}
namespace Vek::Module::Inventory {
class ItemModel;
}

namespace Vek::Module::Seal {

class HoroscopeChange;
class SealItem;
class SealManager;
class SubSysSeal;

// Another player's heroes and his seal of a hero, as the seal window shows them.
struct OtherSeals {
    std::vector<std::shared_ptr<Hero::HeroInfo>> heroes;
    Core::Hook<std::shared_ptr<SealItem>(int heroUid)> findSeal{"OtherSeals.findSeal"};
};

struct SealViews {
    static constexpr float kGraySaturation = 0.5f, kGrayContrast = 0.17857149f;
    static constexpr int kSealMenu = 220, kPackMenu = 221, kUpSetMenu = 222, kWeakUpMenu = 229,
                         kStripeActMenu = 219, kSuccorSelectMenu = 223, kSuccorMenu = 224,
                         kSuccorOpenMenu = 225, kReforceMenu = 226, kTipsMenu = 91, kRebirthMenu = 81,
                         kBreakMenu = 79;

    static inline Core::Hook<SealManager*> sealManager{"SealViews.sealManager"};
    static inline Core::Hook<Inventory::ItemModel*> itemModel{"SealViews.itemModel"};
    static inline Core::Hook<SubSysSeal*> seals{"SealViews.seals"};
    static inline std::shared_ptr<HoroscopeChange> horoscopeChange;
    static inline std::shared_ptr<Core::UserData> userData;
    // The own heroes that have not left the team, in the roster's order.
    static Core::Hook<std::vector<std::shared_ptr<Hero::HeroInfo>>()> heroes;
    static Core::Hook<int()> accountLevel;
    // Whether a finished quest plays the seal animation; none: never.
    static inline Core::Hook<bool()> hasSealAnimation{"SealViews.hasSealAnimation"};
    // The attribute ids of a hero card, in their order.
    static Core::Hook<std::vector<int>()> cardAttributes;
    // Another player's seals from the window's first parameter (his record), or none.
    static Core::Hook<std::optional<OtherSeals>(const std::any& parameter)> otherSeals;

    // The pack's seals in the seal pack order.
    static std::vector<std::shared_ptr<SealItem>> PackSeals();
    // The held count of an item id.
    static int Held(int itemId);

    static void SetLabel(Engine::GameObject* root, const std::string& path, const std::string& text);
    // The hero row's name in the colour of its potential's quality.
    static std::string ColouredName(const Core::PB::HeroConfig& row);
    static void SetSprite(Engine::GameObject* root, const std::string& path, const std::string& sprite);
    static void ShowChild(Engine::GameObject* root, const std::string& path, bool shown);
    // Shows the effect at `path` and plays its clip `clip` once, hiding it at the clip's end;
    // an effect without that clip is logged and stays hidden.
    static void PlayOnce(Engine::GameObject* root, const std::string& path, std::string_view clip);
    // The same for an effect already found.
    static void PlayOnce(Engine::GameObject* effect, std::string_view clip);
    // How a locked, taken or not yet activated picture looks beside a normal one.
    enum class Look { Normal, Gray, Dim };
    static void SetLook(Engine::GameObject* root, const std::string& path, Look look);
    // `path` "" binds the root itself.
    static void OnClick(Engine::GameObject* root, const std::string& path, std::function<void()> action,
                        Engine::Component* owner);
    static std::string Text(int id);
    static std::string Text(std::string_view key);
    // Text `id` with its {0} filled by `arg`; the text as it stands when it takes no argument.
    static std::string Text(int id, int arg);
};

void RegisterSealTemplateComponents();

} // namespace Vek::Module::Seal
