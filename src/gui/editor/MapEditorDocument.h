#pragma once

#include "document/MapDocument.h"

#include <QObject>

#include <string>

// The map being edited: the record with the counters of the element being
// drawn, whether it has changed since it was created, opened or saved, and
// the map file it belongs to. Tools and commands change `Map` through its
// operations and then call RedrawMap; the view and the element list follow
// the Changed signal, the window's title NameChanged and ModifiedChanged.
class TMapEditorDocument : public QObject {
    Q_OBJECT

public:
    TMapDocumentState Map;

    bool Modified() const { return modified_; }
    void SetModified(bool modified)
    {
        if (modified == modified_) return;
        modified_ = modified;
        emit ModifiedChanged(modified);
    }

    // The map file saved to or opened from; empty for a map never saved.
    const std::string& FileName() const { return fileName_; }
    void SetFileName(const std::string& fileName)
    {
        fileName_ = fileName;
        emit NameChanged();
    }

    // Announces a change of the regions or their texts: the element list is
    // rebuilt and the view repaints.
    void RedrawMap() { emit Changed(); }

signals:
    void Changed();
    void ModifiedChanged(bool modified);
    // The file name or the map name may have changed.
    void NameChanged();

private:
    bool modified_ = false;
    std::string fileName_;
};
