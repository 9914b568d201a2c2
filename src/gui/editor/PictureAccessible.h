#pragma once

#include <QAccessibleWidget>

#include <cstdint>
#include <vector>

class TPictureView;

// What assistive technology sees of the picture: the view, with one child
// per region of the map in list order. A child's name is the region's ALT
// text, else its link; its role is a link; its description says where it
// stands ("Region 3 of 12, Kitchen, rectangle"); its state says whether it is
// selected. Children are made when asked for and follow the map: a child
// stands for a place in the list, so after an undo it reads the region that
// is there now.
class TPictureAccessible : public QAccessibleWidget {
public:
    explicit TPictureAccessible(TPictureView* view);
    ~TPictureAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The first region selected, while the view has the focus.
    QAccessibleInterface* focusChild() const override;

    const TPictureView& View() const;

private:
    mutable std::vector<QAccessible::Id> children_; // made on demand, index = region - 1
};

// Makes the picture view answer with TPictureAccessible; once per program.
void InstallPictureAccessibility();

// Tells assistive technology that the view's regions changed (their number,
// order or texts).
void AnnounceRegionsChanged(TPictureView* view);
// Tells assistive technology which regions are selected now: the first of
// them takes the focus (focusChild), so that a screen reader reads it out.
void AnnounceSelection(TPictureView* view, const std::vector<std::int32_t>& selection);
