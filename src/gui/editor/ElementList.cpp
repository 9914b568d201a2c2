// The main window's element list, its pop-up commands and the element dialog.
#include "app/MainForm.h"
#include "app/MessageBox.h"
#include "editor/URLForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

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

void TMainForm::FillElementList()
{
    ListBox2->clear();
    for (std::int32_t k = 1; k <= Map.Document.ElementCount; ++k) {
        const TMapElement& element = Map.Document.Element(k);
        auto* row = new QTreeWidgetItem(ListBox2, {Text(element.URL), Text(element.TargetFrame),
                                                   Text(element.MouseOverText), Text(element.AltText)});
        row->setIcon(0, ShapeIcon(element.Shape));
    }
    ListBox2->clearSelection();
    ListBox2->setCurrentItem(nullptr);
}

void TMainForm::StoreElementTexts(std::int32_t k)
{
    TMapElement& element = Map.Document.Element(k);
    TURLForm& form = *Dialogs.URLForm;
    StoreText(element.URL, form.Edit1->text().toStdString());
    StoreText(element.TargetFrame, form.Edit2->currentText().toStdString());
    StoreText(element.MouseOverText, form.Edit3->text().toStdString());
    StoreText(element.AltText, form.Edit4->text().toStdString());
}

void TMainForm::AskElementInfo()
{
    TURLForm& form = *Dialogs.URLForm;
    form.Edit1->clear();
    form.Edit2->setEditText(QString());
    form.Edit3->clear();
    if (form.exec() == QDialog::Accepted) {
        StoreElementTexts(Map.CurrentIndex);
    } else {
        Map.DiscardElement();
        RedrawMap();
    }
    RedrawMap();
}

void TMainForm::EditElementInfo(std::int32_t k)
{
    TURLForm& form = *Dialogs.URLForm;
    const TMapElement& element = Map.Document.Element(k);
    form.Edit1->setText(Text(element.URL));
    form.Edit2->setEditText(Text(element.TargetFrame));
    form.Edit3->setText(Text(element.MouseOverText));
    form.Edit4->setText(Text(element.AltText));
    if (form.exec() == QDialog::Accepted) {
        StoreElementTexts(k);
        Modified = true;
    }
    RedrawMap();
}

int TMainForm::SelectedRow() const
{
    const QList<QTreeWidgetItem*> selected = ListBox2->selectedItems();
    return selected.isEmpty() ? -1 : ListBox2->indexOfTopLevelItem(selected.constFirst());
}

void TMainForm::Delete1Click()
{
    const int row = SelectedRow();
    DropElementBeingDrawn();
    if (ListBox2->topLevelItemCount() == 0 || row < 0) return;
    if (ShowMessage(this, TMessageKind::Confirm, QStringLiteral("Are You Sure You want to Delete the Map Element?"),
                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    Map.DeleteElement(row + 1);
    RedrawMap();
    Modified = true;
}

void TMainForm::Edit1Click()
{
    const int row = SelectedRow();
    DropElementBeingDrawn();
    if (ListBox2->topLevelItemCount() == 0 || row < 0) return;
    EditElementInfo(row + 1);
}
