#pragma once
// The rows of the biography and story features, whose rules run in the scripts. The
// client carries them so that they keep their wire form; no code registers the tables or
// reads them. The composite keys are plain 32-bit arithmetic: ids that overflow their
// place collide (biography 2 with hero 1005 and biography 3 with hero 5 both give 3005).

#include "data/config/ConfigRow.h"
#include "proto/BiographyCityConfig.h"
#include "proto/BiographyConfig.h"
#include "proto/BiographyHeroConfig.h"
#include "proto/BiographyMapConfig.h"
#include "proto/BiographyQuestConfig.h"
#include "proto/BiographyRandConfig.h"
#include "proto/BiographyTrainConfig.h"
#include "proto/StoryBuffConfig.h"
#include "proto/StoryCityConfig.h"
#include "proto/StoryMapConfig.h"
#include "proto/StoryRandomCityConfig.h"
#include "proto/StoryRandomMapConfig.h"

#include <cstdint>

VEK_CONFIG_ROW(BiographyConfig, "", "biography", std::int32_t, row.biographyId());
VEK_CONFIG_ROW(BiographyCityConfig, "", "biography_city", std::int32_t, row.biographyCityId());
VEK_CONFIG_ROW(BiographyHeroConfig, "", "biography_hero", std::int32_t,
               Vek::Core::KeyFormula(static_cast<std::uint32_t>(row.biogId()) * 1000u +
                                     static_cast<std::uint32_t>(row.heroId())));
VEK_CONFIG_ROW(BiographyMapConfig, "", "biography_map", std::int32_t, row.biographyMapId());
VEK_CONFIG_ROW(BiographyQuestConfig, "", "biography_quest", std::int32_t,
               Vek::Core::KeyFormula(static_cast<std::uint32_t>(row.id()) * 10u +
                                     static_cast<std::uint32_t>(row.subId())));
VEK_CONFIG_ROW(BiographyRandConfig, "", "biography_rand", std::int32_t, row.id());
VEK_CONFIG_ROW(BiographyTrainConfig, "", "biography_train", std::int32_t, row.id());
VEK_CONFIG_ROW(StoryMapConfig, "", "story_map", std::int32_t, row.mapId());
VEK_CONFIG_ROW(StoryCityConfig, "", "story_city", std::int32_t,
               Vek::Core::KeyFormula(static_cast<std::uint32_t>(row.mapId()) * 1000u +
                                     static_cast<std::uint32_t>(row.cityId())));
VEK_CONFIG_ROW(StoryRandomMapConfig, "", "story_random_map", std::int32_t, row.mapId());
VEK_CONFIG_ROW(StoryRandomCityConfig, "", "story_random_city", std::int32_t,
               Vek::Core::KeyFormula(static_cast<std::uint32_t>(row.mapId()) * 1000u +
                                     static_cast<std::uint32_t>(row.cityId())));
VEK_CONFIG_ROW(StoryBuffConfig, "", "story_buff", std::int32_t, row.id());
