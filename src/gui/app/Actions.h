#pragma once

#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

class TMainForm;

// One command as the menus and the toolbar show it. A command in both has
// both names; its menu text is the item's text and its hint the button's.
struct TCommandEntry {
    const char* MenuName;    // the menu or pop-up item, or nullptr
    const char* ToolbarName; // the toolbar button, or nullptr
    QString Text;
    QString Hint;
    QKeySequence Shortcut;
    const char* Icon; // a file under :/icons without ".svg", or nullptr
    enum class TGroup { None, Tool, Zoom } Group;
    std::function<void(TMainForm&)> Handler;
};

// Every command of the program, in no particular order.
const std::vector<TCommandEntry>& CommandTable();
