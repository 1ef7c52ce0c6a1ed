#pragma once
// The body of common activities (body kind 1): one OpenActItem per reward cell under
// "Grid", made from the hidden "CellTemplate".

#include "activities/timed/OpenActVO.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Vek::Module::Activity {

class OpenActItem;

class OpenActListView : public Engine::CloneableComponent<OpenActListView> {
public:
    static constexpr float kCellX = -152.f, kCellTop = 70.f, kCellStep = 138.f;

    OpenActPtr actVO;

    // Builds the cells anew when `isCreate`, else refills the existing ones in place.
    void setData(OpenActPtr act, bool isCreate);
    const std::vector<OpenActItem*>& Cells() const { return cellList_; }
    std::string_view TypeName() const override { return "OpenActListView"; }

private:
    std::vector<OpenActItem*> cellList_;
};

// The body of gift codes (body kind 5): "Exchange" holds the input "Input" and the
// button "Send"; logic type 12 hides it.
class ActSpecialView : public Engine::CloneableComponent<ActSpecialView> {
public:
    static constexpr int kNoExchangeLogic = 12;

    void setData(const OpenActConfigVO& configVO);
    void sendExchenge();
    std::string_view TypeName() const override { return "ActSpecialView"; }

protected:
    void Awake() override;
};

} // namespace Vek::Module::Activity
