#pragma once

#include "document/MapDocument.h"

#include <QTreeWidget>

class QAction;
class QMenu;

// The element list: one report row per element (URL, target frame, mouse-over
// text, ALT text, with the shape's tool icon), single selection, and its
// pop-up menu with Delete, Edit and the order commands, enabled when the
// document has elements. A double click or Enter on a row edits its element;
// the Delete key deletes it at once (undo brings it back).
class TElementList : public QTreeWidget {
    Q_OBJECT

public:
    TElementList(const TMapDocument& document, QAction* deleteElement, QAction* editElement,
                 QWidget* parent = nullptr);

    // Rebuilds the rows from the document, with no row selected. The row of
    // `beingDrawn` (0: none) shows only its shape: its texts are not yet given.
    void FillElementList(std::int32_t beingDrawn = 0);
    // The 1-based element of the selected row, or 0.
    std::int32_t SelectedElement() const;
    // Selects the row of element k (1-based), or none for 0.
    void SelectElement(std::int32_t k);
    // The order commands, after a separator in the pop-up menu, and the
    // command the Delete key runs.
    void AddRowCommands(const QList<QAction*>& order, QAction* deleteAtOnce);
    // Enables the pop-up's commands before it opens.
    void EnableRowCommands();

    QMenu* elementMenu;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    const TMapDocument& document_;
    QAction* delete_;
    QAction* edit_;
    QList<QAction*> order_;
    QAction* deleteAtOnce_ = nullptr;
};
