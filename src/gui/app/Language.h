#pragma once

#include <QString>

#include <vector>

class QSettings;

// The languages the editor speaks: English, in which its texts are written,
// and those it has translations for, each by its BCP 47 tag and its own name.
struct TLanguage {
    QString Tag;  // "de"
    QString Name; // "Deutsch"
};
const std::vector<TLanguage>& Languages();

// The language chosen in View > Language, kept in the user's settings;
// empty for the system's.
QString ChosenLanguage(const QSettings& settings);
void ChooseLanguage(QSettings& settings, const QString& tag);

// Makes the program speak `tag` (empty: the system's locale, where the
// editor has a translation for it; else English): installs the editor's
// translation and Qt's own (its dialogs' buttons), and makes the locale the
// one numbers are shown in. Once, before the first window is made. Returns
// the tag that took effect ("en" where none did).
QString InstallLanguage(const QString& tag);
