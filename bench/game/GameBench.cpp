// The game's own costs, through the test rig (the real scene, the sandbox server on loopback, a
// hand-stepped clock): a frame of the main screen, of a nine-against-nine battle and of a full chat
// window (CPU before GL, and the draw calls the frame's list would issue); the slowest frame of
// each tour screen once its pictures are cached, and the draw calls of a frame of each; the start
// up to the cover; the heap and the textures after the whole tour; reading a bag page of n items.
//
//     cmake --preset bench && cmake --build --preset bench
//     WUXIA_SOURCE_DIR=$PWD SDL_AUDIODRIVER=dummy build/bench/bench/game_bench
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "battle/fight/GameFight.h"
#include "common/GameLayerManager.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/StandInArt.h"
#include "engine/scene/Director.h"
#include "engine/text/TextAtlas.h"
#include "engine/text/TextCache.h"
#include "entry/main/GameMainLayer.h"
#include "game/battle/FightBodies.h"
#include "item/bag/BagMessages.h"
#include "sandbox/Body.h"
#include "social/chat/GameChatLayer.h"
#include "social/chat/GameChatMessageCache.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"

namespace game::test {
namespace {

constexpr float kFrame = 1.f / 60;

// The test fixture, driven by hand.
class Rig : public GameTest {
public:
    Rig() { SetUp(); }
    ~Rig() override { TearDown(); }
    void TestBody() override {}
};

// What a texture is, for the batch lists: its name in the picture cache, or what else it is.
std::string textureName(const engine::Texture2D* texture) {
    if (!texture) return "(solid)";
    if (int page = engine::TextAtlas::instance().pageNumber(texture); page >= 0)
        return fmt::format("(shared page {})", page);
    std::string_view name = engine::TextureCache::instance().keyOf(texture);
    if (!name.empty()) return std::string(name);
    return fmt::format("({}x{} unnamed)", texture->pixelsWide(), texture->pixelsHigh());
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Lists a frame's batches, each with what keeps it from the earlier batch of its kind when there
// is one: the first batch between them whose bounds overlap it (the renderer itself looks at
// the boxes within the bounds, so this names a likely culprit, not always the one).
void printBatches(const engine::Renderer& frame) {
    const std::vector<engine::Batch>& batches = frame.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const engine::Batch& batch = batches[i];
        std::string why;
        for (std::size_t j = i; j-- > 0;) {
            const engine::Batch& earlier = batches[j];
            if (!(earlier.state == batch.state)) continue;
            if (earlier.clip != batch.clip) {
                why = fmt::format("clip {} against #{}'s {}", batch.clip, j, earlier.clip);
                break;
            }
            for (std::size_t k = j + 1; k < i; ++k) {
                if (overlaps(batches[k].bounds, batch.bounds)) {
                    why =
                        fmt::format("after #{}, held by #{} {}", j, k, textureName(batches[k].state.texture));
                    break;
                }
            }
            break;
        }
        const engine::Rect& b = batch.bounds;
        std::fprintf(
            stderr, "  #%-3zu %-44s shader %d blend %x/%x %s clip %2d quads %4u at %.0f,%.0f %.0fx%.0f  %s\n",
            i, textureName(batch.state.texture).c_str(), static_cast<int>(batch.state.shader),
            batch.state.blend.src, batch.state.blend.dst,
            batch.state.primitive == engine::Primitive::Lines ? "lines" : "quads", batch.clip,
            batch.indexCount / (batch.state.primitive == engine::Primitive::Lines ? 2 : 6), b.minX(),
            b.minY(), b.size.width, b.size.height, why.c_str());
    }
}

// Runs one frame for each iteration and reports the most draw calls a frame made.
void timeFrames(benchmark::State& state, const std::function<void()>& between = {}) {
    engine::Director& director = engine::Director::instance();
    int most = 0;
    for (auto _ : state) {
        director.mainLoop(kFrame);
        most = std::max(most, director.renderer().drawCalls());
        if (between) {
            state.PauseTiming();
            between();
            state.ResumeTiming();
        }
    }
    state.counters["draw_calls"] = most;
    state.counters["quads"] = director.renderer().quadCount();
    // WUXIA_BENCH_BATCHES=1 lists the last frame's batches, to see what breaks them apart.
    if (std::getenv("WUXIA_BENCH_BATCHES")) printBatches(director.renderer());
}

void MainScreenFrame(benchmark::State& state) {
    Rig rig;
    enterMainScreen(rig);
    rig.advance(1.0);
    timeFrames(state);
}
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMicrosecond);

// Nine a side, trading blows that leave everyone standing, so the replay runs on.
battle::RecordPlan nineAgainstNine() {
    battle::RecordPlan r;
    const char* models[] = {"daoke", "jianke", "qiangke", "nvxia"};
    for (int i = 0; i < 9; ++i) {
        r.a.slots[i] = battle::SlotPlan{"侠客" + std::to_string(i + 1), models[i % 4], 30, 100000, 100000, 3};
        r.b.slots[i] =
            battle::SlotPlan{"山贼" + std::to_string(i + 1), models[(i + 1) % 4], 28, 100000, 100000, 2};
    }
    for (int turn = 0; turn < 60; ++turn) {
        int side = 1 + turn % 2, other = 3 - side, slot = 1 + (turn / 2) % 9;
        r.ops.push_back(battle::OpPlan{.type = 1,
                                       .actorSide = side,
                                       .actorSlot = slot,
                                       .targetSide = other,
                                       .targetSlot = 1 + (slot * 4) % 9,
                                       .effect = turn % 5 == 4 ? "huoyan" : "pugong",
                                       .caption = "",
                                       .kind = 1,
                                       .states = {{other, 1 + (slot * 4) % 9, 1, 120}}});
    }
    return r;
}

GameFight* startBattle(Rig& rig, const sandbox::Body& record) {
    rig.server.push(800000, record);
    for (int i = 0; i < 60; ++i) {
        rig.frame();
        if (auto* fight = dynamic_cast<GameFight*>(GameLayerManager::getTopLayer())) return fight;
    }
    return nullptr;
}

void NineAgainstNineBattleFrame(benchmark::State& state) {
    Rig rig;
    enterMainScreen(rig);
    sandbox::Body record = battle::recordBody(nineAgainstNine());
    engine::WeakRef<GameFight> fight(startBattle(rig, record));
    if (!fight) {
        state.SkipWithError("no battle");
        return;
    }
    rig.advance(1.0);
    timeFrames(state, [&] {
        rig.frame();  // the server's side of the frame, so the session keeps up
        if (fight && fight->operationsLeft() > 3) return;
        if (fight) GameLayerManager::removeLayer(fight.get(), true);
        rig.advance(0.2);
        fight = startBattle(rig, record);
        rig.advance(1.0);
    });
}
BENCHMARK(NineAgainstNineBattleFrame)->Unit(benchmark::kMicrosecond);

void FullChatWindowFrame(benchmark::State& state) {
    Rig rig;
    enterMainScreen(rig);
    GameChatMessageCache* store = GameChatMessageCache::sharedChatMessageCache();
    store->removeChatMessages();
    for (std::size_t i = 0; i < GameChatMessageCache::kMaxStored; ++i) {
        store->addChatMessage(ChatMsgDto{"侠客" + std::to_string(i % 7), "",
                                         i % 3 ? "有人一起去锁妖塔吗？今晚八点帮派战，全员集合！/@03"
                                               : "<font color='#FF00FF'>【青锋剑】</font>出售，价格好说",
                                         i % 2 ? kChatRegion : kChatWorld});
    }
    GameLayerManager::addLayer(GameChatLayer::create(nullptr, kChatRegion), false);
    rig.advance(1.0);
    timeFrames(state);
}
BENCHMARK(FullChatWindowFrame)->Unit(benchmark::kMicrosecond);

// Takes the game to where the row's screen opens from, and opens it.
void openStop(Rig& rig, const TourStop& stop) {
    if (stop.from) {
        stop.from(rig);
    } else if (!rig.session().isConnected()) {
        rig.connect();
    }
    stop.open(rig);
}

void closeStop(Rig& rig, const TourStop& stop) {
    if (stop.close) {
        stop.close(rig);
    } else if (GameLayer* top = GameLayerManager::getTopLayer()) {
        GameLayerManager::removeLayer(top, false);
    }
}

// The draw calls of a frame of every tour screen once it has settled; the counters give the
// largest, and the five largest are printed with their screens. With WUXIA_BENCH_GL=1 the frames
// go through a hidden GLES window and the calls counted are those GL was given, off-screen
// pictures (outlines) included, which a frame without GL never draws.
void DrawCallsOfEveryTourScreen(benchmark::State& state) {
    std::vector<std::pair<int, std::string>> calls;
    const bool throughGl = std::getenv("WUXIA_BENCH_GL") != nullptr;
    for (auto _ : state) {
        calls.clear();
        for (const TourStop& stop : tourStops()) {
            std::unique_ptr<engine::OffscreenContext> gl;
            if (throughGl) {
                gl = engine::OffscreenContext::create(960, 640);
                if (!gl) {
                    state.SkipWithError("no GL context");
                    return;
                }
                gl->attach();
            }
            Rig rig;
            openStop(rig, stop);
            rig.advance(1.0);
            rig.frame();
            const engine::Renderer& frame = engine::Director::instance().renderer();
            calls.emplace_back(gl ? gl->backend().lastDrawCalls() : frame.drawCalls(), stop.name);
            // WUXIA_BENCH_BATCHES=NAME lists the batches of that screen's frame (all for "1").
            if (const char* which = std::getenv("WUXIA_BENCH_BATCHES");
                which && (std::string_view(which) == "1" || stop.name == which)) {
                std::fprintf(stderr, "%s: %d draw calls\n", stop.name.c_str(), frame.drawCalls());
                printBatches(frame);
            }
            closeStop(rig, stop);
        }
    }
    std::sort(calls.begin(), calls.end(), std::greater<>());
    state.counters["screens"] = static_cast<double>(calls.size());
    state.counters["most_draw_calls"] = calls.empty() ? 0 : calls.front().first;
    auto over = [&](int limit) {
        return static_cast<double>(
            std::count_if(calls.begin(), calls.end(), [&](auto& c) { return c.first > limit; }));
    };
    state.counters["over_20"] = over(20);
    state.counters["over_30"] = over(30);
    std::printf("Draw calls of a tour screen's frame, the largest five of %zu:\n", calls.size());
    for (std::size_t i = 0; i < calls.size() && i < 5; ++i)
        std::printf("  %3d  %s\n", calls[i].first, calls[i].second.c_str());
}
BENCHMARK(DrawCallsOfEveryTourScreen)->Unit(benchmark::kMillisecond)->Iterations(1);

// The slowest frame of bringing a screen up a second time, when its pictures are cached.
void ScreenFromReply(benchmark::State& state, const TourStop* stop) {
    for (auto _ : state) {
        Rig rig;
        auto round = [&] {
            openStop(rig, *stop);
            rig.advance(1.0);
            closeStop(rig, *stop);
            rig.advance(0.5);
        };
        round();
        rig.resetSlowestFrame();
        round();
        state.SetIterationTime(rig.slowestFrame());
    }
}

void StartToCover(benchmark::State& state) {
    Rig rig;
    engine::Director& director = engine::Director::instance();
    for (auto _ : state) {
        state.PauseTiming();
        director.reset();
        GameScene::purgeInstance();
        engine::TextureCache::instance().removeAll();
        engine::TextCache::instance().clear();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        // What the program does from its first line to the cover, but for opening the window.
        engine::StandInArt::instance().load();
        director.runWithScene(GameScene::Instance());
        int frames = 0;
        while (!rig.labelShowing("登 录") && frames < 600) {
            director.mainLoop(kFrame);
            ++frames;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.counters["frames"] = frames;
    }
}
BENCHMARK(StartToCover)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

double mebibytes(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void HeapAndTexturesAfterTour(benchmark::State& state) {
    for (auto _ : state) {
        const std::vector<TourStop>& stops = tourStops();
        for (std::size_t i = 0; i < stops.size(); ++i) {
            // Each screen from a game of its own, as the tour plays them; what stays cached is
            // the process's and carries over, and the last game is still up when measured.
            Rig rig;
            openStop(rig, stops[i]);
            rig.advance(0.5);
            closeStop(rig, stops[i]);
            rig.advance(0.5);
            if (i + 1 < stops.size()) continue;
            struct mallinfo2 heap = mallinfo2();
            std::size_t pictures = engine::TextureCache::instance().textureBytes();
            std::size_t texts = engine::TextCache::instance().bytes();
            state.counters["heap_MiB"] = mebibytes(heap.uordblks + heap.hblkhd);
            state.counters["pictures_MiB"] = mebibytes(pictures);
            state.counters["texts_MiB"] = mebibytes(texts);
            state.counters["total_MiB"] = mebibytes(heap.uordblks + heap.hblkhd + pictures + texts);
        }
    }
}
BENCHMARK(HeapAndTexturesAfterTour)->Unit(benchmark::kMillisecond)->Iterations(1);

// A bag page of n items as the server writes it.
sandbox::Body bagPage(int n) {
    sandbox::Body body;
    body.i32(0).i32(n).i32(20).i32(n);
    for (int i = 0; i < n; ++i) {
        body.i64(1000 + i).i32(2000 + i % 50).i32(i % 10).str("青锋剑").i32(1 + i % 5).i32(1200).i32(10);
        body.str("剑身如秋水，削铁如泥。").str("jian_qingfeng").boolean(false).i32(1).i32(1).boolean(false);
        body.i64(0).i32(86).i32(0).i32(1).boolean(false).i32(0).i32(0).str("").i32(860).boolean(false);
        body.i32(0).i32(0).i32(0);
    }
    return body;
}

void ReadBagPage(benchmark::State& state) {
    auto n = static_cast<int>(state.range(0));
    sandbox::Body body = bagPage(n);
    const sandbox::Bytes& bytes = body.bytes();
    for (auto _ : state) {
        engine::RefPtr<InputMessage> message(
            InputMessage::CreateInputMessage(msg::kBagPage, static_cast<int>(bytes.size()), 0));
        message->release();
        message->put(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
        message->resetPoInt32();
        BagPage page;
        readBagPage(page, message.get());
        if (static_cast<int>(page.items.size()) != n) state.SkipWithError("short page");
        benchmark::DoNotOptimize(page);
    }
    state.SetComplexityN(n);
}
BENCHMARK(ReadBagPage)
    ->RangeMultiplier(10)
    ->Range(10, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game::test

int main(int argc, char** argv) {
    for (const game::test::TourStop& stop : game::test::tourStops()) {
        benchmark::RegisterBenchmark(("ScreenFromReply/" + stop.name).c_str(), game::test::ScreenFromReply,
                                     &stop)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
