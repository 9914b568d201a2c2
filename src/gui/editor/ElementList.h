#pragma once

#include "document/MapDocument.h"

#include <QAbstractTableModel>
#include <QTreeView>

#include <vector>

class QAction;
class QMenu;

// The element list's rows, read from the document when a row is shown, so a
// rebuild costs nothing until the rows are painted. One row per element
// (URL, target frame, mouse-over text, ALT text, with the shape's tool icon).
class TElementRows : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TElementRows(const TImageMap& document, QObject* parent = nullptr);

    // The first `rows` elements are shown, every row read again when shown.
    // The row of `beingDrawn` (0: none) shows only its shape: its texts are
    // not yet given.
    void Reset(std::int32_t rows, std::int32_t beingDrawn);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const TImageMap& document_;
    std::int32_t rows_ = 0;
    std::int32_t beingDrawn_ = 0;
};

// The element list: one report row per element, and its pop-up menu with
// Delete, Edit, the order commands and Arrange, enabled when the document
// has elements. Its selected rows are the selected regions (Shift and Ctrl
// select several), which it keeps in the order they were selected: the
// first is the one the Arrange commands follow. A double click or Enter on a
// row edits its element; the Delete key deletes the selected ones at once
// (undo brings them back).
class TElementList : public QTreeView {
    Q_OBJECT

public:
    TElementList(const TImageMap& document, QAction* deleteElement, QAction* editElement,
                 QWidget* parent = nullptr);

    // Shows the document's elements again, with no row selected.
    void FillElementList(std::int32_t beingDrawn = 0);
    // Shows no rows, for a map being replaced.
    void ClearRows();
    // The selected elements (1-based), in the order they were selected.
    const std::vector<std::int32_t>& SelectedElements() const { return selection_; }
    // The selected element when there is exactly one, else 0.
    std::int32_t SelectedElement() const { return selection_.size() == 1 ? selection_.front() : 0; }
    // Selects the row of element k (1-based), or none for 0.
    void SelectElement(std::int32_t k);
    // Selects the rows of elements `ks`, keeping their order as the order of
    // selection; those past the rows shown are left out.
    void SelectElements(const std::vector<std::int32_t>& ks);
    // The order commands, after a separator in the pop-up menu, then the
    // Arrange menu, and the command the Delete key runs.
    void AddRowCommands(const QList<QAction*>& order, QMenu* arrange, QAction* deleteAtOnce);
    // Enables Delete and Edit before the pop-up opens; the order commands
    // are the window's to enable, since they depend on the selection.
    void EnableRowCommands();

    QMenu* elementMenu;

signals:
    void SelectionChanged();
    // The user went to the row of element k, by a click or a key in the list.
    void RowPicked(std::int32_t k);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    // A reset drops the selection without a word; the list says so.
    void ResetRows(std::int32_t rows, std::int32_t beingDrawn);

    const TImageMap& document_;
    TElementRows rows_;
    std::vector<std::int32_t> selection_;
    bool selecting_ = false; // SelectElements sets selection_ itself
    bool focusing_ = false;  // the focus coming in makes a row current, which the user did not pick
    QAction* delete_;
    QAction* edit_;
    QAction* deleteAtOnce_ = nullptr;
};
