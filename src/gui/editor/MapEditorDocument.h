#pragma once

#include "document/MapDocument.h"

#include <QObject>

// The map being edited: the record with the counters of the element being
// drawn, and whether it has changed since it was created or opened. Tools
// and commands change `Map` through its operations and then call RedrawMap;
// the view and the element list follow the Changed signal.
class TMapEditorDocument : public QObject {
    Q_OBJECT

public:
    TMapDocumentState Map;
    bool Modified = false;

    // Announces a change of the regions or their texts: the element list is
    // rebuilt and the view repaints.
    void RedrawMap() { emit Changed(); }

signals:
    void Changed();
};
