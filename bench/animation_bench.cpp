// Frames of the walk's animation written to a GIF as the step window and krolowe --animacja write
// them, each painted again only where it changed: frames a second at n = 8 and 19, and the peak
// memory above the idle program of a 10 000-frame export.
//   animation_bench --benchmark_filter=Frames
//   animation_bench --benchmark_filter=LongExport
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <fstream>
#include <string>

#include "bmp_encoder.h"
#include "fast_search.h"
#include "gif_animation.h"
#include "step_session.h"
#include "walk_frames.h"

namespace {

// The four pictures at 64 × 64, in the working directory.
void make_pictures() {
  const std::string folder = QDir::tempPath().toStdString() + "/krolowe-animation-bench";
  QDir().mkpath(QString::fromStdString(folder));
  uint32_t colour = 0x405060;
  for (const char* name :
       {"pole_biale.bmp", "pole_szare.bmp", "krolowa_biala.bmp", "krolowa_szara.bmp"}) {
    const std::vector<uint8_t> bytes = encode_bmp24(64, 64, std::vector<uint32_t>(64 * 64, colour));
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    colour += 0x302010;
  }
  QDir::setCurrent(QString::fromStdString(folder));
}

long status_kb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return 0;
}

// Counts without reporting to a window.
class QuietSearch : public FastSearch {
 protected:
  void postaw_krolowa(int32_t, int32_t) override {}
  void dopisz_do_listy(int64_t, int64_t) override {}
};

// The frames of the export, at the window's board and tree, and the walk they show.
struct Export {
  explicit Export(int32_t n)
      : session(
            tables, [](int32_t) { return nullptr; }, n) {
    frames.Load(n);
  }
  const QImage& frame() { return frames.Frame(session, changed); }
  // The next node's frame added; false at the walk's end.
  bool add_next(GifAnimation& animation) {
    if (!session.Play(1) && session.at_end()) return false;
    return animation.Add(frame(), changed);
  }
  QuietSearch tables;
  StepSession session;
  WalkFrames frames;
  QRect changed;
};

void Frames(benchmark::State& state) {
  Export exporting(int32_t(state.range(0)));
  const QString file = QDir::temp().filePath("krolowe-bench.gif");
  GifAnimation animation(file, exporting.frame().size(), 50);
  for (auto _ : state) benchmark::DoNotOptimize(exporting.add_next(animation));
  state.SetItemsProcessed(int64_t(state.iterations()));
}

void LongExport(benchmark::State& state) {
  for (auto _ : state) {
    Export exporting(8);
    const QString file = QDir::temp().filePath("krolowe-bench-long.gif");
    const long idle_kb = status_kb("VmRSS:");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    GifAnimation animation(file, exporting.frame().size(), 50);
    for (int k = 0; k < 10'000 && exporting.add_next(animation); ++k) {
    }
    animation.Finish();
    state.counters["peak_above_idle_MB"] = double(status_kb("VmHWM:") - idle_kb) / 1024.0;
  }
}

BENCHMARK(Frames)->Arg(8)->Arg(19)->Unit(benchmark::kMillisecond);
BENCHMARK(LongExport)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  make_pictures();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
