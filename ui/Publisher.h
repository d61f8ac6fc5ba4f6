#pragma once

#include <QString>

namespace zuppix::ui {

// The publisher's web address, shown by the main window and the About window.
inline const QString PublisherDomain = QStringLiteral("www.zuppix.example.com");
inline const QString PublisherAddress = QStringLiteral("https://www.zuppix.example.com/");

// Hands the address to the desktop's own URL opener without waiting for it; no
// command line is built, so no text can reach a shell.
void OpenWebAddress(const QString &address);

} // namespace zuppix::ui
