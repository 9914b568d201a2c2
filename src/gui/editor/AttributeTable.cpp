/*
 * Shows a region's attributes as editable rows and reads them back as a checked list.
 * ShowAttributes fills the table and ends it with an empty row; typing a name there adds the next
 * one through the itemChanged handler. Attributes skips rows without a name, so the empty row
 * never reaches the result.
 */
#include "editor/AttributeTable.h"

#include "base/Translated.h"

#include <QCoreApplication>
#include <QHeaderView>

TAttributeTable::TAttributeTable(QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QStringLiteral("Attributes"));
    setColumnCount(2);
    setHorizontalHeaderLabels({QCoreApplication::translate("TAttributeTable", "Name"), QCoreApplication::translate("TAttributeTable", "Value")});
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    verticalHeader()->hide();
    setMinimumHeight(90);
    // A name typed into the empty last row makes room for the next.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only a name in the last row counts; a value typed there first adds no row.
        if (item->row() == rowCount() - 1 && item->column() == 0 && !item->text().isEmpty()) AddEmptyRow();
    });
}

void TAttributeTable::AddEmptyRow()
{
    const QSignalBlocker quiet(this);
    const int row = rowCount();
    insertRow(row);
    setItem(row, 0, new QTableWidgetItem);
    setItem(row, 1, new QTableWidgetItem);
}

void TAttributeTable::ShowAttributes(const TAttributeList& attributes)
{
    // Without this, each name set below would look like one typed into the last row, and the
    // handler would put an empty row after every attribute.
    const QSignalBlocker quiet(this);
    setRowCount(0);
    for (const TAttribute& attribute : attributes) {
        const int row = rowCount();
        insertRow(row);
        setItem(row, 0, new QTableWidgetItem(QString::fromStdString(attribute.Name)));
        setItem(row, 1, new QTableWidgetItem(QString::fromStdString(attribute.Value)));
    }
    AddEmptyRow();
}

std::optional<TAttributeList> TAttributeTable::Attributes(QString& error) const
{
    TAttributeList attributes;
    for (int row = 0; row < rowCount(); ++row) {
        // A cell may have no item, which reads as empty. " Title " becomes "title"; a row without
        // a name is dropped together with its value.
        const QString name = item(row, 0) ? item(row, 0)->text().trimmed().toLower() : QString();
        if (name.isEmpty()) continue;
        attributes.push_back({name.toStdString(), item(row, 1) ? item(row, 1)->text().toStdString() : std::string()});
    }
    // The list is checked as a whole, after trimming and lowering, and `error` is written only
    // when it fails.
    const std::optional<TMessage> fault = AttributesFault(attributes);
    if (!fault) return attributes;
    error = QCoreApplication::translate("TAttributeTable", "The region cannot keep these attributes: %1.").arg(Translated(*fault));
    return std::nullopt;
}
