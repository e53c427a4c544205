#pragma once

#include <vector>

#include "Engine/Engine.h"

namespace Orvik::CanvasBrushes::Layout {

// Lines its children up with a fixed gap between them. It does so when asked or changed, never by itself.
class FixedSpacer final : public Engine::Component {
public:
    enum class AlignmentType { Center = 0, LeftOrBottom = 1, RightOrTop = 2 };

    struct ChildrenSpaceRes {
        int nChildren = 0;
        float space = 0;
    };

    using Children = std::vector<Ref<Engine::RectTransform>>;

    static void Describe(Engine::Type<FixedSpacer>& type);

    // The axis of the children's anchors, which also decides their direction and order.
    bool IscontainerHorizontal() const { return _containerIsHorizontal; }
    void SetIscontainerHorizontal(bool value) { Change(_containerIsHorizontal, value); }
    // The axis along which the children are measured and placed.
    bool AreChildrenHorizontal() const { return _childrenAreHorizontal; }
    void SetAreChildrenHorizontal(bool value) { Change(_childrenAreHorizontal, value); }
    AlignmentType Alignment() const { return _alignment; }
    void SetAlignment(AlignmentType value) { Change(_alignment, value); }
    float Spacing() const { return _spacing; }
    void SetSpacing(float value) { Change(_spacing, value); }

    void ForceRespace();
    void OnEdit() { ForceRespace(); }

    // The direct children that have a rectangle, active or not.
    Children EnumerateChildren() const;
    Children ReverseEnumerateChildren() const;
    Ref<Engine::RectTransform> FirstChild() const;
    ChildrenSpaceRes ComputeChildrenSpace() const;
    void SetChildrenAnchors() const;
    void SetChildAnchor(Engine::RectTransform& child, float value) const;

private:
    template <class T>
    void Change(T& setting, T value) {
        setting = value;
        ForceRespace();
    }

    bool _containerIsHorizontal = true;
    bool _childrenAreHorizontal = true;
    AlignmentType _alignment = AlignmentType::Center;
    float _spacing = 0;
};

void ReadValue(const Engine::Reader& reader, FixedSpacer::AlignmentType& value);

}  // namespace Orvik::CanvasBrushes::Layout
