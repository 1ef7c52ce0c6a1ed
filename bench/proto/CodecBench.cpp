// Encode and decode throughput of the project's codec against libprotobuf's
// generated code, on the same schemas and the same bytes: large real messages
// (the player record, a full inventory, a battle with many heroes). Each of ours runs
// right after libprotobuf on the same case and reports the ratio ("vs_libprotobuf").

#include "proto/Codec.h"
#include "proto/CommonBattleHeroAttr.h"
#include "proto/CommonMasterAttr.h"
#include "proto/CommonPlayerInfo.h"
#include "proto/Item.h"
#include "proto/S_Battle_Request_0x210.h"
#include "proto/S_Item_List_0x30.h"
#include "proto/S_Player_Info_0x20.h"

#include "Battle.pb.h"
#include "Item.pb.h"
#include "Player.pb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <random>
#include <string>
#include <vector>

namespace Vek::Core::PB {
namespace {

// glibc returns the heap's top to the system when a free leaves more than its trim
// threshold there, and raises that threshold only once a block it had mapped on
// its own is freed. A decode whose message frees over 128 KiB at once (the item
// list) would then pay two brk calls and fresh zeroed pages per iteration in a
// run where no earlier benchmark happened to raise it, and not in another: the
// same build measured 84 or 114 us by which benchmarks ran first. Both thresholds
// are fixed before any benchmark, at what the allocator's own adjustment reaches
// in a long-running client (which frees large blocks early), so every case is
// measured in the same heap whatever ran before it, on both sides.
#if defined(__GLIBC__)
[[maybe_unused]] const bool kHeapSettled = [] {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    return true;
}();
#endif

// Values of realistic widths: ids and counts of a few bytes, item words and
// currencies of five to eight.
class Values {
public:
    std::uint32_t Small() { return static_cast<std::uint32_t>(rng_() % 5000); }
    std::uint32_t Word() { return static_cast<std::uint32_t>(rng_()); }
    std::uint64_t Wide() { return rng_() >> (rng_() % 24); }
    std::string Name(const char* prefix) {
        std::string name = prefix;
        name += std::to_string(rng_() % 100000);
        return name;
    }

private:
    std::mt19937_64 rng_{20261228};
};

CommonPlayerInfo Player(Values& v) {
    CommonPlayerInfo p;
    p.userId = v.Word();
    p.name(v.Name("Player"));
    p.info = v.Wide();
    p.battlePoint = v.Wide();
    for (int i = 0; i < 6; ++i) p.heroes.push_back(v.Small());
    p.params2(v.Wide());
    p.server(v.Name("s"));
    return p;
}

S_Player_Info_0x20 MakePlayerInfo(int) {
    Values v;
    S_Player_Info_0x20 m;
    m.facAndSex = 3;
    m.lord = v.Small();
    m.confineOpen = v.Word();
    m.level = 87;
    m.exp = v.Word();
    m.vip = 12;
    m.totalTopup = v.Word();
    m.topupStatus = v.Word();
    m.vipMonthEnd(v.Word());
    m.serverName = "Server of the Three Kingdoms 127";
    m.guildStatus = 2;
    m.status = v.Word();
    m.chatSalt = "a81f3c0e9b2d4f67";
    m.avatar = v.Wide();
    m.topupStatus2 = v.Word();
    m.phoneNumber = "13800138000";
    return m;
}

S_Item_List_0x30 MakeItemList(int entries) {
    Values v;
    S_Item_List_0x30 m;
    for (int i = 0; i < entries; ++i) {
        m.stackstamp.push_back(v.Word());
        m.stackable.push_back(v.Wide());
        m.currency.push_back(v.Wide());
        m.protect.push_back(v.Small());
    }
    for (int i = 0; i < entries / 2; ++i) {
        Item& item = m.separate.emplace_back();
        item.id = v.Small();
        item.uid = v.Word();
        for (int a = 0; a < 6; ++a) item.attr.push_back(v.Word());
        item.stamp(v.Word());
        item.position(v.Word());
    }
    m.ver = 41;
    m.reftime(v.Word());
    return m;
}

CommonBattleHeroAttr Hero(Values& v) {
    CommonBattleHeroAttr h;
    h.heroId = v.Small();
    for (int i = 0; i < 30; ++i) h.attr.push_back(v.Wide());
    for (int i = 0; i < 10; ++i) h.effects.push_back(v.Small());
    h.heroUid = v.Word();
    h.leftHP(v.Word());
    h.param1(v.Wide());
    h.mainHero(1);
    for (int i = 0; i < 3; ++i) h.precious.push_back(v.Small());
    return h;
}

S_Battle_Request_0x210 MakeBattle(int heroesPerSide) {
    Values v;
    S_Battle_Request_0x210 m;
    m.result = 0;
    m.battleSys = 7;
    for (int i = 0; i < 10; ++i) m.para.push_back(v.Small());
    m.battleNum = 1;
    for (int i = 0; i < heroesPerSide; ++i) {
        m.selfHeroAttrs.push_back(Hero(v));
        m.enemyHeroAttrs.push_back(Hero(v));
    }
    m.enemyLevel(90);
    for (int i = 0; i < 40; ++i) {
        m.bossItems.push_back(v.Wide());
        m.commonItems.push_back(v.Wide());
    }
    m.enemyMaster = std::make_unique<CommonMasterAttr>();
    m.enemyMaster->masterId = v.Small();
    m.enemyMaster->masterSkills = {v.Small(), v.Small(), v.Small()};
    m.enemy = std::make_unique<CommonPlayerInfo>(Player(v));
    m.randSeed = v.Word();
    for (int i = 0; i < 5; ++i) {
        m.selfPlayers.push_back(Player(v));
        m.enemyPlayers.push_back(Player(v));
    }
    return m;
}

template <class Ours, class Theirs, Ours (*Make)(int)>
struct Case {
    Ours ours;
    Theirs theirs;
    Bytes body;

    // Both sides hold the same fields and write the same bytes, so they do the same work.
    explicit Case(int size) : ours(Make(size)), body(Encode(ours)) {
        if (!theirs.ParseFromArray(body.data(), static_cast<int>(body.size()))) std::abort();
        if (theirs.SerializePartialAsString() != std::string(body.begin(), body.end())) std::abort();
    }
};

// libprotobuf writes and reads in its partial forms: ours does not check for
// missing required fields either.
//
// Nanoseconds per iteration of libprotobuf's repetitions on each case and operation,
// measured before ours in the same run: each of ours reports "vs_libprotobuf", the
// median of those over its own (above 1.0 is faster), so the median of ours compares
// the two medians. The framework first runs a benchmark with growing iteration counts
// to find how many fill its time, then each repetition with that count: only the runs
// of the most iterations are kept.
class Timings {
public:
    void Add(std::int64_t iterations, double ns) {
        if (iterations > iterations_) {
            iterations_ = iterations;
            ns_.clear();
        }
        if (iterations == iterations_) ns_.push_back(ns);
    }
    double Median() const {
        if (ns_.empty()) return 0.0;
        std::vector<double> sorted = ns_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t half = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[half] : (sorted[half - 1] + sorted[half]) / 2;
    }

private:
    std::int64_t iterations_ = 0;
    std::vector<double> ns_;
};

enum class Op { Encode, Decode };
template <class C>
Timings& Libprotobuf(Op op) {
    static Timings timings[2];
    return timings[op == Op::Encode ? 0 : 1];
}

// Runs the body once per iteration and reports bytes per second; returns the
// nanoseconds per iteration.
template <class C, class Body>
double Run(benchmark::State& state, const C& c, Body body) {
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) body();
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * c.body.size()));
    return spent.count() / static_cast<double>(state.iterations());
}

template <class C>
void ReportOurs(benchmark::State& state, Op op, double ns) {
    if (const double theirs = Libprotobuf<C>(op).Median(); theirs > 0.0 && ns > 0.0)
        state.counters["vs_libprotobuf"] = theirs / ns;
}

template <class C>
void EncodeLibprotobuf(benchmark::State& state) {
    C c(static_cast<int>(state.range(0)));
    std::string out;
    Libprotobuf<C>(Op::Encode).Add(state.iterations(), Run(state, c, [&] {
                                       out.clear();
                                       c.theirs.AppendPartialToString(&out);
                                       benchmark::DoNotOptimize(out.data());
                                   }));
}

template <class C>
void EncodeOurs(benchmark::State& state) {
    C c(static_cast<int>(state.range(0)));
    Bytes out;
    ReportOurs<C>(state, Op::Encode, Run(state, c, [&] {
                      out.clear();
                      Encode(c.ours, out);
                      benchmark::DoNotOptimize(out.data());
                  }));
}

template <class C>
void DecodeLibprotobuf(benchmark::State& state) {
    C c(static_cast<int>(state.range(0)));
    Libprotobuf<C>(Op::Decode).Add(state.iterations(), Run(state, c, [&] {
                                       decltype(c.theirs) m;
                                       if (!m.ParsePartialFromArray(c.body.data(),
                                                                    static_cast<int>(c.body.size())))
                                           state.SkipWithError("parse failed");
                                       benchmark::DoNotOptimize(&m);
                                   }));
}

template <class C>
void DecodeOurs(benchmark::State& state) {
    C c(static_cast<int>(state.range(0)));
    ReportOurs<C>(state, Op::Decode, Run(state, c, [&] {
                      decltype(c.ours) m;
                      if (!Decode(m, c.body)) state.SkipWithError("decode failed");
                      benchmark::DoNotOptimize(&m);
                  }));
}

using PlayerInfo = Case<S_Player_Info_0x20, VekOracle::S_Player_Info_0x20, MakePlayerInfo>;
using ItemList = Case<S_Item_List_0x30, VekOracle::S_Item_List_0x30, MakeItemList>;
using Battle = Case<S_Battle_Request_0x210, VekOracle::S_Battle_Request_0x210, MakeBattle>;

#define VEK_CODEC_BENCHMARKS(C, ...)                            \
    BENCHMARK_TEMPLATE(EncodeLibprotobuf, C)->Arg(__VA_ARGS__); \
    BENCHMARK_TEMPLATE(EncodeOurs, C)->Arg(__VA_ARGS__);        \
    BENCHMARK_TEMPLATE(DecodeLibprotobuf, C)->Arg(__VA_ARGS__); \
    BENCHMARK_TEMPLATE(DecodeOurs, C)->Arg(__VA_ARGS__)

VEK_CODEC_BENCHMARKS(PlayerInfo, 1);
VEK_CODEC_BENCHMARKS(ItemList, 2000);
VEK_CODEC_BENCHMARKS(Battle, 30);

} // namespace
} // namespace Vek::Core::PB
