/*
 * Turns the core's messages and errors into text for the window. A message is read through a
 * reader that looks up its forms in Qt's translations and writes its numbers by the default
 * QLocale; the list and error functions build on that.
 */
#include "base/Translated.h"

#include "base/Exception.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

class TUsersLanguage : public TMessage::TReader {
public:
    std::string Form(const char* context, const char* form, int count) const override
    {
        // Qt picks the plural form by count and fills in %n; a form without a translation comes
        // back as its source text.
        return QCoreApplication::translate(context, form, nullptr, count).toStdString();
    }
    std::string Number(std::int64_t number) const override
    {
        return QLocale().toString(static_cast<qlonglong>(number)).toStdString();
    }
    std::string Decimal(double number, int places) const override
    {
        return QLocale().toString(number, 'f', places).toStdString();
    }
};

} // namespace

QString Translated(const TMessage& message) { return QString::fromStdString(message.Read(TUsersLanguage())); }

QStringList Translated(const std::vector<TMessage>& messages)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(messages.size()));
    for (const TMessage& message : messages) texts.append(Translated(message));
    return texts;
}

QString ErrorMessage(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error)) return Translated(own->Message());
    return QString::fromStdString(error.what());
}
