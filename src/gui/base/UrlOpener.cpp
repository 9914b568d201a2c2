#include "base/UrlOpener.h"

#include <QDesktopServices>

namespace {
std::function<void(const QUrl&)>& Opener()
{
    static std::function<void(const QUrl&)> opener;
    return opener;
}
} // namespace

void OpenUrl(const QUrl& url)
{
    if (Opener()) Opener()(url);
    else QDesktopServices::openUrl(url); // the desktop reports its own failures
}

void SetUrlOpener(std::function<void(const QUrl&)> opener) { Opener() = std::move(opener); }
