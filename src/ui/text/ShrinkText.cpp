#include "ui/text/ShrinkText.h"

namespace Vek::Module::SwitchLang {

int ShrinkText::ShrinkFont(int FontSize) const {
    for (std::size_t i = 0; i < ChangeTo.size() && i < BiggerThan.size(); ++i)
        if (BiggerThan[i] < FontSize) return ChangeTo[i];
    return FontSize;
}

} // namespace Vek::Module::SwitchLang
