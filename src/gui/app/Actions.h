#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class TMainForm;

// One command as the menus and the toolbar show it: its menu text is the
// item's text, and its hint the toolbar button's, where it has one; both in
// English, translated in the context "TCommandEntry" where they are shown.
struct TCommandEntry {
    const char* Name; // the action's object name, which says what it does
    const char* Text;
    const char* Hint; // or nullptr
    QKeySequence Shortcut;
    const char* Icon; // a file under :/icons without ".svg", or nullptr
    // Tool and Zoom: one of each group is checked; Toggle: checked or not alone.
    enum class TGroup { None, Tool, Zoom, Toggle } Group;
    std::function<void(TMainForm&)> Handler;
};

// Every command of the program, in no particular order.
const std::vector<TCommandEntry>& CommandTable();
