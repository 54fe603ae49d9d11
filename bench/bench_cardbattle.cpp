// Whole card battles played headless by the simulator on the bundled tables, both sides by the
// computer, per rule of the four modes: battles per second and turns per battle.
//
//   BM_SimulatedBattle/1   HealingSpace (capture rule), the player's deck of 5 against 4 cards
//   BM_SimulatedBattle/2   Cognize (value rule, middle column), 5 cards drawn from the pool
//   BM_SimulatedBattle/3   Memory (value rule, middle row), one card per slot
//   BM_SimulatedBattle/4   Dreamland (capture rule), one card per slot
#include "battle/data/DeckCardModel.h"
#include "battle/data/MissionModel.h"
#include "battle/data/RandomDeckCardModel.h"
#include "battle/model/CardGameSimulator.h"
#include "core/util/StringHelper.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Random.h"

#include <benchmark/benchmark.h>

namespace Norvane {
namespace {

// The first sample stage of the mode, with its enemy deck drawn as the stage pop-up draws it.
struct Stage {
    const Mission* mission = nullptr;
    std::vector<int> enemy;
};

Stage SampleStage(int mode) {
    Engine::Application::Settings().contentPath = NORVANE_CONTENT_DIR;
    Engine::Log::SetLevel(Engine::LogLevel::Warn);
    Stage stage;
    const auto stages = MissionModel::Instance().GetMissionsByType(mode, -1);
    if (stages.empty()) return stage;
    stage.mission = stages.front();
    if (mode == 1) {
        if (const DeckCard* deck = DeckCardModel::Instance().GetDeckCardById(stage.mission->deck1))
            stage.enemy = StringHelper::String2IdList(deck->deckCards, ';');
    } else {
        stage.enemy = RandomDeckCardModel::Instance().GetRandomCards(stage.mission->deck1, mode, stage.mission->moneyCards);
    }
    return stage;
}

void BM_SimulatedBattle(benchmark::State& state) {
    const int mode = static_cast<int>(state.range(0));
    const Stage stage = SampleStage(mode);
    if (!stage.mission || stage.enemy.empty()) {
        state.SkipWithError("no sample stage of the mode");
        return;
    }
    const int first = 1000 + stage.mission->chr * 100;
    const std::vector<int> player{first + 1, first + 2, first + 3, first + 4, first + 5};
    CardGameSimulator::Options options;
    options.moneyCards = stage.mission->moneyCards;
    options.recordTurns = false;
    Engine::Random::Seed(1);
    std::int64_t turns = 0, unfinished = 0;
    for (auto _ : state) {
        const CardGameSimulator::Outcome outcome = CardGameSimulator::Play(mode, player, stage.enemy, options);
        turns += outcome.turns;
        unfinished += outcome.finished ? 0 : 1;
        benchmark::DoNotOptimize(outcome.result);
    }
    if (unfinished) state.SkipWithError("a battle did not finish");
    state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns"] = benchmark::Counter(static_cast<double>(turns) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SimulatedBattle)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Norvane

BENCHMARK_MAIN();
