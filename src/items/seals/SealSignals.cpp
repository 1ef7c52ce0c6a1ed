/*
 * Gives each class-wide signal pointer an object of its own during static initialisation.
 */
#include "items/seals/SealSignals.h"

namespace Vek::Module::Seal {

std::shared_ptr<SealStarChange> SealSignals::starChange = std::make_shared<SealStarChange>();
std::shared_ptr<SealStripeChange> SealSignals::stripeChange = std::make_shared<SealStripeChange>();

} // namespace Vek::Module::Seal
