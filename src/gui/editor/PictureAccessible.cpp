/*
 * Answers Qt's accessibility queries for the picture view and presents the map's regions as its
 * children. A factory wraps the view in an interface that makes region objects on demand and
 * registers them with Qt. These objects hold only a region number and read the document at each
 * query, so an edit of the map needs no update to them. AnnounceSelection stores the selection in
 * the view, where focusChild and the regions' states find it, so it must be stored before the
 * events go out.
 */
#include "editor/PictureAccessible.h"

#include "base/FieldText.h"
#include "editor/MapEditorDocument.h"
#include "editor/PictureView.h"
#include "geometry/Geometry.h"
#include "geometry/RegionIndex.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

QString ShapeName(std::uint8_t shape)
{
    switch (shape) {
    case rsRect: return QCoreApplication::translate("TPictureAccessible", "rectangle");
    case rsCircle: return QCoreApplication::translate("TPictureAccessible", "circle");
    case rsPoly: return QCoreApplication::translate("TPictureAccessible", "polygon");
    }
    return QCoreApplication::translate("TPictureAccessible", "region"); // a shape code of a foreign file
}

// One region of the view, by its place in the list.
class TRegionAccessible : public QAccessibleInterface {
public:
    TRegionAccessible(TPictureAccessible* view, std::int32_t region) : view_(view), region_(region) {}

    // Regions count from 1. A child stays registered when the list shrinks: with 3 regions left,
    // the child for region 5 is invalid, and it is valid again once an undo brings the fifth back.
    bool isValid() const override { return region_ <= Map().ElementCount; }
    // A region has no QObject of its own, so an event about it must be built from its interface,
    // as AnnounceSelection does.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_->window(); }
    QAccessibleInterface* parent() const override { return view_; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Link; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text kind) const override
    {
        if (!isValid()) return {};
        if (kind == QAccessible::Name) return Name();
        // The name and the shape go in through one arg() call, which fills both places in a single
        // pass, so an ALT text that contains "%4" stays as typed.
        if (kind == QAccessible::Description)
            return QCoreApplication::translate("TPictureAccessible", "Region %1 of %2, %3, %4")
                .arg(region_)
                .arg(Map().ElementCount)
                .arg(Name(), ShapeName(Map().Element(region_).Shape));
        return {};
    }

    QRect rect() const override
    {
        if (!isValid()) return {};
        const auto box = ShownBounds(Map().Shape(region_));
        // A region without bounds to show gets an empty rectangle.
        if (!box) return {};
        const TPictureView& view = view_->View();
        const QRect shown = view.ViewArea(*box, 0);
        return QRect(view.mapToGlobal(shown.topLeft()), shown.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.focusable = true;
        state.linked = true;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const std::vector<std::int32_t>& selection = view_->View().AccessibleSelection();
        state.selected = std::find(selection.begin(), selection.end(), region_) != selection.end();
        // Several regions can be selected but one alone has the focus: the first in the selection,
        // by the same rule as focusChild.
        state.focused = !selection.empty() && selection.front() == region_ && view_->View().hasFocus();
        return state;
    }

private:
    const TImageMap& Map() const { return view_->View().Document().Record(); }

    QString Name() const
    {
        const TMapElement& element = Map().Element(region_);
        const QString alt = Text(element.AltText);
        if (!alt.isEmpty()) return alt;
        // A region marked as having no link says so in place of its URL, but its ALT text still
        // comes first.
        if (Map().Extra(region_).NoLink) return NoLinkText();
        return Text(element.URL);
    }

    TPictureAccessible* view_;
    std::int32_t region_;
};

QAccessibleInterface* PictureFactory(const QString& className, QObject* object)
{
    // The cast relies on the class name Qt passes. For other classes the null result lets Qt go on
    // to its other factories.
    if (className == QLatin1String("TPictureView") && object && object->isWidgetType())
        return new TPictureAccessible(static_cast<TPictureView*>(object));
    return nullptr;
}

} // namespace

TPictureAccessible::TPictureAccessible(TPictureView* view) : QAccessibleWidget(view, QAccessible::Graphic)
{
}

TPictureAccessible::~TPictureAccessible()
{
    // Registering handed the region objects to Qt's cache, so they are deleted through their ids.
    for (const QAccessible::Id id : children_) QAccessible::deleteAccessibleInterface(id);
}

const TPictureView& TPictureAccessible::View() const { return *static_cast<const TPictureView*>(widget()); }

int TPictureAccessible::childCount() const { return View().Document().Record().ElementCount; }

QAccessibleInterface* TPictureAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    // Fills the list up to the index asked for, so that place i always holds region i + 1. With
    // two children made, asking for index 4 makes regions 3, 4 and 5.
    while (children_.size() <= static_cast<std::size_t>(index))
        children_.push_back(QAccessible::registerAccessibleInterface(new TRegionAccessible(
            const_cast<TPictureAccessible*>(this), static_cast<std::int32_t>(children_.size() + 1))));
    return QAccessible::accessibleInterface(children_[static_cast<std::size_t>(index)]);
}

int TPictureAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The list keeps children of regions since removed, so the search also stops at the present
    // count.
    for (std::size_t i = 0; i < children_.size() && static_cast<int>(i) < childCount(); ++i)
        if (QAccessible::accessibleInterface(children_[i]) == child) return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* TPictureAccessible::focusChild() const
{
    const TPictureView& view = View();
    const std::vector<std::int32_t>& selection = view.AccessibleSelection();
    if (selection.empty() || !view.hasFocus()) return nullptr;
    return child(selection.front() - 1);
}

QAccessibleInterface* TPictureAccessible::childAt(int x, int y) const
{
    const TPictureView& view = View();
    // Goes from screen to view to picture pixels, since the hit test works in the picture's. Its
    // region numbers start at 1, children at 0.
    const QPoint at = view.mapFromGlobal(QPoint(x, y));
    const TZoom zoom = view.ZoomFactor();
    const THit hit = HitTest(view.Document().Record(), view.Document().Index(), zoom.ToPicture(at.x()), zoom.ToPicture(at.y()));
    return hit.Kind == THit::TKind::Region ? child(hit.Region - 1) : nullptr;
}

void InstallPictureAccessibility()
{
    // The static's initialiser runs on the first call only, so later calls install no second
    // factory.
    static const bool installed = [] {
        QAccessible::installFactory(PictureFactory);
        return true;
    }();
    (void)installed;
}

void AnnounceRegionsChanged(TPictureView* view)
{
    if (!QAccessible::isActive()) return;
    QAccessibleEvent event(view, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void AnnounceSelection(TPictureView* view, const std::vector<std::int32_t>& selection)
{
    // Stored even when no assistive technology is active, so that one started later reads the
    // right selection.
    view->SetAccessibleSelection(selection);
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(view);
    if (!picture) return;
    QAccessibleEvent changed(picture, QAccessible::SelectionWithin);
    QAccessible::updateAccessibility(&changed);
    // Null when nothing is selected or the view lacks the focus; a focus event then would claim a
    // focus that is elsewhere.
    if (QAccessibleInterface* region = picture->focusChild()) {
        QAccessibleEvent focus(region, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}
