#pragma once
// A row of hero heads over a list of hero records: one head per record, made from the
// first head under the list; an empty list hides them all.

#include "widgets/controls/CommonList.h"
#include "widgets/icons/HeadIcon.h"

#include <memory>
#include <string_view>

namespace Vek::Module::CommonUI {

class HeroIconList
    : public Engine::CloneableComponent<HeroIconList,
                                        Widgets::CommonList<HeadIcon, std::shared_ptr<IHeadHero>>> {
public:
    std::string_view TypeName() const override { return "HeroIconList"; }
};

} // namespace Vek::Module::CommonUI
