#pragma once
#include "platform/render/DrawList.h"

namespace eng {

class Engine;
class SceneObject;
class Component;
class Canvas;

// Screen placement of UI objects (objects with a rect under a Canvas root).
struct UiPlacement {
    Canvas* canvas = nullptr; // the canvas the object belongs to
    float scale = 1;          // window pixels per reference pixel
    float canvasHeight = 720; // window pixels
};

// The canvas an object's UI tree hangs from, or null for a world object.
bool uiPlacement(Engine& engine, const SceneObject& obj, UiPlacement& out);
// Canvas reference pixels (origin bottom left) to window pixels (origin top left), and back.
Vec2 canvasToScreen(const UiPlacement& p, Vec2 c);
Vec2 screenToCanvas(const UiPlacement& p, Vec2 px);
// The object's rectangle in window pixels; false for objects that are not UI.
bool uiQuad(Engine& engine, const SceneObject& obj, Quad& out);
// Drawing order of an object among world objects: higher draws later, on top (its sprite's sorting
// order, else its label's, line's or particles'; then nearer z; then later in tree order, which
// callers break ties with).
struct DrawOrder {
    int sortingOrder = 0;
    float z = 0;
    friend bool operator<(const DrawOrder& a, const DrawOrder& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.z > b.z;
    }
};
DrawOrder drawOrderOf(const SceneObject& obj);
// The same for one drawing component (sprite, label, line, particles) of an object.
DrawOrder drawOrderOf(const Component& c);
// Does a UI object take pointer hits (a shown, enabled image or UI label that is a raycast target)?
bool isUiHitTarget(const SceneObject& obj);
// The colour a clip's colour track drives: the object's sprite tint, label face or image colour.
bool colorOf(const SceneObject& obj, Color& out);
void setColorOf(SceneObject& obj, Color c);
// Is the window pixel inside the quad (any convex quad, either winding)?
bool quadContains(const Quad& q, Vec2 px);

} // namespace eng
