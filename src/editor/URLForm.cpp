#include "editor/URLForm.h"

TURLForm::TURLForm(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("Map Element Information"));
    setFixedSize(347, 250);
}
