#pragma once

#include "app/MainForm.h"

#include <memory>

// The program's windows, created once in their fixed order: the main window
// first (it shows the splash for `splashMs` when it first shows), then the
// dialogs, which live as long as it does.
struct TApplicationForms {
    explicit TApplicationForms(int splashMs = 4000);
    ~TApplicationForms();

    std::unique_ptr<TMainForm> MainForm;
    TElementDialog* ElementDialog;
    TNewMapDialog* NewMapDialog;
    TGenerateWindow* GenerateWindow;
    TMapPropertiesDialog* PropertiesDialog;
};
