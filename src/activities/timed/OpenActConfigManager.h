#pragma once
// The timed-activity rows parsed once: every row by cell key (`allDic`), the title rows by
// activity id (`titleDic`) and the seven-day rows (`sevenDayDic`); the activity views'
// constants from the constant table.

#include "activities/timed/OpenActTables.h"
#include "core/Hook.h"
#include "core/IModel.h"
#include "data/config/ConstVars.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vek::Engine {
class Injector;
}
namespace Vek::Core {
class ConfigManager;
}

namespace Vek::Module::Activity {

// One parsed row; the lists are read through `row`, which the table keeps.
struct OpenActConfigVO {
    const OpenActConfig* row = nullptr;
    int id = 0, serialId = 0, secondId = 0, sortId = 0, typeId = 0, need_vip = 0;
    std::uint32_t get_condition = 0;
    std::uint32_t headType = 0, bottomType = 0, listProType = 0;
    int iconId = 0, bgId = 0, writingId = 0, timeType = 0, tabType = 0;
    std::string act_name, get_condition2, text_content, condition_content;
    int Key() const { return OpenActKey(id, serialId, secondId); }

    // A festival row (logic type 14) numbers its reward by the last digit of its serial.
    static constexpr int kFestivalLogic = 14;
    int RewardSerial() const { return typeId == kFestivalLogic ? serialId % 10 : serialId; }
};
using OpenActConfigPtr = std::shared_ptr<const OpenActConfigVO>;

class OpenActConfigManager : public Core::IModel {
public:
    static constexpr int kSevenDayActivity = 18, kFestivalLogic = 31;
    static inline Core::Hook<OpenActConfigManager*> instance{"OpenActConfigManager.instance"};

    ~OpenActConfigManager() override;

    Core::ConfigManager* configManager = nullptr;
    std::shared_ptr<OpenActConfigSet> table;
    std::shared_ptr<Core::ConstVarsTable> constTable;
    std::shared_ptr<WonderVipConfigSet> wonderVipTable;
    std::shared_ptr<TurnTableConfigSet> turnTableTable;
    int totalGoldNum = 0;
    std::string shortUrl;
    std::map<int, OpenActConfigPtr> allDic, titleDic, sevenDayDic;

    void Inject(Engine::Injector& injector);
    void Initialize() override;
    void Cleanup() override;
    void Logout() override { shortUrl.clear(); }
    Core::InitState Status() const override { return status_; }

    // Builds the three dictionaries from the rows, in table order.
    void parseOpenActConfig(const std::vector<const OpenActConfig*>& rows);

    int costGoldNum() const { return First(413); }
    int growthId() const { return First(418); }
    int battleId() const { return First(419); }
    std::vector<int> recruitHeroIds() const { return List(421); }
    int giveGoldId() const { return First(422); }
    std::vector<int> VipGiftLvs() const { return List(1010); }
    // The limit shop's refresh price and the paid refreshes it allows.
    int shopCost() const { return First(478); }
    int shopFreshNum() const { return First(479); }
    const WonderVipConfig* GetWonderVipConfig(int key) const;
    std::string InviteWebsite() const;
    std::vector<int> heroUpgradeHeroList() const { return List(1580); }
    // A turntable slot (the table is loaded on the first request and kept), the gold price
    // of a spin and its ticket item.
    const TurnTableConfig* getTurnTableInfo(int id);
    int turnTabelGoldPrice() const { return First(556); }
    int turnTabelCost() const { return First(557); }
    // The ordered purchase's choice pools (loaded on request), its pairs (product idx,
    // slots) and its pairs (server open day, pool band).
    std::shared_ptr<OrderBuyConfigSet> OrderBuyConfigSet_();
    std::vector<int> orderBuySlots() const { return List(1830); }
    std::vector<int> orderBuyBands() const { return List(1831); }
    // The refine box: refine limit, refine price, the open panel's line, the second title,
    // and [ask, message] before opening.
    int refineLimit() const { return First(1681); }
    int refinePrice() const { return First(1682); }
    std::string refineOpenLine() const { return Text(1683); }
    std::string refineTitle() const { return Text(1685); }
    std::vector<int> refineOpenAsk() const { return List(1686); }

private:
    int First(int id) const;
    std::string Text(int id) const;
    std::vector<int> List(int id) const;

    Core::InitState status_ = Core::InitState::None;
};

} // namespace Vek::Module::Activity
