#pragma once
#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

class TimelineAction;

// Loads the game's layout files (our own JSON format, docs/layout-format.md) by name, resolved through
// FileUtils. Every call reads the file afresh and gives a new tree or action.
class LayoutLoader {
public:
    // The file's node tree (autoreleased), after one layout pass. Null, with one log line, when the file is
    // missing, unreadable or not a layout; problems inside the tree are logged and skipped.
    static Node* createNode(const std::string& fileName);
    // The file's timeline, to run on the root of a tree of the same file (autoreleased); an empty timeline
    // when the file has none. Null, with one log line, as for createNode.
    static TimelineAction* createTimeline(const std::string& fileName);
};

}  // namespace engine::ui
