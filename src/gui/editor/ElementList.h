#pragma once

#include "document/MapDocument.h"

#include <QTreeWidget>

class QAction;
class QMenu;

// The element list: one report row per element (URL, target frame, mouse-over
// text, ALT text, with the shape's tool icon), single selection, and its
// pop-up menu with Delete and Edit, enabled when the document has elements.
// A double click or Enter on a row edits its element; Delete deletes it.
class TElementList : public QTreeWidget {
    Q_OBJECT

public:
    TElementList(const TMapDocument& document, QAction* deleteElement, QAction* editElement,
                 QWidget* parent = nullptr);

    // Rebuilds the rows from the document, with no row selected.
    void FillElementList();
    // The 1-based element of the selected row, or 0.
    std::int32_t SelectedElement() const;
    // Enables the pop-up's commands before it opens.
    void PopupMenu1Popup();

    QMenu* PopupMenu1;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const TMapDocument& document_;
    QAction* delete_;
    QAction* edit_;
};
