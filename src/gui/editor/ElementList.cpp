/*
 * Presents the map's elements as rows and keeps the selected ones as 1-based element numbers,
 * while Qt counts rows from 0. The row model holds no element texts, only a row count, and reads
 * the document when the view asks. The user's selection arrives through selectionChanged, which
 * edits the ordered list by the differences Qt reports. Code selects through SelectElements, which
 * sets the list itself and raises selecting_ so that the handlers leave it alone. A refill clears
 * the selection, so whoever wants to keep it must select again afterwards.
 */
#include "editor/ElementList.h"

#include "base/FieldText.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>

namespace {

// The tool button's image of the element's shape; none for a foreign shape.
QIcon ShapeIcon(std::uint8_t shape)
{
    // The shape number is the index, so the icons must stay in the order of the shape numbers,
    // ending with rsPoly.
    static const QIcon icons[] = {QIcon(QStringLiteral(":/icons/rect.svg")), QIcon(QStringLiteral(":/icons/circle.svg")),
                                  QIcon(QStringLiteral(":/icons/poly.svg"))};
    return shape <= rsPoly ? icons[shape] : QIcon();
}

constexpr int ColumnCount = 4;

} // namespace

TElementRows::TElementRows(const TImageMap& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document)
{
}

void TElementRows::Reset(std::int32_t rows, std::int32_t beingDrawn)
{
    // Both fields change between the begin and end calls, so the view drops what it knew of the
    // old rows before it asks for new ones.
    beginResetModel();
    rows_ = rows;
    beingDrawn_ = beingDrawn;
    endResetModel();
}

// The table is flat: a valid parent is a row, and rows have no children. Answering rows_ there
// would make the tree view find rows beneath rows.
int TElementRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TElementRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TElementRows::data(const QModelIndex& index, int role) const
{
    // The limit is the count given to the last Reset, not the document's present one. When
    // elements are removed, Reset must run before rows are read again, or Element(k) would be
    // asked for a number that is gone.
    if (!index.isValid() || index.row() >= rows_) return {};
    const std::int32_t k = index.row() + 1;
    const TMapElement& element = document_.Element(k);
    if (role == Qt::DecorationRole && index.column() == 0) return ShapeIcon(element.Shape);
    // The icon was answered above, so the row being drawn still shows its shape. With beingDrawn_
    // at 0 no row matches, since k starts at 1.
    if (role != Qt::DisplayRole || k == beingDrawn_) return {};
    switch (index.column()) {
    case 0: return document_.Extra(k).NoLink ? NoLinkText() : Text(element.URL);
    case 1: return Text(element.TargetFrame);
    case 2: return Text(element.MouseOverText);
    case 3: return Text(element.AltText);
    default: return {};
    }
}

QVariant TElementRows::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The macro only marks the titles for the translators. The lookup happens at each call below,
    // so a translator installed later still takes effect.
    static const char* const titles[ColumnCount] = {QT_TRANSLATE_NOOP("TElementRows", "URL"),
                                                    QT_TRANSLATE_NOOP("TElementRows", "Target Frame"),
                                                    QT_TRANSLATE_NOOP("TElementRows", "OnMouseOver"),
                                                    QT_TRANSLATE_NOOP("TElementRows", "ALT")};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
    return QCoreApplication::translate("TElementRows", titles[section]);
}

TElementList::TElementList(const TImageMap& document, QAction* deleteElement, QAction* editElement,
                           QWidget* parent)
    : QTreeView(parent), elementMenu(new QMenu(this)), document_(document), rows_(document), delete_(deleteElement),
      edit_(editElement)
{
    setObjectName(QStringLiteral("elementList"));
    setAccessibleName(tr("Map elements"));
    // The model comes before the column widths: the header has no sections to size until it knows
    // the columns.
    setModel(&rows_);
    for (int column = 0; column < ColumnCount; ++column) setColumnWidth(column, 150);
    setRootIsDecorated(false);
    setUniformRowHeights(true); // rows are measured once, not one by one
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    elementMenu->addActions({delete_, edit_});
    connect(elementMenu, &QMenu::aboutToShow, this, [this] { EnableRowCommands(); });
    // In a scroll area the requested position is relative to the viewport, not to the widget with
    // its header, so the viewport does the mapping.
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { elementMenu->popup(viewport()->mapToGlobal(at)); });
    // A click picks its row even when it is the current one already; keys pick through currentChanged.
    connect(this, &QAbstractItemView::pressed, this, [this](const QModelIndex& row) { emit RowPicked(row.row() + 1); });
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& row) {
        // Enter acts on the current row, which a Ctrl click may have left unselected; it is then
        // selected alone before the edit command runs. A row that is already selected leaves a
        // multiple selection whole.
        if (!selectionModel()->isRowSelected(row.row(), {})) SelectElement(row.row() + 1);
        edit_->trigger();
    });
}

void TElementList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && !selection_.empty()) {
        (deleteAtOnce_ ? deleteAtOnce_ : delete_)->trigger();
        return;
    }
    QTreeView::keyPressEvent(event);
}

// Qt passes only the differences. With elements 5, 2 selected, dropping 5 and taking in 4 and 3
// gives 2, 3, 4: what remains keeps its order and the new ones are appended sorted.
void TElementList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    // During SelectElements the list already holds the caller's order, which the sorting below
    // would lose.
    if (!selecting_) {
        // Rows left go; rows taken in follow, in list order.
        std::vector<bool> left(static_cast<std::size_t>(rows_.rowCount()) + 1, false);
        for (const QItemSelectionRange& range : deselected)
            for (int row = range.top(); row <= range.bottom(); ++row) left[static_cast<std::size_t>(row) + 1] = true;
        // The extra slot in the vector lets 1-based numbers index it directly.
        std::erase_if(selection_, [&](std::int32_t k) { return left[static_cast<std::size_t>(k)]; });
        std::vector<std::int32_t> added;
        for (const QItemSelectionRange& range : selected)
            for (int row = range.top(); row <= range.bottom(); ++row) added.push_back(row + 1);
        std::sort(added.begin(), added.end());
        selection_.insert(selection_.end(), added.begin(), added.end());
    }
    emit SelectionChanged();
}

void TElementList::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // A click on another row passes here first and then through the pressed signal, so RowPicked
    // can come twice with the same number.
    if (!selecting_ && !focusing_ && current.isValid()) emit RowPicked(current.row() + 1);
}

void TElementList::focusInEvent(QFocusEvent* event)
{
    focusing_ = true;
    QTreeView::focusInEvent(event);
    focusing_ = false;
}

void TElementList::FillElementList(std::int32_t beingDrawn) { ResetRows(document_.ElementCount, beingDrawn); }

void TElementList::ClearRows() { ResetRows(0, 0); }

void TElementList::ResetRows(std::int32_t rows, std::int32_t beingDrawn)
{
    // Remembered before the list is cleared; the signal waits until the new rows are in, so a
    // receiver never sees the old ones with an empty selection.
    const bool hadSelection = !selection_.empty();
    selection_.clear(); // a reset drops the selection without a signal
    rows_.Reset(rows, beingDrawn);
    if (hadSelection) emit SelectionChanged();
}

void TElementList::SelectElement(std::int32_t k) { SelectElements(k == 0 ? std::vector<std::int32_t>{} : std::vector<std::int32_t>{k}); }

void TElementList::SelectElements(const std::vector<std::int32_t>& ks)
{
    // Runs of neighbouring rows go in as one range each: a selection of
    // thousands of rows stays a few ranges.
    std::vector<std::int32_t> shown = ks;
    std::erase_if(shown, [this](std::int32_t k) { return k < 1 || k > rows_.rowCount(); });
    std::vector<std::int32_t> rows = shown;
    std::sort(rows.begin(), rows.end());
    QItemSelection selection;
    // For 7, 3, 4, 5 the sorted numbers form the runs 3 to 5 and 7, which become rows 2 to 4 and
    // row 6.
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] + 1) ++end;
        selection.select(rows_.index(rows[i] - 1, 0), rows_.index(rows[end - 1] - 1, ColumnCount - 1));
        i = end;
    }
    // Set before Qt's select call, which sends SelectionChanged on the way; receivers then already
    // read the new list.
    selection_ = shown;
    selecting_ = true;
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // A single row also becomes current, so the arrow keys go on from it. NoUpdate leaves the
    // selection just made as it is.
    if (shown.size() == 1)
        selectionModel()->setCurrentIndex(rows_.index(shown.front() - 1, 0), QItemSelectionModel::NoUpdate);
    selecting_ = false;
    // Scrolls to the element selected first, not the topmost: for 7, 3 that is 7.
    if (!shown.empty()) scrollTo(rows_.index(shown.front() - 1, 0));
}

// To be called once, since each call adds further separators. Until then the Delete key runs
// delete_.
void TElementList::AddRowCommands(const QList<QAction*>& order, QMenu* arrange, QAction* deleteAtOnce)
{
    deleteAtOnce_ = deleteAtOnce;
    elementMenu->addSeparator();
    elementMenu->addActions(order);
    elementMenu->addSeparator();
    elementMenu->addMenu(arrange);
}

void TElementList::EnableRowCommands()
{
    const bool hasElements = document_.ElementCount > 0;
    delete_->setEnabled(hasElements);
    edit_->setEnabled(hasElements);
}
