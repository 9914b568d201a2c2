/*
 * Gives the dialog its window title and adds nothing else.
 */
#include "output/GenWin.h"

TGenForm::TGenForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Generated Image Map"));
}
