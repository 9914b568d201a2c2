/*
 * Builds the main window first, then the four dialogs, which take it and parts of its commands;
 * hands the dialogs to the commands and joins the generate window's signals to them.
 */
#include "app/Forms.h"

#include "editor/MapPropertiesDialog.h"
#include "editor/NewMapDialog.h"
#include "editor/ElementDialog.h"
#include "output/GenerateWindow.h"

TApplicationForms::TApplicationForms(int splashMs)
    : MainForm(std::make_unique<TMainForm>(splashMs)),
      ElementDialog(new TElementDialog(MainForm.get())),
      NewMapDialog(new TNewMapDialog(MainForm.get(), MainForm->Commands().PictureDialog)),
      GenerateWindow(new TGenerateWindow(MainForm.get(), MainForm->Commands().Output)),
      PropertiesDialog(new TMapPropertiesDialog(MainForm.get(), MainForm->Commands().PictureDialog))
{
    TCommands& commands = MainForm->Commands();
    commands.Dialogs = {ElementDialog, NewMapDialog, GenerateWindow, PropertiesDialog};
    // The main window is the receiver, so the connection ends with it, and `commands` is a member
    // of that window.
    QObject::connect(GenerateWindow, &TGenerateWindow::DisplayChanged, MainForm.get(),
                     [&commands](const TMapDisplay& display) { commands.ChangeDisplay(display); });
    QObject::connect(GenerateWindow, &TGenerateWindow::OptionsChanged, MainForm.get(),
                     [&commands] { commands.GenerateImageMap(); });
}

TApplicationForms::~TApplicationForms() = default;
