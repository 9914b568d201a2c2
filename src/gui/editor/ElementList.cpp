#include "editor/ElementList.h"

#include "base/FieldText.h"

#include <QKeyEvent>
#include <QMenu>

namespace {

// The tool button's image of the element's shape; none for a foreign shape.
QIcon ShapeIcon(std::uint8_t shape)
{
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
    beginResetModel();
    rows_ = rows;
    beingDrawn_ = beingDrawn;
    endResetModel();
}

int TElementRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TElementRows::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant TElementRows::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_) return {};
    const std::int32_t k = index.row() + 1;
    const TMapElement& element = document_.Element(k);
    if (role == Qt::DecorationRole && index.column() == 0) return ShapeIcon(element.Shape);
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
    static const char* const titles[ColumnCount] = {"URL", "Target Frame", "OnMouseOver", "ALT"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount) return {};
    return QString::fromLatin1(titles[section]);
}

TElementList::TElementList(const TImageMap& document, QAction* deleteElement, QAction* editElement,
                           QWidget* parent)
    : QTreeView(parent), elementMenu(new QMenu(this)), document_(document), rows_(document), delete_(deleteElement),
      edit_(editElement)
{
    setObjectName(QStringLiteral("elementList"));
    setModel(&rows_);
    for (int column = 0; column < ColumnCount; ++column) setColumnWidth(column, 150);
    setRootIsDecorated(false);
    setUniformRowHeights(true); // rows are measured once, not one by one
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    elementMenu->addActions({delete_, edit_});
    connect(elementMenu, &QMenu::aboutToShow, this, [this] { EnableRowCommands(); });
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { elementMenu->popup(viewport()->mapToGlobal(at)); });
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex& row) {
        SelectElement(row.row() + 1); // the one selected, as the list selects one
        edit_->trigger();
    });
}

void TElementList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && SelectedElement() > 0) {
        (deleteAtOnce_ ? deleteAtOnce_ : delete_)->trigger();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void TElementList::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    emit SelectionChanged();
}

void TElementList::FillElementList(std::int32_t beingDrawn) { ResetRows(document_.ElementCount, beingDrawn); }

void TElementList::ClearRows() { ResetRows(0, 0); }

void TElementList::ResetRows(std::int32_t rows, std::int32_t beingDrawn)
{
    const bool hadSelection = SelectedElement() > 0;
    rows_.Reset(rows, beingDrawn);
    if (hadSelection) emit SelectionChanged();
}

std::int32_t TElementList::SelectedElement() const
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    return selected.isEmpty() ? 0 : selected.constFirst().row() + 1;
}

void TElementList::SelectElement(std::int32_t k)
{
    if (k < 1 || k > rows_.rowCount()) {
        selectionModel()->clearSelection();
        return;
    }
    const QModelIndex row = rows_.index(k - 1, 0);
    selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TElementList::AddRowCommands(const QList<QAction*>& order, QAction* deleteAtOnce)
{
    order_ = order;
    deleteAtOnce_ = deleteAtOnce;
    elementMenu->addSeparator();
    elementMenu->addActions(order_);
}

void TElementList::EnableRowCommands()
{
    const bool hasElements = document_.ElementCount > 0;
    delete_->setEnabled(hasElements);
    edit_->setEnabled(hasElements);
    for (QAction* command : order_) command->setEnabled(hasElements);
}
