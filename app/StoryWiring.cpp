/*
 * Sets the static packet manager pointer that the story formation window uses.
 */
#include "StoryWiring.h"

#include "pve/scripted/StoryFormatioinView.h"

namespace Vek::App {

void PlugStoryFormation(Core::PacketManager* packets) { Module::Story::StoryFormatioinView::pm = packets; }

} // namespace Vek::App
