/*
 * Keeps the list zoom in percent, moves it along a fixed ladder of steps, writes it to the
 * settings and applies it to both views. Attach has to run first. Before it, Show only records the
 * percent, and it is neither stored nor shown.
 */
#include "mainwindow/ListZoom.h"

#include <QListView>
#include <algorithm>
#include <array>
#include <utility>

#include "mainwindow/ListItemDelegate.h"
#include "settings/IniStore.h"

namespace velmar {

namespace {

const QString kSetting = QStringLiteral("ListZoom");

// The steps must stay sorted in ascending order for the binary searches in StepUp and StepDown.
constexpr std::array<int, 12> kSteps = {60, 70, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

}  // namespace

int ListZoom::StepUp(int percent) {
    // upper_bound finds the first step strictly above, so 100 gives 110 and an off-ladder 105 also
    // gives 110. From 300 or above the result is kLargest.
    const auto next = std::upper_bound(kSteps.begin(), kSteps.end(), percent);
    return next == kSteps.end() ? kLargest : *next;
}

int ListZoom::StepDown(int percent) {
    // The step before the first one at or above percent is the next step down, so 100 gives 90 and
    // 105 gives 100. At 60 or below the result stays kSmallest.
    const auto at = std::lower_bound(kSteps.begin(), kSteps.end(), percent);
    return at == kSteps.begin() ? kSmallest : *(at - 1);
}

void ListZoom::Attach(QListView& slotView, QListView& listView, IniStore& settings,
                      std::function<void()> itemHeightChanged) {
    slotView_ = &slotView;
    listView_ = &listView;
    settings_ = &settings;
    itemHeightChanged_ = std::move(itemHeightChanged);
}

void ListZoom::ShowStored() {
    // A missing setting gives kNormal, and the value read is not written back.
    if (settings_ != nullptr) Show(settings_->IniGetInt(kSetting, kNormal), false);
}

void ListZoom::ZoomIn() {
    Show(StepUp(percent_), true);
}

void ListZoom::ZoomOut() {
    Show(StepDown(percent_), true);
}

void ListZoom::Reset() {
    Show(kNormal, true);
}

void ListZoom::Show(int percent, bool store) {
    // Clamping catches out-of-range stored values, so 500 becomes 300. A value between two steps
    // is kept as it is.
    percent = std::clamp(percent, kSmallest, kLargest);
    const bool changed = percent != percent_;
    percent_ = percent;
    if (store && settings_ != nullptr) settings_->IniSetAndStore(kSetting, percent_);
    if (slotView_ == nullptr || listView_ == nullptr) return;
    SetViewZoom(*slotView_, percent_);
    SetViewZoom(*listView_, percent_);
    // The callback runs only on a real change, after both views already have their new row height.
    if (changed && itemHeightChanged_) itemHeightChanged_();
}

}  // namespace velmar
