// The Help menu.
#include "commands/Commands.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMessageBox>

void TCommands::ShowHelp() { HelpGateway.DisplayTopic(QStringLiteral("main.html")); }

// The text goes through QCoreApplication::translate, so a translation has to keep the %1 that the
// version fills. LINKWEAVE_VERSION must be a string literal, since QStringLiteral accepts nothing
// else.
void TCommands::About()
{
    QMessageBox::about(&window_, QCoreApplication::translate("TCommands", "About Talvex Linkweave"),
                       QCoreApplication::translate("TCommands", "<b>Talvex Linkweave</b><br>Version %1<br><br>"
                                      "An editor for client-side HTML image maps.")
                           .arg(QStringLiteral(LINKWEAVE_VERSION)));
}
