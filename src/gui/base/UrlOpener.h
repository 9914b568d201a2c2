#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Every address the program hands to the desktop (web page, mail, preview
// page, help) goes through here. It starts the desktop's launcher
// (xdg-open) and returns at once; when the launcher cannot be started, or
// ends reporting a failure (a browser that dies at once, no mail program),
// the user is told so, with the launcher's own words, and shown the address
// with a button that copies it. A launcher still running after a few
// seconds has opened something. Returns false when no launcher started.
bool OpenUrl(const QUrl& url);

// The launcher's program: "xdg-open", or another that a test gives.
void SetLauncher(const QString& program);

// Replaces the desktop hand-off, for tests that only watch; it answers
// whether a program took the address. An empty function restores it.
void SetUrlOpener(std::function<bool(const QUrl&)> opener);
