// The Help menu.
#include "commands/Commands.h"

#include <QMainWindow>
#include <QMessageBox>

void TCommands::ShowHelp() { HelpGateway.DisplayTopic(QStringLiteral("main.html")); }

void TCommands::About()
{
    QMessageBox::about(&window_, QStringLiteral("About Talvex Linkweave"),
                       QStringLiteral("<b>Talvex Linkweave</b><br>Version %1<br><br>"
                                      "An editor for client-side HTML image maps.")
                           .arg(QStringLiteral(LINKWEAVE_VERSION)));
}
