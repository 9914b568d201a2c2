#pragma once

#include "base/Message.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <vector>

// A message of the core in the user's language: its forms translated, its
// numbers in the locale's digits; literals stay as they are.
QString Translated(const TMessage& message);
// Each message so.
QStringList Translated(const std::vector<TMessage>& messages);

// What an error says, in the user's language where it is one of the
// program's (Exception), else in the words it came with.
QString ErrorMessage(const std::exception& error);
