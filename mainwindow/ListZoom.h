#pragma once

#include <functional>

class QListView;

namespace velmar {

class IniStore;

// The size of the text of the slot view and the set list view (Ctrl+plus, Ctrl+minus, Ctrl+0),
// in steps from 60 % to 300 % of the normal size; the rows follow the text. The size is the
// setting "ListZoom" in percent, stored at every change.
class ListZoom {
  public:
    static constexpr int kNormal = 100;
    static constexpr int kSmallest = 60;
    static constexpr int kLargest = 300;

    // The next step above or below `percent` (a stored size between two steps included);
    // the ends stay where they are.
    [[nodiscard]] static int StepUp(int percent);
    [[nodiscard]] static int StepDown(int percent);

    // The two views, the settings, and what has to follow a new item height (the column rules
    // of the slot view).
    void Attach(QListView& slotView, QListView& listView, IniStore& settings,
                std::function<void()> itemHeightChanged);
    // The views at the stored size (start-up, after the settings are loaded).
    void ShowStored();

    void ZoomIn();
    void ZoomOut();
    void Reset();
    [[nodiscard]] int Percent() const { return percent_; }

  private:
    void Show(int percent, bool store);

    QListView* slotView_ = nullptr;
    QListView* listView_ = nullptr;
    IniStore* settings_ = nullptr;
    std::function<void()> itemHeightChanged_;
    int percent_ = kNormal;
};

}  // namespace velmar
