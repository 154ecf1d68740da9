#include "mainwindow/WindowFit.h"

#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <map>

#include "mainwindow/ItemPainter.h"

namespace velmar::window_fit {

namespace {

// The bar as BuildTopBar lays it out: buttons 34 high, 5 from the top, 5 apart.
constexpr int kGap = 5;
constexpr int kButtonTop = 5;
constexpr int kButtonHeight = 34;
constexpr int kBarBottom = 6;
constexpr int kDesignWidth = 1280;

constexpr const char* kDesignX = "velmarDesignX";
constexpr const char* kDesignY = "velmarDesignY";

bool IsSizeButton(const QWidget& w) {
    static const QStringList names = {QStringLiteral("ButtonXS"), QStringLiteral("ButtonS"),
                                      QStringLiteral("ButtonM"), QStringLiteral("ButtonL"),
                                      QStringLiteral("ButtonXL")};
    return names.contains(w.objectName());
}

// Widgets of the bar that move as one flow item, in design order.
struct Unit {
    std::vector<QWidget*> members;  // left to right; members at one design x share a place
    int designLeft = 0;
    int designRight = 0;
};

std::vector<Unit> Units(QWidget& bar) {
    // Children at the same design x share a place (Pick and the two pick-mode buttons).
    std::map<int, std::vector<QWidget*>> byX;
    for (QObject* child : bar.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w == nullptr || w->isWindow()) continue;
        if (!w->property(kDesignX).isValid()) {
            w->setProperty(kDesignX, w->x());
            w->setProperty(kDesignY, w->y());
        }
        byX[w->property(kDesignX).toInt()].push_back(w);
    }
    std::vector<Unit> units;
    for (auto& [x, widgets] : byX) {
        int width = 0;
        for (QWidget* w : widgets) width = std::max(width, w->width());
        const bool joinsSizeGroup = !units.empty() && IsSizeButton(*widgets.front()) &&
                                    IsSizeButton(*units.back().members.back());
        if (joinsSizeGroup) {
            units.back().members.insert(units.back().members.end(), widgets.begin(), widgets.end());
            units.back().designRight = x + width;
        } else {
            units.push_back({widgets, x, x + width});
        }
    }
    return units;
}

}  // namespace

std::vector<BarPlace> FlowBar(const std::vector<BarItem>& items, int barWidth) {
    std::vector<BarPlace> places;
    int x = kGap;  // where the next item may start
    int row = 0;
    bool rowEmpty = true;
    for (const BarItem& item : items) {
        int left = rowEmpty ? x : x + item.gapBefore;
        if (item.rightAligned) left = std::max(left, barWidth - kGap - item.width);
        if (!rowEmpty && left + item.width + kGap > barWidth) {
            ++row;
            left = kGap;
            if (item.rightAligned) left = std::max(left, barWidth - kGap - item.width);
        }
        places.push_back({left, row});
        x = left + item.width + kGap;
        rowEmpty = false;
    }
    return places;
}

int BarHeight(int rows) {
    rows = std::max(rows, 1);
    return kButtonTop + rows * kButtonHeight + (rows - 1) * kGap + kBarBottom;
}

int RowTop(int row) {
    return kButtonTop + row * (kButtonHeight + kGap);
}

int FlowTopBar(QWidget& bar, int barWidth) {
    const std::vector<Unit> units = Units(bar);
    std::vector<BarItem> items;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& unit = units[i];
        // The tool panel's design place is the right edge; before it the bar keeps one gap more.
        const bool tool = unit.members.front()->objectName() == QLatin1String("PanelTool");
        const int designGap = i == 0 ? 0 : unit.designLeft - units[i - 1].designRight - kGap;
        items.push_back(
            {unit.designRight - unit.designLeft, tool ? kGap : std::max(0, designGap), tool});
    }
    const std::vector<BarPlace> places = FlowBar(items, barWidth);
    int rows = 1;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Unit& unit = units[i];
        const int shift = places[i].x - unit.designLeft;
        for (QWidget* w : unit.members) {
            const int designY = w->property(kDesignY).toInt();
            w->move(w->property(kDesignX).toInt() + shift,
                    RowTop(places[i].row) + designY - kButtonTop);
        }
        rows = std::max(rows, places[i].row + 1);
    }
    bar.setFixedHeight(BarHeight(rows));
    return rows;
}

int DetailsPanelHeight(int centreHeight, int slotViewFrame) {
    // The list never ends an item on its last pixel row, hence the one pixel more.
    const int slotView = kPreferredSlotRows * ItemPainter::kItemHeight + 1 + 2 * slotViewFrame;
    return std::clamp(centreHeight - slotView, kDetailsMinimumHeight, kDetailsHeight);
}

int SidePanelWidth(int stored, int defaultWidth, int windowWidth) {
    if (stored != defaultWidth || windowWidth >= kDesignWidth) return stored;
    return defaultWidth * windowWidth / kDesignWidth;
}

void SetCommentPanelWidth(QWidget& panel, int designWidth) {
    panel.setMinimumWidth(std::min(kCommentMinimumWidth, designWidth));
    panel.setMaximumWidth(designWidth);
}

}  // namespace velmar::window_fit
