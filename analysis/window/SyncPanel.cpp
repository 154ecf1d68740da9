/*
 * Shows the similar-slot search's hits in a four-column grid and acts on them. TSyncGridModel
 * holds the hits and gives each row three mark pictures plus a label, and MarkButtonDelegate
 * paints those marks as small buttons. TSyncPanel builds the grid inside the dock, reads the
 * criteria check boxes, starts a TSyncThread for the current slot and fills the grid when the
 * thread reports through SearchDone. RefreshCheck restarts the search when the slot, its edited
 * name or comment, or the threshold changes. A click on a mark copies the name, comment or sound
 * from the current slot to the hit, and a double click on the label opens the hit's slot.
 */
#include "analysis/window/SyncPanel.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidgetItem>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>

#include "analysis/window/MarkPictures.h"
#include "analysis/window/SyncThread.h"
#include "document/Document.h"
#include "mainwindow/ItemRoles.h"
#include "mainwindow/MainControls.h"
#include "mainwindow/WindowContext.h"
#include "platform/FileText.h"

namespace velmar {

namespace {

// Every row has this fixed height, since the vertical header is set to Fixed.
constexpr int kRowHeight = 30;
constexpr int kButtonSize = 23;
constexpr int kMarkColumnWidth = 24;
constexpr int kMinLabelWidth = 60;
constexpr int kLabelMargin = 8;
// Columns 0 to 2 hold the name, comment and sound marks and column 3 the label, so this value is
// also the count of mark columns used in the width sums.
constexpr int kLabelColumn = 3;

// The order matters: ToggleCriterion indexes this array, so index 0 is the same-name box.
const char* const kCriteriaBoxes[] = {"CheckSameName", "CheckSimilarName", "CheckSameComment",
                                      "CheckSimilarComment", "CheckSameSound"};

// One sheet serves both the grid and the searching label, with each rule selected by object name,
// so the widgets must carry exactly these names.
const char* const kGridStyle =
    "QTableView#GridSync { background: black; color: silver; border: none;"
    " font-family: Verdana; font-weight: bold; font-size: 8pt;"
    " selection-background-color: #FDBE02; selection-color: black; }"
    "QLabel#PanelSearching { background: rgb(122, 122, 122); color: black;"
    " font-family: Verdana; font-size: 7pt; }";

// Labels may hold CRLF breaks; turning them into LF lets the grid wrap them and lets WidenForLabel
// split them into lines.
QString LabelText(const std::string& label) {
    QString text = FromFileText(label);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

}  // namespace

// The grid's rows: one per hit, or one blank row when there is none.
class TSyncGridModel : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent) const override {
        // Never fewer than one row, so an empty result still shows one blank row; child indexes
        // have no rows.
        return parent.isValid() ? 0 : std::max<int>(1, static_cast<int>(hits_.size()));
    }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex& index, int role) const override {
        // Alignment is answered before the hit lookup, so it applies to the blank row as well.
        if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::AlignCenter);
        const SimilarHit* hit = Hit(index.row());
        // The blank row of an empty grid has no hit and shows nothing.
        if (hit == nullptr) return {};
        const int column = index.column();
        if (column == kLabelColumn) {
            return role == Qt::DisplayRole ? QVariant(LabelText(hit->label)) : QVariant();
        }
        const Mark mark = MarkOf(*hit, column);
        // Mark columns give the picture for painting and the mark's name under kMarkNameRole.
        if (role == Qt::DecorationRole) return MarkPicture(mark);
        if (role == TSyncPanel::kMarkNameRole) return QString::fromLatin1(MarkName(mark));
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    void Reset(std::vector<SimilarHit> hits) {
        beginResetModel();
        hits_ = std::move(hits);
        endResetModel();
    }
    [[nodiscard]] const std::vector<SimilarHit>& Hits() const { return hits_; }
    // Returns null for any row outside the hits, including the blank row of an empty grid.
    [[nodiscard]] SimilarHit* Hit(int row) {
        return row >= 0 && row < static_cast<int>(hits_.size())
                   ? &hits_[static_cast<std::size_t>(row)]
                   : nullptr;
    }
    [[nodiscard]] const SimilarHit* Hit(int row) const {
        // The const overload reuses the non-const lookup and only hands out a const pointer.
        return const_cast<TSyncGridModel*>(this)->Hit(row);
    }
    // Repaints all four cells of a row after a copy has changed its marks or label.
    void RowChanged(int row) { emit dataChanged(index(row, 0), index(row, kLabelColumn)); }

  private:
    // Column 0 maps to the name, 1 to the comment and anything else to the sound; data only asks
    // for columns left of the label.
    static Mark MarkOf(const SimilarHit& hit, int column) {
        if (column == 0) return NameMark(hit.nameState);
        if (column == 1) return CommentMark(hit.commentState);
        return SoundMark(hit.soundState);
    }

    std::vector<SimilarHit> hits_;
};

namespace {

// Paints the marks as picture buttons of 23 x 23 px on the row's background.
class MarkButtonDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The label column keeps the default painting with the stylesheet's colours.
        if (index.column() == kLabelColumn) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const bool selected = option.state & QStyle::State_Selected;
        // The whole cell is filled in the selection colour or black, because the button covers
        // only its centre.
        painter->fillRect(option.rect, selected ? QColor(253, 190, 2) : QColor(Qt::black));
        const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
        // A cell without a picture stays a plain filled rectangle.
        if (picture.isNull()) return;
        QRect button(0, 0, kButtonSize, kButtonSize);
        button.moveCenter(option.rect.center());
        // save and restore keep these pen changes from reaching later cells.
        painter->save();
        painter->fillRect(button, QColor(48, 48, 48));
        // Light top and left edges with dark bottom and right edges give the button a raised look.
        painter->setPen(QColor(110, 110, 110));
        painter->drawLine(button.topLeft(), button.topRight());
        painter->drawLine(button.topLeft(), button.bottomLeft());
        painter->setPen(QColor(12, 12, 12));
        painter->drawLine(button.bottomLeft(), button.bottomRight());
        painter->drawLine(button.topRight(), button.bottomRight());
        QRect target(QPoint(0, 0), picture.size());
        target.moveCenter(button.center());
        painter->drawPixmap(target, picture);
        painter->restore();
    }
};

}  // namespace

TSyncPanel::TSyncPanel(WindowContext& window, QWidget& dockSync)
    : window_(window), dock_(dockSync) {
    // The grid goes into the dock's GridArea child when there is one, and otherwise into the dock
    // itself.
    QWidget* area = dock_.findChild<QWidget*>(QStringLiteral("GridArea"));
    if (area == nullptr) area = &dock_;

    model_ = new TSyncGridModel(area);
    gridSync_ = new QTableView(area);
    gridSync_->setObjectName(QStringLiteral("GridSync"));
    gridSync_->setStyleSheet(QString::fromLatin1(kGridStyle));
    gridSync_->setModel(model_);
    // The delegate is parented to the grid, so Qt deletes it together with the grid.
    gridSync_->setItemDelegate(new MarkButtonDelegate(gridSync_));
    gridSync_->horizontalHeader()->hide();
    gridSync_->horizontalHeader()->setMinimumSectionSize(kMarkColumnWidth);
    gridSync_->verticalHeader()->hide();
    gridSync_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridSync_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    gridSync_->setShowGrid(false);
    gridSync_->setWordWrap(true);
    gridSync_->setTextElideMode(Qt::ElideNone);
    gridSync_->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridSync_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridSync_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridSync_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    gridSync_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The filter watches viewport resizes so the label column can be fitted again.
    gridSync_->viewport()->installEventFilter(this);
    gridSync_->setToolTip(QStringLiteral("Double Click To Open Slot"));

    panelSearching_ = new QLabel(QStringLiteral("Searching..."), area);
    panelSearching_->setObjectName(QStringLiteral("PanelSearching"));
    panelSearching_->setStyleSheet(QString::fromLatin1(kGridStyle));
    // A thin 10 px strip under the grid, hidden until a search shows it.
    panelSearching_->setFixedHeight(10);
    panelSearching_->setAlignment(Qt::AlignCenter);
    panelSearching_->hide();
    // Without a layout in the area, both widgets stay unplaced children.
    if (QLayout* layout = area->layout()) {
        layout->addWidget(gridSync_);
        layout->addWidget(panelSearching_);
    }
    // Starts with the single blank row and fitted columns.
    FillGrid({});

    connect(gridSync_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Only mark cells react to a single click; the copy runs inside window_.RunCommand under
        // the name given.
        if (index.column() < kLabelColumn)
            window_.RunCommand(QStringLiteral("Copy from the Finder"),
                               [&] { GridSyncButtonClick(index.column(), index.row()); });
    });
    connect(gridSync_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        GridSyncDblClickCell(index.row(), index.column());
    });
    // Toggling any criteria box restarts the search, because CheckSameNameClick serves all five;
    // boxes not found are skipped.
    for (const char* name : kCriteriaBoxes) {
        if (auto* box = dock_.findChild<QCheckBox*>(QLatin1String(name)))
            connect(box, &QCheckBox::toggled, this, &TSyncPanel::CheckSameNameClick);
    }
    // The hidden pictures of the main window carry the marks too.
    for (int m = 0; m < kMarkCount; ++m) {
        const Mark mark = static_cast<Mark>(m);
        // Main-window labels named after a mark receive that mark's picture.
        if (auto* picture = window_.Window().findChild<QLabel*>(QLatin1String(MarkName(mark))))
            picture->setPixmap(MarkPicture(mark));
    }
}

TSyncPanel::~TSyncPanel() {
    // Any running search thread is terminated and released before the panel goes away.
    StopSimilarSearch();
}

const std::vector<SimilarHit>& TSyncPanel::Hits() const {
    return model_->Hits();
}

SimilarCriteria TSyncPanel::Criteria() const {
    auto on = [this](const char* name) {
        const auto* box = dock_.findChild<QCheckBox*>(QLatin1String(name));
        // A box missing from the dock counts as unchecked.
        return box != nullptr && box->isChecked();
    };
    SimilarCriteria criteria;
    criteria.sameName = on("CheckSameName");
    criteria.similarName = on("CheckSimilarName");
    criteria.sameComment = on("CheckSameComment");
    criteria.similarComment = on("CheckSimilarComment");
    criteria.sameSound = on("CheckSameSound");
    // The threshold is the panel's own value, not a box; RestartSimilarSearch records it so later
    // changes can be detected.
    criteria.threshold = threshold_;
    return criteria;
}

void TSyncPanel::ToggleCriterion(int index) {
    // Indexes follow the order of kCriteriaBoxes, and out-of-range ones are ignored.
    if (index < 0 || index >= static_cast<int>(std::size(kCriteriaBoxes))) return;
    if (auto* box = dock_.findChild<QCheckBox*>(QLatin1String(kCriteriaBoxes[index])))
        box->toggle();
}

void TSyncPanel::CheckSameNameClick() {
    // Toggles made before a file is loaded start nothing.
    if (window_.Doc().FileLoaded()) RestartSimilarSearch();
}

void TSyncPanel::RestartSimilarSearch() {
    // The old thread is stopped first, so this panel has at most one search running.
    StopSimilarSearch();
    if (!window_.Doc().HasImage()) return;
    const SimilarCriteria criteria = Criteria();
    // Remembered so ThresholdChanged can tell whether the shown hits came from an older threshold.
    searchedThreshold_ = criteria.threshold;
    // The thread is parented to the panel and hands its hits back through SearchDone.
    syncThread_ = new TSyncThread(
        window_.Doc(), window_.CurrentSetList(), window_.CurrentSlot(), criteria,
        [this](std::vector<SimilarHit> hits) { SearchDone(std::move(hits)); }, this);
    // The thread decides whether the Searching strip is shown at all.
    panelSearching_->setVisible(syncThread_->ShowsSearchingPanel());
}

void TSyncPanel::StopSimilarSearch() {
    if (syncThread_) {
        // After Terminate the object is freed by deleteLater once control returns to the event
        // loop, and clearing the pointer marks that no search is current.
        syncThread_->Terminate();
        syncThread_->deleteLater();
        syncThread_ = nullptr;
    }
    panelSearching_->hide();
}

TSyncThread* TSyncPanel::SyncThread() const {
    return syncThread_;
}

void TSyncPanel::RefreshCheck() {
    Document& doc = window_.Doc();
    // Works only with a file loaded, and only when the dock is wider than one pixel or the umlaut
    // check is on.
    if (!doc.FileLoaded() || !(dock_.width() > 1 || window_.UmlautCheck())) return;
    // A command's question box may be open: its edit is not finished yet.
    if (window_.CommandRunning()) return;
    const int slot = window_.CurrentSlot();
    const QString name = window_.NameField().text();
    const QString comment = window_.CommentEditor().toPlainText();
    // Counts as changed on another slot, or on a different name or comment once a name was synced;
    // while the synced name is empty, only a slot change counts.
    const bool changed =
        syncedSlot_ != slot ||
        (!syncedName_.isEmpty() && (syncedName_ != name || syncedComment_ != comment));
    // The comment being typed counts in the search.
    if (changed) window_.WriteTypedComment();
    // A changed slot or edit restarts the search, and so does a new threshold while the
    // similar-comment box is checked.
    if (changed || ThresholdChanged()) RestartSimilarSearch();
    // Stored on every pass, even without a restart, so the next check compares against what was
    // last seen.
    syncedSlot_ = slot;
    syncedName_ = name;
    syncedComment_ = comment;
}

bool TSyncPanel::ThresholdChanged() const {
    // Only the similar-comment criterion uses the threshold, so a new value alone matters only
    // while that box is checked.
    return searchedThreshold_ != threshold_ && Criteria().similarComment;
}

void TSyncPanel::SearchDone(std::vector<SimilarHit> hits) {
    panelSearching_->hide();
    // Only the newest request reports; the finished one goes when the window is idle again.
    if (syncThread_) syncThread_->deleteLater();
    syncThread_ = nullptr;
    FillGrid(std::move(hits));
}

void TSyncPanel::FillGrid(std::vector<SimilarHit> hits) {
    // The selection is cleared before the reset so no stale row stays highlighted.
    gridSync_->clearSelection();
    const bool any = !hits.empty();
    model_->Reset(std::move(hits));
    // The first hit is highlighted; an empty grid shows one blank row without highlight.
    if (any) gridSync_->selectRow(0);
    // The widest label is measured again from zero for the new hits.
    widestLabel_ = 0;
    for (const SimilarHit& hit : model_->Hits()) WidenForLabel(hit.label);
    FitColumns();
}

void TSyncPanel::WidenForLabel(const std::string& label) {
    // Measured in the grid's font line by line, because a label may span several lines.
    const QFontMetrics metrics(gridSync_->font());
    for (const QString& line : LabelText(label).split(QLatin1Char('\n')))
        widestLabel_ = std::max(widestLabel_, metrics.horizontalAdvance(line));
}

void TSyncPanel::FitColumns() {
    for (int c = 0; c < kLabelColumn; ++c) gridSync_->setColumnWidth(c, kMarkColumnWidth);
    // The labels stand centred in the visible part of the panel; a panel too narrow for the
    // widest label scrolls sideways instead of cutting labels at both ends.
    const int visible = gridSync_->viewport()->width() - kLabelColumn * kMarkColumnWidth;
    // The label column takes the largest of the free viewport width, the widest label plus 8 px,
    // and 60 px; e.g. a 300 px viewport leaves 300 - 3*24 = 228 px, which wins unless a label line
    // is wider than 220 px.
    gridSync_->setColumnWidth(kLabelColumn,
                              std::max({visible, widestLabel_ + kLabelMargin, kMinLabelWidth}));
}

bool TSyncPanel::eventFilter(QObject* watched, QEvent* event) {
    // The event is passed on unchanged, because the filter only reacts to resizes.
    if (watched == gridSync_->viewport() && event->type() == QEvent::Resize) FitColumns();
    return QObject::eventFilter(watched, event);
}

void TSyncPanel::GridSyncButtonClick(int column, int row) {
    SimilarHit* hit = model_->Hit(row);
    // Clicks on the blank row or the label column, and clicks before an image is loaded, do
    // nothing.
    if (hit == nullptr || column < 0 || column >= kLabelColumn) return;
    Document& doc = window_.Doc();
    if (!doc.HasImage()) return;
    const int list = window_.CurrentSetList();
    const int slot = window_.CurrentSlot();
    switch (column) {
        case 0: {
            // The current slot's name overwrites the hit's name, and the label is rewritten and
            // measured again because it shows that name.
            const std::string name = doc.GetSlotName(list, slot);
            doc.SetSlotName(hit->list, hit->slot, name);
            hit->label = RelabelHit(hit->label, name);
            WidenForLabel(hit->label);
            FitColumns();
            // Each branch sets its own column's state to 2 before RowChanged repaints the row.
            hit->nameState = 2;
            break;
        }
        case 1:
            // The comment as the editor shows it now, not as the last check stored it.
            window_.MemoCommentExit();
            (void)doc.SetSlotComment(hit->list, hit->slot, doc.GetSlotComment(list, slot), true);
            hit->commentState = 2;
            break;
        default:
            // The sound is copied from the current slot to the hit's list and slot.
            doc.CopySound(list, slot, hit->list, hit->slot);
            // The sound bytes carry the colour and size bits: the slot view's item follows.
            if (hit->list == list) {
                if (QListWidgetItem* item = window_.SlotView().item(hit->slot)) {
                    item->setData(roles::kColorIndex, doc.GetSlotColorIndex(list, hit->slot));
                    item->setData(roles::kSizeCode, doc.GetSlotFontSize(list, hit->slot));
                }
            }
            hit->soundState = 2;
            break;
    }
    model_->RowChanged(row);
}

void TSyncPanel::GridSyncDblClickCell(int row, int column) {
    const SimilarHit* hit = model_->Hit(row);
    // Only a double click on a hit's label opens its slot.
    if (column != kLabelColumn || hit == nullptr || !window_.Doc().HasImage()) return;
    const int list = hit->list;
    const int slot = hit->slot;
    // When the hit lives in another set list, that list is shown first, so ShowSlot then selects
    // the slot in the right list.
    if (list != window_.CurrentSetList()) window_.ShowSetList(list, false, true);
    window_.ShowSlot(slot, true);
}

}  // namespace velmar
