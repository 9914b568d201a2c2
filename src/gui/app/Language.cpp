/*
 * Finds the editor's language for a chosen tag or for the system's locale, and installs the
 * translators for it. ChooseLanguage only stores a tag in the settings and ChosenLanguage reads it
 * back; a tag takes effect when InstallLanguage is called with it. Both the choice and the
 * fallback to English rest on the list in Languages().
 */
#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

const QString LanguageKey = QStringLiteral("view/language");

// The language spoken for `locale`: the first of its languages that is
// English or has a translation; English where none has.
QString TranslatedTagFor(const QLocale& locale)
{
    for (const QString& wanted : locale.uiLanguages()) {
        if (wanted.startsWith(QLatin1String("en"))) return QStringLiteral("en");
        // The dash keeps whole tags apart: "de-CH" gives "de" by its start "de-", while a tag such
        // as "den" does not.
        for (const TLanguage& language : Languages())
            if (wanted == language.Tag || wanted.startsWith(language.Tag + QLatin1Char('-'))) return language.Tag;
    }
    return QStringLiteral("en");
}

} // namespace

const std::vector<TLanguage>& Languages()
{
    static const std::vector<TLanguage> languages{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("ja"), QStringLiteral("\u65e5\u672c\u8a9e")},
    };
    return languages;
}

QString ChosenLanguage(const QSettings& settings) { return settings.value(LanguageKey).toString(); }

void ChooseLanguage(QSettings& settings, const QString& tag)
{
    // Without the key ChosenLanguage reads an empty string, which stands for the system's
    // language.
    if (tag.isEmpty()) settings.remove(LanguageKey);
    else settings.setValue(LanguageKey, tag);
    settings.sync();
}

QString InstallLanguage(const QString& tag)
{
    const QString spoken = TranslatedTagFor(tag.isEmpty() ? QLocale::system() : QLocale(tag));
    // The system's own locale keeps its regional forms (de-CH, fr-CA); a chosen language takes its usual ones.
    QLocale::setDefault(tag.isEmpty() ? QLocale::system() : QLocale(spoken));
    if (spoken == QLatin1String("en")) return spoken;
    // The application owns the translators, so it must exist by now, and they last as long as it
    // does.
    auto* own = new QTranslator(QCoreApplication::instance());
    if (own->load(QStringLiteral(":/i18n/linkweave_%1.qm").arg(spoken))) QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(QStringLiteral("qtbase_%1").arg(spoken), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    return spoken;
}
