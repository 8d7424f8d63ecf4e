// One frame-loop step with 52 objects, each running four tweens and one frame task.
#include <benchmark/benchmark.h>

#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TweenRunner.h"

namespace {
struct Busy : engine::Component {
    int frames = 0;
    engine::Task Count() {
        // Never returns, so the task stays alive for the whole run and each resume costs one
        // increment and one new wait.
        for (;;) {
            ++frames;
            co_await engine::NextFrame{};
        }
    }
};

void LoopStep(benchmark::State& state) {
    engine::Scene scene;
    for (int i = 0; i < 52; ++i) {
        auto& object = scene.CreateObject("card");
        auto& busy = object.AddComponent<Busy>();
        auto& tweens = scene.Tweens();
        // The lambdas run in later steps, after this iteration's locals are gone, so they copy the
        // pointer instead of referring to a local.
        auto* o = &object;
        tweens.To<engine::Vec3>([o] { return o->Position(); }, [o](engine::Vec3 p) { o->SetPosition(p); },
                                {5, 5, 0}, 0.5f)
            ->SetLoops(-1, engine::LoopType::Yoyo);
        tweens.To<engine::Vec3>([o] { return o->LocalScale(); }, [o](engine::Vec3 s) { o->SetLocalScale(s); },
                                {1.1f, 1.1f, 1}, 0.3f)
            ->SetLoops(-1, engine::LoopType::Yoyo);
        tweens.To<float>([o] { return o->LocalEulerAngles().z; },
                         [o](float z) { o->SetLocalEulerAngles({0, 0, z}); }, 90, 0.7f)
            ->SetLoops(-1, engine::LoopType::Restart);
        // A constant getter and an empty setter leave the tween's own work, with no object written
        // to.
        tweens.To<engine::Color>([] { return engine::Color{1, 1, 1, 0}; }, [](engine::Color) {},
                                 {1, 1, 1, 1}, 0.1f)
            ->SetLoops(-1, engine::LoopType::Yoyo);
        busy.StartTask(busy.Count());
    }
    // Setup stays outside the timed loop. The step is a fixed 1/60 s whatever the real time taken,
    // so a 0.1 s tween leg spans about 6 iterations and a 0.5 s leg about 30.
    for (auto _ : state) scene.Step(1.0f / 60.0f);
}
BENCHMARK(LoopStep)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
