#include "editor/NewWiz.h"

TNewWizard::TNewWizard(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setWindowTitle(QStringLiteral("New Image Map"));
    setFixedSize(346, 184);
}
