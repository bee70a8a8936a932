#pragma once
// Drives the UI as a player would, for tests and the script runner.
//
// Paths run from the root with "/" or "." between names ("withdraw/list"):
// windows are named after their content item and their content pane is
// skipped. A bare name (no separator) that is not a child of the root is
// searched everywhere: the first shown object of that name, topmost first.
#include <optional>
#include <string>
#include <vector>

namespace gui {
class Object;
}

namespace gui::TestDriver {

// The object at path (or found by bare name); null when missing.
Object* Find(const std::string& pathOrName);
// Full paths of every shown object named name, topmost first.
std::vector<std::string> FindAll(const std::string& name);
// The path from the root to obj ("home/play_btn").
std::string PathOf(const Object* obj);

// A click at the object's centre through the same hit-testing as a mouse,
// dispatched at once. What a tap there presses is pressed: the object, one
// inside it, or an ancestor that takes the tap for it (a row button around
// its switch). False with *error set when the object is missing, hidden,
// off screen or covered by anything else.
bool Click(const std::string& pathOrName, std::string* error = nullptr);

// A finger drag from the object's centre by (dx, dy) screen units, through
// the same input as a mouse drag: press, moves of at most kDragStep, release,
// dispatched at once. False with *error set, and nothing sent, when the
// object cannot be clicked (as Click) or the drag would leave the screen.
constexpr float kDragStep = 24;
bool Drag(const std::string& pathOrName, float dx, float dy, std::string* error = nullptr);

// Where a scrolling list stands, in its content's units.
struct ScrollState {
  float y = 0;
  float maxY = 0;
};
// Scrolls the vertical list at path (or the nearest scrolling list holding
// the object at path) by dy: positive brings what lies below into view.
// Done as a player does, with drags inside the list's shown part, as many
// as it takes or until the list stops at an end. Nullopt with *error set
// when there is no such list, it shows too little to drag in, or the
// start of a drag is covered.
std::optional<ScrollState> Scroll(const std::string& pathOrName, float dy, std::string* error = nullptr);
// Focuses a text input and types text (replacing what it holds).
bool Type(const std::string& pathOrName, const std::string& text, std::string* error = nullptr);
// The object's text (texts, inputs, buttons and labels).
std::optional<std::string> Text(const std::string& pathOrName, std::string* error = nullptr);

// The tree under path (empty: the root), one object a line, indented:
// type, name, shown or hidden, the box in root coordinates (where it is
// drawn and takes clicks), text, controller pages.
std::string DumpTree(const std::string& path = "", bool shownOnly = false);

}  // namespace gui::TestDriver
