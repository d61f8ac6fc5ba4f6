// SPDX-FileCopyrightText: 2026 The Zuppix team
// SPDX-License-Identifier: MIT
#include "ui/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zuppix::ui {

namespace {

// The game's own texts and Qt's, installed now.
QTranslator *s_game = nullptr;
QTranslator *s_qt = nullptr;

// "de_DE.UTF-8" and "de-DE" and "de_DE@euro" to "de_DE"; "C" and "POSIX",
// which ask for no translation, to "en".
QString LanguageCode(QString name)
{
    name = name.section(QLatin1Char('.'), 0, 0)
               .section(QLatin1Char('@'), 0, 0)
               .replace(QLatin1Char('-'), QLatin1Char('_'));
    if (name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return QStringLiteral("en");
    return name;
}

void Remove(QTranslator *&translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = nullptr;
}

} // namespace

QStringList TranslatedLanguages()
{
    QStringList languages;
    // Matched by hand: a name filter is a wildcard, which compiles a regular
    // expression (and loads PCRE's code) for the sake of one folder at start-up.
    const QStringList files = QDir(QStringLiteral(":/i18n")).entryList(QDir::Files);
    for (const QString &file : files) {
        if (file.startsWith(QLatin1String("zuppix_")) && file.endsWith(QLatin1String(".qm")))
            languages.append(file.mid(7, file.size() - 10));
    }
    // English's file holds only the singular of its counted texts.
    languages.removeOne(QStringLiteral("en"));
    return languages;
}

QStringList AskedLanguages(const QProcessEnvironment &environment)
{
    QStringList asked;
#ifdef Q_OS_WIN
    Q_UNUSED(environment);
    for (const QString &language : QLocale::system().uiLanguages())
        asked.append(LanguageCode(language));
#else
    for (const QString &language :
         environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        asked.append(LanguageCode(language));
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QString::fromLatin1(variable));
        if (!value.isEmpty()) {
            asked.append(LanguageCode(value));
            break;
        }
    }
#endif
    return asked;
}

QString PickLanguage(const QStringList &asked, const QStringList &spoken)
{
    for (const QString &code : asked) {
        const QString language = code.section(QLatin1Char('_'), 0, 0).toLower();
        if (language == QLatin1String("en"))
            return QString();
        if (spoken.contains(language))
            return language;
    }
    return QString();
}

bool InstallLanguage(const QString &language)
{
    Remove(s_game);
    Remove(s_qt);
    // English is the code's own texts, but for the forms of counted ones
    // ("1 line", "2 lines"): those its own file gives.
    const QString texts = language.isEmpty() ? QStringLiteral("en") : language;
    s_game = new QTranslator;
    if (!s_game->load(QStringLiteral(":/i18n/zuppix_%1.qm").arg(texts))) {
        Remove(s_game);
        return false;
    }
    QCoreApplication::installTranslator(s_game);
    if (language.isEmpty())
        return true;
    // Qt's texts are welcome but not needed: without them its buttons stay English.
    s_qt = new QTranslator;
    const QString qt = QStringLiteral("qtbase_%1.qm").arg(language);
    if (s_qt->load(QStringLiteral(":/i18n/") + qt)
        || s_qt->load(qt, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(s_qt);
    else
        Remove(s_qt);
    return true;
}

void InstallSystemLanguage()
{
    InstallLanguage(PickLanguage(AskedLanguages(QProcessEnvironment::systemEnvironment()), TranslatedLanguages()));
}

} // namespace zuppix::ui
