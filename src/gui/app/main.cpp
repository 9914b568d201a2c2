/*
 * Checks for a display, then sets up the application, its language and its forms, shows the main
 * window and runs the event loop. The language goes in before the forms are made, so that texts
 * translated during their construction come out in it.
 */
#include "app/Forms.h"
#include "app/Language.h"
#include "base/MessageBox.h"
#include "storage/InterruptCleanup.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Tested before QApplication is made, since that ends the process itself when it cannot reach
    // a display. The offscreen platform needs none.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !platform.startsWith(QStringLiteral("offscreen"))) {
        std::fprintf(stderr, "linkweave: no display found (DISPLAY and WAYLAND_DISPLAY are not set)\n");
        return 1;
    }
    InstallInterruptCleanup();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linkweave"));
    QApplication::setApplicationVersion(QStringLiteral("1.3.0.0"));
    QGuiApplication::setApplicationDisplayName(QString());
    // The window manager matches the windows to the menu entry and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.talvex.Linkweave"));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.talvex.Linkweave"),
                                                    QIcon(QStringLiteral(":/icons/linkweave.svg"))));
    // Declared before `forms`, so it is destroyed after the main window that is given it.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Talvex"),
                       QStringLiteral("Linkweave"));
    InstallLanguage(ChosenLanguage(settings));
    TApplicationForms forms;
    if (forms.MainForm->UseSettings(settings)) forms.MainForm->show();
    else forms.MainForm->showMaximized();
    // linkweave MAP.lwm opens the map; linkweave PICTURE starts a new map with it.
    if (argc > 1) {
        const std::string given = QString::fromLocal8Bit(argv[1]).toStdString();
        TMainForm& form = *forms.MainForm;
        // The zero timer fires once the event loop runs, after the window has been shown. `given`
        // is captured by copy because this block ends before then.
        QTimer::singleShot(0, &form, [&form, given] { Guarded(&form, [&] { form.Commands().OpenGivenFile(given); }); });
    }
    return QApplication::exec();
}
