// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace zuppix::ui {

// The languages the game speaks besides English, whose texts are built in.
QStringList TranslatedLanguages();

// The languages the player asked for, best first, as language codes ("de",
// "pt_BR"...): on Linux LANGUAGE's list, then the first of LC_ALL,
// LC_MESSAGES and LANG that is set; on Windows the user's UI languages.
QStringList AskedLanguages(const QProcessEnvironment &environment);

// The first asked language the game speaks, by its code ("de" for "de_AT");
// English, as the empty text, when English comes first or none matches.
QString PickLanguage(const QStringList &asked, const QStringList &spoken);

// Installs the game's texts and Qt's own (message box buttons, the file
// dialog) for the language, replacing any installed before; the empty text
// goes back to English, whose counted texts still need their singular from
// the game's English file. Qt's texts come from the build's resources
// (Windows) or from Qt's translations folder (Linux, Debian's
// qt6-translations-l10n). False when the game's texts for it are missing.
bool InstallLanguage(const QString &language);

// Picks from the system and installs, at start-up.
void InstallSystemLanguage();

} // namespace zuppix::ui
