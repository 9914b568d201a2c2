#pragma once

#include <QUrl>

#include <functional>

// Every address the program hands to the desktop (web page, mail, preview
// page, help) goes through here, so that tests can watch instead of starting
// a browser. When no program takes the address, the user is told so and
// shown the address, selectable, to open it by hand; returns whether a
// program took it.
bool OpenUrl(const QUrl& url);

// Replaces the desktop hand-off, which answers whether a program took the
// address; an empty function restores it.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);
