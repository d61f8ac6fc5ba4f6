// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace zuppix::ui {

// The publisher's web address, shown by the main window and the About window.
inline const QString PublisherDomain = QStringLiteral("zuppix.example");
inline const QString PublisherAddress = QStringLiteral("www.zuppix.example");

// Hands the address to the desktop's own URL opener without waiting for it; no
// command line is built, so no text can reach a shell. An address without a
// scheme is a web address.
void OpenWebAddress(const QString &address);

} // namespace zuppix::ui
