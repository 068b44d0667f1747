// SPDX-License-Identifier: GPL-3.0-or-later
// The two number rules next to the raw standard calls they are built on, and
// a whole calculation on the panel model. Prints the ratios against their
// targets after the usual table.
#include "main_form.h"
#include "number_text.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

// What users type: whole numbers, fractions, exponents, one long fraction.
constexpr std::string_view inputs[] = {"5",      "2.02752",           "1.5E3", "123456.789",
                                       "0.0001", "7000.000037509181", "1E-5"};

// What results look like: short, periodic, tiny, huge, 15 digits.
constexpr double values[] = {2.02752,           1.0 / 3,  0.00001, 123456789012345678.0,
                             7000.000037509181, 0.405504, 1E15};

void ReadNumber(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view text : inputs)
            benchmark::DoNotOptimize(measures::readNumberPart(text).value);
    state.SetItemsProcessed(state.iterations() * std::size(inputs));
}
BENCHMARK(ReadNumber);

void RawFromChars(benchmark::State& state) {
    for (auto _ : state)
        for (std::string_view text : inputs) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * std::size(inputs));
}
BENCHMARK(RawFromChars);

void FormatNumber(benchmark::State& state) {
    for (auto _ : state)
        for (double value : values)
            benchmark::DoNotOptimize(measures::formatNumber(value, ","));
    state.SetItemsProcessed(state.iterations() * std::size(values));
}
BENCHMARK(FormatNumber);

void RawToChars(benchmark::State& state) {
    char buffer[32];
    for (auto _ : state)
        for (double value : values) {
            auto result =
                std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
            benchmark::DoNotOptimize(result.ptr);
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * std::size(values));
}
BENCHMARK(RawToChars);

// Type the input, then calculate: read, convert, write the result text, on
// each category's default systems and units.
void WholeCalculation(benchmark::State& state) {
    measures::MainForm form;
    form.panel.decimalSeparator = ",";
    form.Form_Load();
    form.mnuMiaraM_Click(static_cast<int>(state.range(0)));
    std::size_t next = 0;
    for (auto _ : state) {
        form.panel.input.setText(std::string(inputs[next++ % std::size(inputs)]));
        form.Command1_Click();
        benchmark::DoNotOptimize(form.panel.result.text().data());
    }
}
BENCHMARK(WholeCalculation)->DenseRange(1, 5)->ArgName("category");

// Keeps each benchmark's real time per iteration, in nanoseconds: the median
// over the repetitions when there are several, which a busy machine disturbs
// least.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    RecordingReporter() : ConsoleReporter(OO_Tabular) {}

    std::map<std::string, double> nanoseconds;

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string name = run.run_name.str();
            if (median || (run.run_type == Run::RT_Iteration && !nanoseconds.count(name)))
                nanoseconds[name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e9;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

void printRatio(const char* what, double ratio, double limit) {
    std::printf("%-40s %6.2f x  (target at most %.0f x) %s\n", what, ratio, limit,
                ratio <= limit ? "ok" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto& ns = reporter.nanoseconds;
    std::printf("\n");
    if (ns.count("ReadNumber") && ns.count("RawFromChars"))
        printRatio("readNumber / std::from_chars", ns.at("ReadNumber") / ns.at("RawFromChars"), 2);
    if (ns.count("FormatNumber") && ns.count("RawToChars"))
        printRatio("formatNumber / std::to_chars", ns.at("FormatNumber") / ns.at("RawToChars"), 2);
    for (int category = 1; category <= 5; ++category) {
        const std::string name = "WholeCalculation/category:" + std::to_string(category);
        if (!ns.count(name)) continue;
        const double microseconds = ns.at(name) / 1000;
        std::printf("%-40s %6.3f us (target under 10 us) %s\n",
                    ("whole calculation, category " + std::to_string(category)).c_str(), microseconds,
                    microseconds < 10 ? "ok" : "MISSED");
    }
    return 0;
}
