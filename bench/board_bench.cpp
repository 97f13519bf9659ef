// Drawing the 19 x 19 board and putting the queens of its first solution, with the 64 x 64
// pictures and with 4000 x 4000 ones, on Qt's offscreen platform; then repainting the window.
// "Cold" changes the files before each drawing, so that every picture is read and decoded
// again; "warm" draws unchanged files. Each reports the peak memory above the idle program.
// The step-by-step window is measured the same way.
//   board_bench --benchmark_filter=Board
//   board_bench --benchmark_filter=StepWindow
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <sys/time.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bmp_encoder.h"
#include "t_application.h"
#include "unit1.h"

namespace {

const char* const kPictures[] = {"pole_biale.bmp", "pole_szare.bmp", "krolowa_biala.bmp",
                                 "krolowa_szara.bmp"};
const int kFirst19[] = {1, 3, 5, 2, 4, 9, 13, 15, 17, 19, 7, 16, 18, 11, 6, 8, 10, 12, 14};

// A folder of the four pictures at one size, in patterns that no cell can show whole.
std::string make_pictures(int side) {
  const std::string folder = "/tmp/krolowe-bench-" + std::to_string(side);
  mkdir(folder.c_str(), 0755);
  std::vector<uint32_t> pixels(size_t(side) * size_t(side));
  uint32_t colour = 0x204060;
  for (const char* name : kPictures) {
    for (size_t k = 0; k < pixels.size(); ++k) pixels[k] = (colour + uint32_t(k % 97)) & 0xFFFFFF;
    const std::vector<uint8_t> bytes = encode_bmp24(side, side, pixels);
    std::ofstream(folder + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    colour += 0x302010;
  }
  return folder;
}

// Kibibytes of a line of /proc/self/status.
long status_kb(const char* field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stol(line.substr(std::string(field).size()));
  return 0;
}

void touch_pictures() {
  for (const char* name : kPictures) utimes(name, nullptr);
}

void Board(benchmark::State& state) {
  const int side = static_cast<int>(state.range(0));
  const bool cold = state.range(1) != 0;
  const std::string folder = make_pictures(side);
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  auto form = std::make_unique<TForm1>(nullptr);
  form->Show();
  QApplication::processEvents();
  const auto draw_and_solve = [&] {
    form->czysc_szachownice();
    form->rysuj_szachownice(20, 32);
    for (int r = 1; r <= 19; ++r) form->postaw_krolowa(r, kFirst19[r - 1]);
  };
  if (!cold) draw_and_solve();  // the files read once before
  const long idle_kb = status_kb("VmRSS:");
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  double repaint_ms = 0;
  for (auto _ : state) {
    if (cold) touch_pictures();
    draw_and_solve();
    const auto start = std::chrono::steady_clock::now();
    form->ClientWidget()->repaint();
    repaint_ms +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["peak_above_idle_MB"] = double(status_kb("VmHWM:") - idle_kb) / 1024.0;
  state.counters["repaint_ms"] = repaint_ms / double(state.iterations());
  form.reset();
  std::filesystem::current_path(previous);
}

BENCHMARK(Board)
    ->ArgNames({"side", "cold"})
    ->Args({64, 1})
    ->Args({4000, 1})
    ->Args({64, 0})
    ->Args({4000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The step-by-step window at n = 19: opened, stepped a node at a time with its view brought up to
// date and painted after each step. Reports the peak memory above the program without it and the
// cost of a step shown.
void StepWindow19(benchmark::State& state) {
  const std::string folder = make_pictures(64);
  const std::string previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  auto form = std::make_unique<TForm1>(nullptr);
  form->Show();
  QApplication::processEvents();
  const long idle_kb = status_kb("VmRSS:");
  std::ofstream("/proc/self/clear_refs") << "5";
  StepWindow* window = form->OpenStepWindow(19);
  QApplication::processEvents();
  int64_t steps = 0;
  for (auto _ : state) {
    window->StepForward();
    window->repaint();
    ++steps;
  }
  state.counters["peak_above_idle_MB"] = double(status_kb("VmHWM:") - idle_kb) / 1024.0;
  state.counters["node"] = double(window->Walk().place());
  state.SetItemsProcessed(steps);
  form.reset();
  std::filesystem::current_path(previous);
}

BENCHMARK(StepWindow19)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
