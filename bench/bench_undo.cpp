// What undo and redo of the largest everyday steps cost (Sort of a whole set list, Paste of a
// set list), what the journal adds to a command, and how many journal bytes (old + new) typical
// steps keep: the counter "journal_bytes" of each benchmark. Run by hand:
//   build/bench/velmar_bench_undo --benchmark_repetitions=5
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "document/Document.h"
#include "document/EditStep.h"
#include "editing/EditTypes.h"
#include "editing/ListClipboard.h"
#include "editing/Reorder.h"
#include "tools/fixtures/PcgFixture.h"

namespace {

namespace fs = std::filesystem;
using velmar::Document;

constexpr int kList = 5;
constexpr int kOther = 9;
constexpr int kTypedList = 0;
constexpr int kTypedSlot = 3;

// The set list clipboard file goes to a private directory, never the user's.
class PrivateTemp {
  public:
    PrivateTemp()
        : dir_(fs::temp_directory_path() / ("velmar-bench-undo-" + std::to_string(getpid()))) {
        fs::create_directories(dir_);
        ::setenv("TEMP", dir_.c_str(), 1);
    }
    ~PrivateTemp() {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

  private:
    fs::path dir_;
};

// A generated file of the natural size, freshly loaded, with two full set lists: kList holds
// 128 named slots in reverse name order, each with a 512-character comment, so a Sort moves
// every slot; kOther differs from it in every byte, so a Paste changes all of it.
Document Loaded() {
    static const PrivateTemp temp;
    static const auto image = [] {
        auto generated = velmar::fixtures::GeneratePcg({.seed = 40});
        std::mt19937 rnd(1);
        for (const int list : {kList, kOther}) {
            velmar::fixtures::PutListName(generated, list, "List " + std::to_string(list));
            for (int s = 0; s < velmar::kSlotCount; ++s) {
                const int number = list == kList ? 999 - s : s;
                velmar::fixtures::PutSlotName(generated, list, s, "Slot " + std::to_string(number));
                std::string comment(velmar::kCommentSize, ' ');
                for (char& c : comment) c = static_cast<char>('a' + rnd() % 26);
                velmar::fixtures::PutSlotComment(generated, list, s, comment);
                velmar::fixtures::PutSound(generated, list, s, 1, static_cast<int>(rnd() % 7),
                                           static_cast<int>(rnd() % 128));
            }
        }
        velmar::fixtures::PutSlotName(generated, kTypedList, kTypedSlot, "Piano");
        velmar::fixtures::PutSlotComment(generated, kTypedList, kTypedSlot, "Intro: soft, then");
        velmar::fixtures::FixChecksum(generated);
        return generated;
    }();
    Document doc;
    if (!doc.LoadImage(image.bytes, "bench.pcg").ok) std::exit(1);
    return doc;
}

void SortAll(Document& doc) {
    velmar::SlotSelection all;
    all.set();
    velmar::EditStep step(doc, "Sort");
    (void)velmar::SortSlots(doc, kList, 0, all);
}

// Set list kList copied to the clipboard file and pasted over set list kOther.
void PasteList(Document& doc) {
    velmar::EditState state;
    velmar::ListSelection one;
    one.set(kList);
    if (velmar::CopyList(doc, state, {kList, kList, one}).error.empty()) {
        velmar::EditStep step(doc, "Paste List");
        one.reset();
        one.set(kOther);
        (void)velmar::PasteList(doc, state, {kOther, kOther, one});
    }
}

void Report(benchmark::State& state, const Document& doc) {
    if (doc.History().Entries().size() != 1) state.SkipWithError("the step made no single entry");
    state.counters["journal_bytes"] = static_cast<double>(doc.History().JournalBytes());
}

// Undo (or redo) alone; the opposite move runs with the clock stopped.
void UndoRedo(benchmark::State& state, void (*command)(Document&), bool undo) {
    Document doc = Loaded();
    command(doc);
    Report(state, doc);
    if (!undo) (void)doc.Undo();
    for (auto _ : state) {
        benchmark::DoNotOptimize(undo ? doc.Undo() : doc.Redo());
        state.PauseTiming();
        benchmark::DoNotOptimize(undo ? doc.Redo() : doc.Undo());
        state.ResumeTiming();
    }
}

void BM_UndoSortList(benchmark::State& state) {
    UndoRedo(state, SortAll, true);
}
void BM_RedoSortList(benchmark::State& state) {
    UndoRedo(state, SortAll, false);
}
void BM_UndoPasteList(benchmark::State& state) {
    UndoRedo(state, PasteList, true);
}
void BM_RedoPasteList(benchmark::State& state) {
    UndoRedo(state, PasteList, false);
}
BENCHMARK(BM_UndoSortList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoSortList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UndoPasteList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoPasteList)->Unit(benchmark::kMicrosecond);

// Sort of a whole set list with and without the journal: what recording adds to a command.
void SortCommand(benchmark::State& state, bool recorded) {
    Document doc = Loaded();
    const auto list = doc.Bytes(doc.GetList(kList), velmar::kSetListSize);
    const std::vector<std::uint8_t> before(list.begin(), list.end());
    velmar::SlotSelection all;
    all.set();
    for (auto _ : state) {
        if (recorded) {
            velmar::EditStep step(doc, "Sort");
            (void)velmar::SortSlots(doc, kList, 0, all);
        } else {
            velmar::EditStep step(doc);
            (void)velmar::SortSlots(doc, kList, 0, all);
        }
        state.PauseTiming();
        if (recorded) {
            state.counters["journal_bytes"] = static_cast<double>(doc.History().JournalBytes());
            (void)doc.Undo();
        } else {
            doc.WriteBytes(doc.GetList(kList), before);
        }
        state.ResumeTiming();
    }
}
void BM_SortListRecorded(benchmark::State& state) {
    SortCommand(state, true);
}
void BM_SortListUnrecorded(benchmark::State& state) {
    SortCommand(state, false);
}
BENCHMARK(BM_SortListRecorded)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortListUnrecorded)->Unit(benchmark::kMicrosecond);

// Typing into one field of one slot during one visit: each keystroke a step that merges into
// the visit's entry. The counter is that entry after the first keystroke; the later ones of the
// visit merge into it. The comment is written whole (512 bytes) with every keystroke.
void Typing(benchmark::State& state, bool comment) {
    Document doc = Loaded();
    const std::string text = comment ? doc.GetSlotComment(kTypedList, kTypedSlot)
                                     : doc.GetSlotName(kTypedList, kTypedSlot);
    auto type = [&](char c) {
        velmar::EditStep step(doc, "Typing", comment ? "comment visit 1" : "name visit 1");
        if (comment)
            doc.SetSlotComment(kTypedList, kTypedSlot, text + c, false);
        else
            doc.SetSlotName(kTypedList, kTypedSlot, text + c);
    };
    type('x');
    Report(state, doc);
    int n = 0;
    for (auto _ : state) type(static_cast<char>('a' + n++ % 26));
}
void BM_NameKeystroke(benchmark::State& state) {
    Typing(state, false);
}
void BM_CommentKeystroke(benchmark::State& state) {
    Typing(state, true);
}
BENCHMARK(BM_NameKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommentKeystroke)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
