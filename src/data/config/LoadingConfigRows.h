#pragma once
// The loading screens' hint table ("MainLoadingText"): one hint line a row, drawn at
// random while a scene loads.

#include "data/config/ConfigRow.h"
#include "proto/MainLoadingConfig.h"

VEK_CONFIG_ROW(MainLoadingConfig, "Vek.Module.Loading", "MainLoadingText", std::int32_t, row.id());
