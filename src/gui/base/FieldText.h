#pragma once

#include "document/ShortString.h"

#include <QCoreApplication>
#include <QString>

// A stored text as the widgets show it (read as UTF-8, see ReadText).
template <std::size_t Capacity>
QString Text(const TShortString<Capacity>& field)
{
    return QString::fromStdString(ReadText(field));
}

// What the list and the status bar show in place of a link for a region without one.
inline QString NoLinkText() { return QCoreApplication::translate("TElementList", "(no link)"); }
