#include "app/Forms.h"

#include "editor/MapPropertiesForm.h"
#include "editor/NewWiz.h"
#include "editor/URLForm.h"
#include "output/GenWin.h"

TApplicationForms::TApplicationForms(int startupWaitMs)
    : MainForm(std::make_unique<TMainForm>(startupWaitMs)),
      URLForm(new TURLForm(MainForm.get())),
      NewWizard(new TNewWizard(MainForm.get(), MainForm->Commands().OpenPDialog)),
      GenForm(new TGenForm(MainForm.get(), MainForm->Commands().Output)),
      PropertiesForm(new TMapPropertiesForm(MainForm.get(), MainForm->Commands().OpenPDialog))
{
    MainForm->Commands().Dialogs = {URLForm, NewWizard, GenForm, PropertiesForm};
}

TApplicationForms::~TApplicationForms() = default;
