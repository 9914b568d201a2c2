#include "editor/ElementList.h"

#include <QKeyEvent>
#include <QMenu>

namespace {

QString Text(const auto& field) { return QString::fromStdString(ReadText(field)); }

// The tool button's image of the element's shape; none for a foreign shape.
QIcon ShapeIcon(std::uint8_t shape)
{
    static const QIcon icons[] = {QIcon(QStringLiteral(":/icons/rect.svg")), QIcon(QStringLiteral(":/icons/circle.svg")),
                                  QIcon(QStringLiteral(":/icons/poly.svg"))};
    return shape <= rsPoly ? icons[shape] : QIcon();
}

} // namespace

TElementList::TElementList(const TMapDocument& document, QAction* deleteElement, QAction* editElement,
                           QWidget* parent)
    : QTreeWidget(parent), elementMenu(new QMenu(this)), document_(document), delete_(deleteElement),
      edit_(editElement)
{
    setObjectName(QStringLiteral("elementList"));
    setHeaderLabels({QStringLiteral("URL"), QStringLiteral("Target Frame"), QStringLiteral("OnMouseOver"),
                     QStringLiteral("ALT")});
    for (int column = 0; column < 4; ++column) setColumnWidth(column, 150);
    setRootIsDecorated(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(QSize(16, 16));
    setContextMenuPolicy(Qt::CustomContextMenu);
    elementMenu->addActions({delete_, edit_});
    connect(elementMenu, &QMenu::aboutToShow, this, [this] { EnableRowCommands(); });
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { elementMenu->popup(viewport()->mapToGlobal(at)); });
    connect(this, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row) {
        SelectElement(indexOfTopLevelItem(row) + 1); // the one selected, as the list selects one
        edit_->trigger();
    });
}

void TElementList::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && SelectedElement() > 0) {
        (deleteAtOnce_ ? deleteAtOnce_ : delete_)->trigger();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TElementList::FillElementList(std::int32_t beingDrawn)
{
    clear();
    for (std::int32_t k = 1; k <= document_.ElementCount; ++k) {
        const TMapElement& element = document_.Element(k);
        auto* row = new QTreeWidgetItem(this);
        if (k != beingDrawn) {
            row->setText(0, Text(element.URL));
            row->setText(1, Text(element.TargetFrame));
            row->setText(2, Text(element.MouseOverText));
            row->setText(3, Text(element.AltText));
        }
        row->setIcon(0, ShapeIcon(element.Shape));
    }
    clearSelection();
    setCurrentItem(nullptr);
}

std::int32_t TElementList::SelectedElement() const
{
    const QList<QTreeWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? 0 : indexOfTopLevelItem(selected.constFirst()) + 1;
}

void TElementList::SelectElement(std::int32_t k)
{
    clearSelection();
    if (k < 1 || k > topLevelItemCount()) return;
    topLevelItem(k - 1)->setSelected(true);
    setCurrentItem(topLevelItem(k - 1));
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
