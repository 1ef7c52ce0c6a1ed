// One route across a generated world map of 127 cities: a grid of 16 columns with a road
// to the right and down from each city (and a diagonal every third city), three countries
// holding a band of columns each with a Neutral strip between them.

#include "engine/scene/GameObject.h"
#include "nationwar/map/NationWarCity.h"
#include "nationwar/map/PathSearchWithAStar.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Vek;
using namespace Vek::Module::NationWar;

struct GeneratedMap {
    static constexpr int kCities = 127, kColumns = 16;

    GeneratedMap() : root(Engine::GameObject::Create("map")) {
        for (int i = 0; i < kCities; ++i) {
            Engine::GameObject* object = Engine::GameObject::Create("City" + std::to_string(i + 1), root);
            const int column = i % kColumns, row = i / kColumns;
            object->SetLocalPosition({120.f * float(column), 90.f * float(row) + float(column % 3) * 7.f, 0});
            NationWarCity* city = object->AddComponent<NationWarCity>();
            city->id = i + 1;
            city->cityVO = std::make_shared<NationWarCityVO>();
            city->cityVO->owner = column < 6 ? Country::Wei : column < 8 ? Country::Neutral : Country::Shu;
            cities.push_back(city);
        }
        const auto link = [this](int a, int b) {
            cities[std::size_t(a)]->neighbours.push_back({cities[std::size_t(b)], 1.f + float((a + b) % 5)});
            cities[std::size_t(b)]->neighbours.push_back({cities[std::size_t(a)], 1.f + float((a + b) % 5)});
        };
        for (int i = 0; i < kCities; ++i) {
            if (i % kColumns + 1 < kColumns && i + 1 < kCities) link(i, i + 1);
            if (i + kColumns < kCities) link(i, i + kColumns);
            if (i % 3 == 0 && i % kColumns + 1 < kColumns && i + kColumns + 1 < kCities)
                link(i, i + kColumns + 1);
        }
    }
    ~GeneratedMap() { Engine::Object::DestroyImmediate(root); }

    Engine::GameObject* root;
    std::vector<NationWarCity*> cities;
};

// From the north-west corner of Wei to the first Neutral city of the last row: the search
// spreads over all of Wei's ground first.
void BM_RouteAcrossGeneratedMap(benchmark::State& state) {
    GeneratedMap map;
    NationWarCity* start = map.cities.front();
    NationWarCity* end = map.cities[std::size_t(7 * GeneratedMap::kColumns + 6)];
    for (auto _ : state) {
        PathSearchWithAStar search(true, 3);
        auto route = search.SearchPath(start, end, Country::Wei);
        if (route.empty()) state.SkipWithError("no route on the generated map");
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(BM_RouteAcrossGeneratedMap);

} // namespace
