#pragma once

#include <QUrl>

#include <functional>

// Every address the program hands to the desktop (web page, mail, preview
// page, help) goes through here, so that tests can watch instead of starting
// a browser.
void OpenUrl(const QUrl& url);

// Replaces the desktop hand-off; an empty function restores it.
void SetUrlOpener(std::function<void(const QUrl&)> opener);
