// What the layout pass asks of components.
//
// The pass (LayoutRebuilder) runs on a subtree in four steps: CalculateLayoutInputHorizontal on
// every element, children before parents; SetLayoutHorizontal on every controller, parents
// before children; then the same two for the vertical axis, so heights may depend on widths
// (wrapped text). Sizes are in the element's local units; a negative value means "no opinion".
#pragma once

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    /// Among several elements on one entity, the highest priority with an opinion wins.
    virtual int layoutPriority() const { return 0; }
};

/// Sets rects: a layout group sets its children's, a self controller (ContentSizeFitter) its own.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

/// An element that layout groups leave out.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
