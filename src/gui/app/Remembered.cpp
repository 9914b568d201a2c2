/*
 * Restores the window, view, output, trace and folder state when constructed, and reads the same
 * keys that Save writes. Recent maps take a path of their own: the document's NameChanged signal
 * leads to RememberMap, which updates the list, stores it and relabels the menu. The menu's items
 * hold only a position, so they look up the path when triggered. A key renamed or given another
 * type in the constructor must change in Save too.
 */
#include "app/Remembered.h"

#include "app/Language.h"
#include "app/MainForm.h"
#include "base/MessageBox.h"
#include "editor/OpenPictureDialog.h"

#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>

namespace {

const QString RecentKey = QStringLiteral("recentMaps");

} // namespace

// The form is the parent and deletes this object. `settings` is kept by reference, so it must
// outlive the form.
TRemembered::TRemembered(TMainForm& form, QSettings& settings) : QObject(&form), form_(form), settings_(settings)
{
    // With nothing stored, restoreGeometry gets an empty array and returns false, which leaves
    // placed_ false on a first run.
    placed_ = form_.restoreGeometry(settings_.value(QStringLiteral("window/geometry")).toByteArray());
    form_.restoreState(settings_.value(QStringLiteral("window/state")).toByteArray());
    form_.splitter->restoreState(settings_.value(QStringLiteral("window/splitter")).toByteArray());
    // The zoom as a factor: 0.125 to 7 (earlier versions kept the whole ones alone).
    const double factor = settings_.value(QStringLiteral("view/zoom"), 1.0).toDouble();
    const auto& levels = ZoomLevels();
    // The match is exact: a stored factor that equals no level is not rounded to the nearest one
    // but falls back to TZoom().
    const auto level = std::find_if(levels.begin(), levels.end(), [&](TZoom z) { return z.Factor() == factor; });
    form_.SetZoom(level == levels.end() ? TZoom() : *level);
    TCommands& commands = form_.Commands();
    const std::string style = settings_.value(QStringLiteral("output/style")).toString().toStdString();
    // A stored name that OutputStyleNamed does not match to a style gives Classic.
    commands.Output.SetStyle(OutputStyleNamed(style).value_or(TOutputStyle::Classic));
    commands.Output.WikiBase = settings_.value(QStringLiteral("output/wikiBase")).toString().toStdString();
    TPictureView& view = *form_.Editor().MainImage;
    // Only the spacing is restored here. Whether the grid shows follows through ShowGrid.
    view.SetGrid(false, settings_.value(QStringLiteral("view/gridSpacing"), 10).toInt());
    form_.ShowGrid(settings_.value(QStringLiteral("view/grid"), false).toBool());
    form_.Action(QStringLiteral("snap"))->setChecked(settings_.value(QStringLiteral("view/snap"), false).toBool());
    // Set directly as well, because setChecked emits nothing when the action already has that
    // state.
    view.Snapping = form_.Action(QStringLiteral("snap"))->isChecked();
    form_.traceTolerance->setValue(settings_.value(QStringLiteral("trace/tolerance"), DefaultTraceTolerance).toInt());
    const auto folder = [&](const char* key) { return settings_.value(QLatin1String(key)).toString(); };
    // With no folder stored, the dialogs keep the one they have. One key serves both map dialogs.
    if (!folder("folders/maps").isEmpty()) {
        commands.OpenDialog->setDirectory(folder("folders/maps"));
        commands.SaveDialog->setDirectory(folder("folders/maps"));
    }
    if (!folder("folders/pictures").isEmpty()) commands.PictureDialog->SetFolder(folder("folders/pictures"));
    // A stored list longer than the menu is cut to its newest entries.
    recent_ = settings_.value(RecentKey).toStringList().mid(0, MaxRecentMaps);
    // The items must exist before FillRecentMenu, which only relabels what it finds in the menu.
    CreateRecentItems();
    FillRecentMenu();
    CreateLanguageItems();
    connect(&form_.Editor().Document, &TMapEditorDocument::NameChanged, this, [this] {
        const std::string& name = form_.Editor().Document.FileName();
        if (!name.empty()) RememberMap(QString::fromStdString(name));
    });
}

// The action group is exclusive, so checking one language unchecks the one before. If no tag
// equals the stored choice, no item starts checked.
void TRemembered::CreateLanguageItems()
{
    auto* group = new QActionGroup(this);
    const QString chosen = ChosenLanguage(settings_);
    const auto add = [&](const QString& tag, const QString& name) {
        QAction* item = form_.languageMenu->addAction(name);
        item->setCheckable(true);
        item->setChecked(tag == chosen);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag, name] {
            // Reads the setting anew instead of using `chosen`, which dates from the start.
            // Picking the same language twice therefore stores it and tells the user once, while
            // going back to the first one counts as a change.
            if (tag == ChosenLanguage(settings_)) return;
            ChooseLanguage(settings_, tag);
            ShowMessage(&form_, TMessageKind::Information, tr("Linkweave speaks %1 from its next start.").arg(name));
        });
    };
    add(QString(), tr("System Language"));
    form_.languageMenu->addSeparator();
    for (const TLanguage& language : Languages()) add(language.Tag, language.Name);
}

void TRemembered::Save()
{
    settings_.setValue(QStringLiteral("window/geometry"), form_.saveGeometry());
    settings_.setValue(QStringLiteral("window/state"), form_.saveState());
    settings_.setValue(QStringLiteral("window/splitter"), form_.splitter->saveState());
    // Stored as the plain factor, which the constructor looks up among ZoomLevels.
    settings_.setValue(QStringLiteral("view/zoom"), form_.Editor().MainImage->ZoomFactor().Factor());
    const TPictureView& view = *form_.Editor().MainImage;
    settings_.setValue(QStringLiteral("view/grid"), view.GridShown());
    settings_.setValue(QStringLiteral("view/gridSpacing"), view.GridSpacing());
    settings_.setValue(QStringLiteral("view/snap"), view.Snapping);
    TCommands& commands = form_.Commands();
    settings_.setValue(QStringLiteral("trace/tolerance"), form_.traceTolerance->value());
    settings_.setValue(QStringLiteral("output/style"), QLatin1String(OutputStyleName(commands.Output.Style())));
    settings_.setValue(QStringLiteral("output/wikiBase"), QString::fromStdString(commands.Output.WikiBase));
    settings_.setValue(QStringLiteral("folders/maps"), commands.OpenDialog->directory().absolutePath());
    settings_.setValue(QStringLiteral("folders/pictures"), commands.PictureDialog->Folder());
    // Writes the values out now instead of leaving that to a later event loop pass or the
    // destructor.
    settings_.sync();
}

void TRemembered::RememberMap(const QString& path)
{
    // Made absolute so that one file reached by a relative and by a full path gives one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known map up instead of listing it twice: with a, b, c in
    // the list, remembering c gives c, a, b. A ninth map pushes out the oldest.
    recent_.removeAll(absolute);
    recent_.prepend(absolute);
    recent_ = recent_.mid(0, MaxRecentMaps);
    settings_.setValue(RecentKey, recent_);
    settings_.sync();
    FillRecentMenu();
}

void TRemembered::CreateRecentItems()
{
    for (int i = 0; i < MaxRecentMaps; ++i) {
        QAction* item = form_.recentMenu->addAction(QString());
        connect(item, &QAction::triggered, &form_, [this, i] {
            // The list may be shorter than the menu, so the position is checked before it is used.
            if (i >= recent_.size()) return;
            const QString path = recent_[i]; // opening it reorders the list
            Guarded(&form_, [&] { form_.Commands().OpenGivenFile(path.toStdString()); });
            // Looked at after the attempt to open: a path that no longer exists leaves the list,
            // while a file that is there but could not be opened stays.
            if (!QFileInfo::exists(path)) {
                recent_.removeAll(path);
                settings_.setValue(RecentKey, recent_);
                FillRecentMenu();
            }
        });
    }
}

// Item i of the menu stands for recent_[i], so the menu must hold nothing but the items from
// CreateRecentItems. Another action in it would be relabelled or hidden.
void TRemembered::FillRecentMenu()
{
    const QList<QAction*> items = form_.recentMenu->actions();
    for (int i = 0; i < items.size(); ++i) {
        items[i]->setVisible(i < recent_.size());
        if (i >= recent_.size()) continue;
        // The digit after & is the item's access key, as in "&1 harbour.lwm". The number is filled
        // in first, so a file name containing "%1" is not taken for a placeholder.
        items[i]->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(recent_[i]).fileName()));
        items[i]->setToolTip(recent_[i]);
    }
    form_.recentMenu->setEnabled(!recent_.isEmpty());
}
