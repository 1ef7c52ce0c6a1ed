#pragma once
// Font-size mapping for languages with longer texts: a size above a threshold is
// replaced by the smaller size set beside it.

#include <vector>

namespace Vek::Module::SwitchLang {

class ShrinkText {
public:
    std::vector<int> BiggerThan;
    std::vector<int> ChangeTo;

    int ShrinkFont(int FontSize) const;
};

} // namespace Vek::Module::SwitchLang
