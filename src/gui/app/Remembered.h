#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QSettings;
class TMainForm;

// What the editor keeps between runs in the user's settings: the maps last
// opened or saved (at most MaxRecentMaps, newest first, offered in the File
// menu's Recent Maps), the window's geometry and its dock panel, the
// splitter, the zoom, the grid (shown, spacing) and snapping, the output style, the trace tolerance, the
// language (View > Language, which the next start speaks) and the folders
// the file dialogs were last in. Everything is restored when this
// is made; the recent maps are written as they change, the rest by Save.
class TRemembered : public QObject {
    Q_OBJECT

public:
    static constexpr int MaxRecentMaps = 8;

    TRemembered(TMainForm& form, QSettings& settings);
    void Save();
    const QStringList& RecentMaps() const { return recent_; }
    // True when the window was given a size and place from an earlier run.
    bool PlacedTheWindow() const { return placed_; }

private:
    // Puts `path` first in the recent maps.
    void RememberMap(const QString& path);
    // The menu's items are made once and relabelled, never deleted, since
    // opening a recent map changes the list while its item is running.
    void CreateRecentItems();
    void FillRecentMenu();
    // View > Language: the system's, or one the editor speaks, taken at the next start.
    void CreateLanguageItems();

    TMainForm& form_;
    QSettings& settings_;
    QStringList recent_;
    bool placed_ = false;
};
