#include "ui/Publisher.h"

#include <QDesktopServices>
#include <QUrl>

namespace zuppix::ui {

void OpenWebAddress(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    // Only web addresses are opened; anything else is left alone.
    if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
        QDesktopServices::openUrl(url);
}

} // namespace zuppix::ui
