#pragma once

#include "document/MapDocument.h"

#include <QTableWidget>

#include <optional>

// A region's other attributes (TAttribute) for the element dialog, as a
// table of names and values in their order, with an empty last row to add
// one; a row whose name is cleared goes on OK.
class TAttributeTable : public QTableWidget {
public:
    explicit TAttributeTable(QWidget* parent = nullptr);

    void ShowAttributes(const TAttributeList& attributes);
    // The attributes as typed, names in lower case; nothing, with `error`
    // saying why, when a map cannot keep them (AttributesFault).
    std::optional<TAttributeList> Attributes(QString& error) const;

private:
    void AddEmptyRow();
};
