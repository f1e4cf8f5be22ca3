// How long one choice takes in the selection logic, on the fake toolkit view, so that the figure
// is the logic's own and not the window's drawing.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "browser/painting_browser.h"
#include "tests/support/fake_catalogue_view.h"

namespace {

using kartini::browser::PaintingBrowser;
using kartini::testing::FakeCatalogueView;

// A painter button click: the text, the list selection, and the list click it echoes.
void BM_PainterChoice(benchmark::State& state) {
  FakeCatalogueView view;
  PaintingBrowser browser(view);
  view.Attach(browser);
  int painter = 0;
  for (auto _ : state) {
    view.UserChoosesPainter(painter);
    benchmark::DoNotOptimize(view.Text().data());
    painter = (painter + 7) % 16;  // always another painter, so every choice is a real change
  }
}
BENCHMARK(BM_PainterChoice);

// A title click: the painter's button, the text; the list stays on the title.
void BM_TitleChoice(benchmark::State& state) {
  FakeCatalogueView view;
  PaintingBrowser browser(view);
  view.Attach(browser);
  std::int16_t position = 0;
  for (auto _ : state) {
    view.UserSelectsTitle(position);
    benchmark::DoNotOptimize(view.Text().data());
    position = static_cast<std::int16_t>((position + 31) % 70);
  }
}
BENCHMARK(BM_TitleChoice);

}  // namespace

BENCHMARK_MAIN();
