#include "player/lord/LordServices.h"

namespace Vek::Module::LordInfo {

LordServices* LordServices::current = nullptr;

LordServices& LordServices::Shared() {
    static LordServices services;
    return services;
}

} // namespace Vek::Module::LordInfo
